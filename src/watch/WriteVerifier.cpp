#include "watch/WriteVerifier.h"

#include <algorithm>

#include "watch/Language.h"
#include "watch/TextFill.h"
#include "watch/Texts.h"

namespace watch {
namespace {

bool SameTarget(const std::optional<ControllerIdentity>& a,
                const std::optional<ControllerIdentity>& b) {
  if (!a || !b) return !a && !b;
  return a->sameController(*b);
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += Say(texts::kListSeparator);
    text += part;
  }
  return text;
}

// Names of commands and settings, kept as the pieces they are, as the record says them.
std::vector<std::string> Said(const std::vector<std::string_view>& pieces) {
  std::vector<std::string> said;
  for (const std::string_view piece : pieces)
    said.push_back(Say(piece));
  return said;
}

// Adds `check`, replacing an earlier check of the same setting: the later value counts.
void TakeCheck(std::vector<ReplyCheck>& checks, ReplyCheck check) {
  const auto same = std::find_if(checks.begin(), checks.end(), [&](const ReplyCheck& earlier) {
    return earlier.field.offset == check.field.offset && earlier.field.width == check.field.width;
  });
  if (same != checks.end()) {
    *same = std::move(check);
  } else {
    checks.push_back(std::move(check));
  }
}

void TakeName(std::vector<std::string_view>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

void WriteVerifier::sent(const SentCommand& command,
                         const std::optional<ControllerIdentity>& target, Instant now) {
  if (!command.restarts) return;
  auto pending = std::find_if(pending_.begin(), pending_.end(),
                              [&](const Pending& p) { return SameTarget(p.target, target); });
  if (pending == pending_.end()) {
    pending_.push_back({target, {}, {}, {}, now});
    pending = std::prev(pending_.end());
  }
  TakeName(pending->commands, command.name);
  for (const ReplyCheck& check : command.checks)
    TakeCheck(pending->checks, check);
  for (const std::string_view name : command.notVerifiable)
    TakeName(pending->notVerifiable, name);
  pending->lastSent = now;
  pending->polled = false;
}

void WriteVerifier::polled(Instant now) {
  for (Pending& pending : pending_)
    if (now - pending.lastSent >= kRestartGrace) pending.polled = true;
}

std::vector<std::string> WriteVerifier::replied(const ControllerIdentity& from,
                                                std::span<const std::uint8_t> reply, Instant now) {
  std::vector<std::string> lines;
  std::erase_if(pending_, [&](const Pending& pending) {
    const bool forThis = !pending.target || pending.target->sameController(from);
    if (!forThis || now - pending.lastSent < kRestartGrace) return false;
    lines.push_back(verdict(pending, from, reply));
    return true;
  });
  return lines;
}

std::vector<std::string> WriteVerifier::expire(Instant now) {
  std::vector<std::string> lines;
  const std::string seconds =
      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(replyTimeout_).count());
  std::erase_if(pending_, [&](const Pending& pending) {
    if (now - pending.lastSent < replyTimeout_) return false;
    lines.push_back(heading(pending) +
                    (pending.polled
                         ? Say(texts::kNoReply) + Fill(Say(texts::kWithinSeconds), {seconds})
                         : Say(texts::kNotPolled)));
    return true;
  });
  return lines;
}

std::string WriteVerifier::heading(const Pending& pending) const {
  std::string text = Joined(Said(pending.commands));
  if (pending.target) text += " (" + pending.target->shown() + ")";
  return text.append(Say(texts::kCauseActionSeparator));
}

std::string WriteVerifier::verdict(const Pending& pending, const ControllerIdentity& from,
                                   std::span<const std::uint8_t> reply) const {
  std::string differences;
  std::vector<std::string> notVerifiable = Said(pending.notVerifiable);
  bool verified = false;
  for (const ReplyCheck& check : pending.checks) {
    if (!check.verifiable()) {
      notVerifiable.push_back(check.label);
      continue;
    }
    verified = true;
    const std::vector<std::uint8_t> found = FoundValue(check, reply);
    if (found == check.expected) continue;
    if (!differences.empty()) differences += Say(texts::kSeparator);
    differences += check.label + Say(texts::kExpected) + ShownValue(check, check.expected) +
                   Say(texts::kFound) + ShownValue(check, found);
  }
  std::string text = heading(pending);
  if (!pending.target) text += from.shown() + " ";
  // A new address is checked where it matters: the controller answered from it.
  const bool answeredAtNewAddress =
      std::any_of(pending.checks.begin(), pending.checks.end(), [&](const ReplyCheck& check) {
        return check.shown == Shown::Address && ShownValue(check, check.expected) == from.address;
      });
  if (!differences.empty()) {
    text += Say(texts::kDidNotTake) + differences;
  } else if (answeredAtNewAddress) {
    text += Fill(Say(texts::kTookEffectAt), {from.address});
  } else if (verified) {
    text += Say(texts::kTookEffect);
  } else {
    text += Say(texts::kRepliedAgain);
  }
  if (!notVerifiable.empty()) {
    text += Say(texts::kSeparator) + Say(texts::kNotVerifiable) + Joined(notVerifiable);
  }
  return text;
}

}  // namespace watch
