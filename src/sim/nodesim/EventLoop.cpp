#include "sim/nodesim/EventLoop.h"

#include <poll.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace nodesim {
namespace {

// Milliseconds until `wake`, rounded up so that poll() does not return just before it
// and spin; -1 (wait for ever) when nothing is due.
int TimeoutUntil(const std::optional<sim::TimePoint>& wake, sim::TimePoint now) {
  if (!wake) return -1;
  if (*wake <= now) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*wake - now).count());
}

}  // namespace

int RunUntilStopped(Simulation& simulation, const StopSignals& stop, Log& log) {
  std::vector<pollfd> waiting;
  while (true) {
    waiting.assign(1, pollfd{stop.fd(), POLLIN, 0});
    for (const int fd : simulation.sockets())
      waiting.push_back(pollfd{fd, POLLIN, 0});
    const int timeout = TimeoutUntil(simulation.nextWake(), sim::Clock::now());
    if (poll(waiting.data(), waiting.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      log.error(std::string("cannot wait for datagrams: ") + std::strerror(errno));
      return 1;
    }
    if ((waiting[0].revents & POLLIN) != 0) {
      log.note("stopped by " + stop.take());
      return 0;
    }
    const sim::TimePoint now = sim::Clock::now();
    for (std::size_t i = 1; i < waiting.size(); ++i) {
      if (waiting[i].revents != 0) simulation.readable(waiting[i].fd, now);
    }
    simulation.advance(sim::Clock::now());
  }
}

}  // namespace nodesim
