#include "sim/nodesim/Simulation.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "sim/nodesim/HostInterfaces.h"

namespace nodesim {
namespace {

// How often a silent box tries its address again.
constexpr auto kBindRetry = std::chrono::seconds(1);
// At most this many datagrams from one socket at a time, so that a flood on one network
// does not hold up the others or the controllers' own timing.
constexpr int kDatagramsPerTurn = 64;

std::string WithMask(const Device& device) {
  return device.ip().text() + "/" + device.mask().text();
}

std::string PortText(const artnet::Ipv4& ip) {
  return ip.text() + ":" + std::to_string(kArtNetPort);
}

artnet::Ipv4 NetworkBroadcast(const Device& device) {
  return artnet::DirectedBroadcast(device.ip(), device.mask());
}

// A box takes in the broadcasts of its own network as its mask defines it, as a real one
// does. When the host's mask for the address differs, a console that broadcasts to the
// host's network is not heard; say so, or the silence would puzzle.
std::string MaskNote(const Device& device, const std::optional<HostAddress>& host) {
  if (!host || host->mask == device.mask()) return "";
  return "; note: this host has the address with mask " + host->mask.text() +
         ", so of the broadcasts it takes in only those to " + (NetworkBroadcast(device)).text() +
         " and 255.255.255.255";
}

}  // namespace

Simulation::Simulation(const std::vector<sim::ControllerOptions>& controllers,
                       const std::vector<sim::NodeOptions>& nodes, Log& log, JsonLog* jsonLog)
    : log_(log), jsonLog_(jsonLog), buffer_(65536) {
  hosted_.reserve(controllers.size() + nodes.size());
  for (const sim::ControllerOptions& options : controllers)
    host(Device(sim::Controller(options)));
  for (const sim::NodeOptions& options : nodes)
    host(Device(sim::Node(options)));
  broadcasts_.emplace(artnet::Ipv4{0, 0, 0, 0});
  for (Hosted& hosted : hosted_) {
    const std::optional<HostAddress> host = FindHostAddress(hosted.boundIp);
    if (host) hosted.interfaceIndex = host->interfaceIndex;
    log_.about(hosted.boundIp, "listening on " + PortText(hosted.boundIp) + " (" +
                                   WithMask(*hosted.device) + ", " + hosted.device->summary() +
                                   ")" + MaskNote(*hosted.device, host));
  }
  log_.note("ready: " + std::to_string(controllers.size()) + " controller(s)" +
            (nodes.empty() ? "" : ", " + std::to_string(nodes.size()) + " other node(s)") +
            "; broadcasts received on 0.0.0.0:" + std::to_string(kArtNetPort));
}

void Simulation::host(Device device) {
  Hosted& hosted = hosted_.emplace_back(std::move(device));
  hosted.boundIp = hosted.device->ip();
  hosted.socket.emplace(hosted.boundIp);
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
  // A socket closed since the poll, when its box moved, is neither.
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
      // The box moved: this socket is closed, what was still queued on it is lost,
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
                      hosted.device->ip(),
                      hosted.device->kind(),
                      arrival.fromIp,
                      arrival.fromPort,
                      arrival.bytes,
                      sim::Describe(arrival.bytes),
                      hosted.device->restarting(now),
                      arrival.destination};
  log_.received(reception);
  if (jsonLog_ != nullptr) jsonLog_->write(reception);
  // An answer leaves before the box takes up a new address, as a real one answers a
  // command before it restarts with it.
  send(hosted, hosted.device->receive(arrival.bytes, arrival.fromIp, now));
  follow(hosted, now);
}

void Simulation::takeBroadcast(const Arrival& arrival, sim::TimePoint now) {
  for (Hosted& hosted : hosted_) {
    if (Reaches(hosted, arrival)) takeIn(hosted, arrival, now);
  }
}

bool Simulation::Reaches(const Hosted& hosted, const Arrival& arrival) {
  // The kernel hands our own broadcasts back to us; a box does not hear itself.
  if (arrival.interfaceIndex != hosted.interfaceIndex || arrival.fromIp == hosted.device->ip()) {
    return false;
  }
  return arrival.destination == artnet::kLimitedBroadcast ||
         arrival.destination == NetworkBroadcast(*hosted.device);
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
    const std::optional<sim::TimePoint> wake = hosted.device->nextWake();
    if (!wake || *wake > now) continue;
    // A controller that comes back from a restart at a new address sends from there.
    std::vector<sim::Outgoing> outgoing = hosted.device->advance(now);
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
    consider(hosted.device->nextWake());
    if (!hosted.socket) consider(hosted.nextBindAttempt);
  }
  return earliest;
}

void Simulation::follow(Hosted& hosted, sim::TimePoint now) {
  const bool restarting = hosted.device->restarting(now);
  if (restarting && !hosted.restarting) {
    log_.about(hosted.boundIp, "restarting: silent for " +
                                   std::to_string(hosted.device->restartTime().count()) + " ms");
  } else if (!restarting && hosted.restarting) {
    log_.about(hosted.boundIp,
               "restart over, at " + WithMask(*hosted.device) +
                   (hosted.socket ? "" : "; silent until it can bind that address"));
  }
  hosted.restarting = restarting;
  if (hosted.device->ip() != hosted.boundIp) move(hosted, now);
}

void Simulation::move(Hosted& hosted, sim::TimePoint now) {
  const artnet::Ipv4 from = hosted.boundIp;
  const std::string to = WithMask(*hosted.device);
  const std::optional<BindError> failure = rebind(hosted);
  if (!failure) {
    log_.about(from, "moved to " + to + "; answering from " + PortText(hosted.boundIp) +
                         MaskNote(*hosted.device, FindHostAddress(hosted.boundIp)));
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
  hosted.boundIp = hosted.device->ip();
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
