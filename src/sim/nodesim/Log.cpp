#include "sim/nodesim/Log.h"

namespace nodesim {

void Log::received(const Reception& reception) {
  if (quiet_) return;
  std::string text = sim::DottedText(reception.controller) + " <- " +
                     sim::DottedText(reception.fromIp) + ":" + std::to_string(reception.fromPort) +
                     " " + reception.description;
  if (reception.duringRestart) text += " (not taken in: restarting)";
  write(TimeOfDayText(reception.time) + " " + text);
}

void Log::about(const sim::Octets& controller, const std::string& text) {
  note(sim::DottedText(controller) + " " + text);
}

void Log::note(const std::string& text) {
  write(TimeOfDayText(WallClock::now()) + " " + text);
}

void Log::error(const std::string& text) {
  note("error: " + text);
}

void Log::write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace nodesim
