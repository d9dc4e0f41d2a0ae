#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/Controller.h"
#include "sim/Node.h"
#include "sim/nodesim/ArtNetSocket.h"
#include "sim/nodesim/Device.h"
#include "sim/nodesim/JsonLog.h"
#include "sim/nodesim/Log.h"

namespace nodesim {

// The simulated controllers, and other makers' nodes, on this host's network. Each has a
// socket on its own address, port 6454: it receives what is sent to that address, and its
// answers leave from it, so they come from its address as a real box's do.
// A socket on a single address gets no broadcasts on Linux, so one more socket, on
// 0.0.0.0:6454, takes them all and hands each to the controllers it reaches: those on the
// interface it came in on, when it is sent to 255.255.255.255 or to the broadcast address
// of the controller's own network.
//
// A box whose address changes (IP programming, factory reset, ArtIpProg) gets a socket on
// its new address. When this host does not have that address, the box stays silent: it
// still hears the limited broadcasts of its interface, as a box on the same wire would,
// and speaks again once it is moved back or the address is added to the host.
class Simulation {
 public:
  // Binds every socket. Throws BindError when an address is not on this host or another
  // program holds port 6454.
  Simulation(const std::vector<sim::ControllerOptions>& controllers,
             const std::vector<sim::NodeOptions>& nodes, Log& log, JsonLog* jsonLog);

  // The sockets to wait on; they change when a controller moves.
  std::vector<int> sockets() const;
  // Takes in the datagrams pending on socket `fd`.
  void readable(int fd, sim::TimePoint now);
  // Ends restarts, sends the frames that fell due, retries silent controllers' addresses.
  void advance(sim::TimePoint now);
  // When advance() next has something to do.
  std::optional<sim::TimePoint> nextWake() const;

 private:
  struct Hosted {
    explicit Hosted(Device simulated) : device(std::make_unique<Device>(std::move(simulated))) {}

    // Held apart, so that the list of hosted boxes grows without moving a box: GCC 12 warns
    // about a member it takes for unset when a Node inside the Device's variant is moved.
    std::unique_ptr<Device> device;
    std::optional<ArtNetSocket> socket;  // none while the address is not on this host
    artnet::Ipv4 boundIp{};              // the address the socket is for
    int interfaceIndex = 0;              // where the controller's wire is
    bool restarting = false;
    std::optional<sim::TimePoint> nextBindAttempt;
    std::string lastSendError;  // so that a failing stream of sends is logged once
  };

  void host(Device device);
  void takeIn(Hosted& hosted, const Arrival& arrival, sim::TimePoint now);
  void takeBroadcast(const Arrival& arrival, sim::TimePoint now);
  static bool Reaches(const Hosted& hosted, const Arrival& arrival);
  void send(Hosted& hosted, const std::vector<sim::Outgoing>& outgoing);
  void follow(Hosted& hosted, sim::TimePoint now);
  void move(Hosted& hosted, sim::TimePoint now);
  // Gives the controller a socket on its present address; the error when it cannot.
  std::optional<BindError> rebind(Hosted& hosted);

  std::vector<Hosted> hosted_;
  std::optional<ArtNetSocket> broadcasts_;
  Log& log_;
  JsonLog* jsonLog_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace nodesim
