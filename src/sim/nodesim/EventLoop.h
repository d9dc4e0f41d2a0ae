#pragma once

#include "sim/nodesim/Log.h"
#include "sim/nodesim/Simulation.h"
#include "sim/nodesim/StopSignals.h"

namespace nodesim {

// Waits for datagrams and for the controllers' next moments until SIGINT or SIGTERM, and
// hands each to the simulation. Returns the program's exit status: 0 when stopped by a
// signal, 1 when waiting itself fails.
int RunUntilStopped(Simulation& simulation, const StopSignals& stop, Log& log);

}  // namespace nodesim
