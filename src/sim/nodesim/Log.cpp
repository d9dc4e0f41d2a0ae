#include "sim/nodesim/Log.h"

namespace nodesim {

void Log::received(const Reception& reception) {
  if (quiet_) return;
  std::string text = reception.controller.text() + " <- " + reception.fromIp.text() + ":" +
                     std::to_string(reception.fromPort) + " " + reception.description;
  if (reception.duringRestart) text += " (not taken in: restarting)";
  write(TimeOfDayText(reception.time) + " " + text);
}

void Log::about(const artnet::Ipv4& controller, const std::string& text) {
  note(controller.text() + " " + text);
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
