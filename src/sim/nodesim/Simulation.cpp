#include "sim/nodesim/Simulation.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "sim/nodesim/HostInterfaces.h"

namespace nodesim {
namespace {

// How often a silent controller tries its address again.
constexpr auto kBindRetry = std::chrono::seconds(1);
// At most this many datagrams from one socket at a time, so that a flood on one network
// does not hold up the others or the controllers' own timing.
constexpr int kDatagramsPerTurn = 64;

std::string WithMask(const sim::ControllerState& state) {
  return state.ip.text() + "/" + state.mask.text();
}

std::string ModeText(std::uint8_t workMode) {
  if (workMode == 0) return "node mode";
  if (workMode == 1) return "server mode";
  return "work mode " + std::to_string(workMode);
}

std::string PortText(const artnet::Ipv4& ip) {
  return ip.text() + ":" + std::to_string(kArtNetPort);
}

artnet::Ipv4 NetworkBroadcast(const sim::ControllerState& state) {
  return artnet::DirectedBroadcast(state.ip, state.mask);
}

// A controller takes in the broadcasts of its own network as its mask defines it, as a
// box does. When the host's mask for the address differs, a console that broadcasts to
// the host's network is not heard; say so, or the silence would puzzle.
std::string MaskNote(const sim::ControllerState& state, const std::optional<HostAddress>& host) {
  if (!host || host->mask == state.mask) return "";
  return "; note: this host has the address with mask " + host->mask.text() +
         ", so of the broadcasts it takes in only those to " + (NetworkBroadcast(state)).text() +
         " and 255.255.255.255";
}

}  // namespace

Simulation::Simulation(const std::vector<sim::ControllerOptions>& controllers, Log& log,
                       JsonLog* jsonLog)
    : log_(log), jsonLog_(jsonLog), buffer_(65536) {
  hosted_.reserve(controllers.size());
  for (const sim::ControllerOptions& options : controllers) {
    Hosted& hosted = hosted_.emplace_back(sim::Controller(options));
    hosted.boundIp = hosted.controller.state().ip;
    hosted.socket.emplace(hosted.boundIp);
  }
  broadcasts_.emplace(artnet::Ipv4{0, 0, 0, 0});
  for (Hosted& hosted : hosted_) {
    const std::optional<HostAddress> host = FindHostAddress(hosted.boundIp);
    if (host) hosted.interfaceIndex = host->interfaceIndex;
    const sim::ControllerOptions& options = hosted.controller.options();
    log_.about(hosted.boundIp, "listening on " + PortText(hosted.boundIp) + " (" +
                                   WithMask(hosted.controller.state()) + ", serial " +
                                   options.serial + ", " + ModeText(options.workMode) + ", " +
                                   std::to_string(options.ports) + " ports)" +
                                   MaskNote(hosted.controller.state(), host));
  }
  log_.note("ready: " + std::to_string(hosted_.size()) +
            " controller(s); broadcasts received on 0.0.0.0:" + std::to_string(kArtNetPort));
}

std::vector<int> Simulation::sockets() const {
  std::vector<int> fds{broadcasts_->fd()};
  for (const Hosted& hosted : hosted_) {
    if (hosted.socket) fds.push_back(hosted.socket->fd());
  }
  return fds;
}

void Simulation::readable(int fd, sim::TimePoint now) {
  Hosted* owner = nullptr;
  for (Hosted& hosted : hosted_) {
    if (hosted.socket && hosted.socket->fd() == fd) owner = &hosted;
  }
  // A socket closed since the poll, when its controller moved, is neither.
  if (owner == nullptr && fd != broadcasts_->fd()) return;
  const ArtNetSocket* socket = owner ? &*owner->socket : &*broadcasts_;
  try {
    for (int taken = 0; taken < kDatagramsPerTurn; ++taken) {
      const std::optional<Arrival> arrival = socket->receive(buffer_);
      if (!arrival) return;
      if (owner == nullptr) {
        takeBroadcast(*arrival, now);
        continue;
      }
      takeIn(*owner, *arrival, now);
      // The controller moved: this socket is closed, what was still queued on it is lost,
      // as it is for a box that restarts.
      if (!owner->socket || owner->socket->fd() != fd) return;
    }
  } catch (const std::system_error& error) {
    log_.error(std::string(error.what()) + " on " +
               (owner ? PortText(owner->boundIp) : PortText({0, 0, 0, 0})));
  }
}

void Simulation::takeIn(Hosted& hosted, const Arrival& arrival, sim::TimePoint now) {
  Reception reception{WallClock::now(),
                      hosted.controller.state().ip,
                      arrival.fromIp,
                      arrival.fromPort,
                      arrival.bytes,
                      sim::Describe(arrival.bytes),
                      hosted.controller.restarting(now)};
  log_.received(reception);
  if (jsonLog_ != nullptr) jsonLog_->write(reception);
  // An answer leaves before the controller takes up a new address, as the box answers
  // a command before it restarts with it.
  send(hosted, hosted.controller.receive(arrival.bytes, arrival.fromIp, now));
  follow(hosted, now);
}

void Simulation::takeBroadcast(const Arrival& arrival, sim::TimePoint now) {
  for (Hosted& hosted : hosted_) {
    if (Reaches(hosted, arrival)) takeIn(hosted, arrival, now);
  }
}

bool Simulation::Reaches(const Hosted& hosted, const Arrival& arrival) {
  const sim::ControllerState& state = hosted.controller.state();
  // The kernel hands our own broadcasts back to us; a box does not hear itself.
  if (arrival.interfaceIndex != hosted.interfaceIndex || arrival.fromIp == state.ip) return false;
  return arrival.destination == artnet::kLimitedBroadcast ||
         arrival.destination == NetworkBroadcast(state);
}

void Simulation::send(Hosted& hosted, const std::vector<sim::Outgoing>& outgoing) {
  if (!hosted.socket) return;
  for (const sim::Outgoing& datagram : outgoing) {
    const int error = hosted.socket->sendTo(datagram.bytes, datagram.toIp);
    std::string problem;
    if (error != 0) {
      problem = "cannot send to " + PortText(datagram.toIp) + ": " + std::strerror(error);
    }
    if (!problem.empty() && problem != hosted.lastSendError) {
      log_.about(hosted.boundIp, "error: " + problem);
    }
    hosted.lastSendError = problem;
  }
}

void Simulation::advance(sim::TimePoint now) {
  for (Hosted& hosted : hosted_) {
    if (!hosted.socket && hosted.nextBindAttempt && *hosted.nextBindAttempt <= now) {
      if (rebind(hosted)) {
        hosted.nextBindAttempt = now + kBindRetry;
      } else {
        log_.about(hosted.boundIp,
                   "can be bound again; answering from " + PortText(hosted.boundIp));
      }
    }
    const std::optional<sim::TimePoint> wake = hosted.controller.nextWake();
    if (!wake || *wake > now) continue;
    // A controller that comes back from a restart at a new address sends from there.
    std::vector<sim::Outgoing> outgoing = hosted.controller.advance(now);
    follow(hosted, now);
    send(hosted, outgoing);
  }
}

std::optional<sim::TimePoint> Simulation::nextWake() const {
  std::optional<sim::TimePoint> earliest;
  const auto consider = [&](const std::optional<sim::TimePoint>& time) {
    if (time && (!earliest || *time < *earliest)) earliest = time;
  };
  for (const Hosted& hosted : hosted_) {
    consider(hosted.controller.nextWake());
    if (!hosted.socket) consider(hosted.nextBindAttempt);
  }
  return earliest;
}

void Simulation::follow(Hosted& hosted, sim::TimePoint now) {
  const bool restarting = hosted.controller.restarting(now);
  if (restarting && !hosted.restarting) {
    log_.about(hosted.boundIp, "restarting: silent for " +
                                   std::to_string(hosted.controller.options().restartTime.count()) +
                                   " ms");
  } else if (!restarting && hosted.restarting) {
    log_.about(hosted.boundIp,
               "restart over, at " + WithMask(hosted.controller.state()) +
                   (hosted.socket ? "" : "; silent until it can bind that address"));
  }
  hosted.restarting = restarting;
  if (hosted.controller.state().ip != hosted.boundIp) move(hosted, now);
}

void Simulation::move(Hosted& hosted, sim::TimePoint now) {
  const artnet::Ipv4 from = hosted.boundIp;
  const std::string to = WithMask(hosted.controller.state());
  const std::optional<BindError> failure = rebind(hosted);
  if (!failure) {
    log_.about(from, "moved to " + to + "; answering from " + PortText(hosted.boundIp) +
                         MaskNote(hosted.controller.state(), FindHostAddress(hosted.boundIp)));
    return;
  }
  hosted.nextBindAttempt = now + kBindRetry;
  if (failure->error() == EADDRNOTAVAIL) {
    log_.about(from, "moved to " + to +
                         ", which is not an address of this host: silent until it is moved "
                         "back or the address is added here");
  } else {
    log_.about(
        from, "moved to " + to + ", but " + failure->what() + "; silent until the address is free");
  }
}

std::optional<BindError> Simulation::rebind(Hosted& hosted) {
  hosted.socket.reset();
  hosted.boundIp = hosted.controller.state().ip;
  try {
    hosted.socket.emplace(hosted.boundIp);
  } catch (const BindError& error) {
    return error;
  }
  hosted.nextBindAttempt.reset();
  hosted.lastSendError.clear();
  if (const std::optional<HostAddress> host = FindHostAddress(hosted.boundIp)) {
    hosted.interfaceIndex = host->interfaceIndex;
  }
  return std::nullopt;
}

}  // namespace nodesim
