#include "watch/WriteVerifier.h"

#include <algorithm>

#include "watch/Texts.h"

namespace watch {
namespace {

bool SameTarget(const std::optional<ControllerIdentity>& a,
                const std::optional<ControllerIdentity>& b) {
  if (!a || !b) return !a && !b;
  return a->sameController(*b);
}

text::Phrase Listed(const std::vector<text::Phrase>& parts) {
  return text::Joined(parts, texts::kListSeparator);
}

std::vector<text::Phrase> Phrases(const std::vector<text::Source>& names) {
  return {names.begin(), names.end()};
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

void TakeName(std::vector<text::Source>& names, text::Source name) {
  const auto same = [&](const text::Source& taken) { return taken.text == name.text; };
  if (std::none_of(names.begin(), names.end(), same)) names.push_back(name);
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
  for (const text::Source name : command.notVerifiable)
    TakeName(pending->notVerifiable, name);
  pending->lastSent = now;
  pending->polled = false;
}

void WriteVerifier::polled(Instant now) {
  for (Pending& pending : pending_)
    if (now - pending.lastSent >= kRestartGrace) pending.polled = true;
}

std::vector<CheckEnded> WriteVerifier::replied(const ControllerIdentity& from,
                                               std::span<const std::uint8_t> reply, Instant now) {
  std::vector<CheckEnded> lines;
  std::erase_if(pending_, [&](const Pending& pending) {
    const bool forThis = !pending.target || pending.target->sameController(from);
    if (!forThis || now - pending.lastSent < kRestartGrace) return false;
    lines.push_back(verdict(pending, from, reply));
    return true;
  });
  return lines;
}

std::vector<CheckEnded> WriteVerifier::expire(Instant now) {
  std::vector<CheckEnded> lines;
  const std::string seconds =
      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(replyTimeout_).count());
  std::erase_if(pending_, [&](const Pending& pending) {
    if (now - pending.lastSent < replyTimeout_) return false;
    lines.push_back(
        {heading(pending) +
             (pending.polled ? texts::kNoReply + text::Phrase(texts::kWithinSeconds).arg(seconds)
                             : text::Phrase(texts::kNotPolled)),
         false, false, pending.target});
    return true;
  });
  return lines;
}

text::Phrase WriteVerifier::heading(const Pending& pending) const {
  text::Phrase text = Listed(Phrases(pending.commands));
  if (pending.target) text += " (" + pending.target->shown() + ")";
  return text + texts::kCauseActionSeparator;
}

CheckEnded WriteVerifier::verdict(const Pending& pending, const ControllerIdentity& from,
                                  std::span<const std::uint8_t> reply) const {
  const text::Phrase differences = Differences(pending.checks, reply);
  std::vector<text::Phrase> notVerifiable = Phrases(pending.notVerifiable);
  bool verified = false;
  for (const ReplyCheck& check : pending.checks) {
    if (check.verifiable()) {
      verified = true;
    } else {
      notVerifiable.push_back(check.label);
    }
  }
  text::Phrase text = heading(pending);
  if (!pending.target) text += from.shown() + " ";
  // A new address is checked where it matters: the controller answered from it.
  const bool answeredAtNewAddress =
      std::any_of(pending.checks.begin(), pending.checks.end(), [&](const ReplyCheck& check) {
        return check.shown == Shown::Address &&
               ShownValue(check, check.expected).chinese() == from.address;
      });
  if (!differences.empty()) {
    text += texts::kDidNotTake + differences;
  } else if (answeredAtNewAddress) {
    text += text::Phrase(texts::kTookEffectAt).arg(from.address);
  } else if (verified) {
    text += texts::kTookEffect;
  } else {
    text += texts::kRepliedAgain;
  }
  if (!notVerifiable.empty())
    text += texts::kSeparator + texts::kNotVerifiable + Listed(notVerifiable);
  return {text, true, differences.empty(), pending.target};
}

}  // namespace watch
