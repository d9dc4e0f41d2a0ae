#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "artnet/Field.h"
#include "session/ports/Announcements.h"
#include "text/Phrase.h"

namespace watch {

// How a setting is shown in the record.
enum class Shown { Name, Number, Address, Indicators };

// A setting a command sent that the controller's ArtPollReply carries: where the reply
// holds it, the bits that count, and the value the command asked for; no value when the
// command leaves it to the controller, so that the reply cannot confirm it.
struct ReplyCheck {
  text::Phrase label;
  artnet::Field field;
  std::vector<std::uint8_t> expected;
  // Only these bits of each byte are compared (a port address is its low four bits).
  std::uint8_t bits = 0xFF;
  Shown shown = Shown::Number;

  bool verifiable() const { return !expected.empty(); }
};

// A command as the watch checks it: what the reply that follows must show.
struct SentCommand {
  text::Source name;
  // The controller restarts after it, and the command can be checked once it answers again.
  bool restarts = true;
  std::vector<ReplyCheck> checks;
  // Settings sent that no reply carries: recorded as sent, never as verified.
  std::vector<text::Source> notVerifiable;
};

// What the session says `command` sets, as the checks of the reply after it.
SentCommand ChecksOf(const session::Command& command);

// The value of `check`'s field in `reply` (zero bytes where the reply is short), masked.
std::vector<std::uint8_t> FoundValue(const ReplyCheck& check, std::span<const std::uint8_t> reply);
// "短名称 应为“A”，实为“B”；Net 应为1，实为0": each verifiable check whose value in
// `reply` is not the one expected; empty when all are.
text::Phrase Differences(const std::vector<ReplyCheck>& checks,
                         std::span<const std::uint8_t> reply);

// A value as the record shows it: a name in quotes, a number, a dotted address, the state
// of the indicators.
text::Phrase ShownValue(const ReplyCheck& check, std::span<const std::uint8_t> value);

}  // namespace watch
