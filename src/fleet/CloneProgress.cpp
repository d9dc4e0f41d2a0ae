#include "fleet/CloneProgress.h"

#include "fleet/Texts.h"
#include "watch/Texts.h"

namespace fleet {

void CloneProgress::begin(const std::string& controller, std::size_t changes,
                          std::size_t commands) {
  state_ = State::Running;
  controller_ = controller;
  commands_ = commands;
  sent_ = 0;
  lines_.clear();
  add(text::Phrase(texts::kMadeTarget).arg(controller));
  add(text::Phrase(texts::kCloning)
          .arg(controller)
          .arg(std::to_string(changes))
          .arg(std::to_string(commands)));
}

void CloneProgress::sent(std::size_t index, text::Source name,
                         const std::vector<text::Phrase>& messages) {
  sent_ = index + 1;
  // The window's messages, each framed with blanks for its box and some of several lines
  // (the new address's reminder), are told on one line.
  std::vector<text::Phrase> told;
  for (const text::Phrase& message : messages)
    told.push_back(text::Phrase::OneLine(message, watch::texts::kSeparator));
  add(text::Phrase(texts::kCloneStep)
          .arg(std::to_string(sent_))
          .arg(std::to_string(commands_))
          .arg(name)
          .arg(text::Joined(told, watch::texts::kSeparator)));
}

void CloneProgress::done() {
  state_ = State::Done;
  add(text::Phrase(texts::kCloneDone).arg(controller_));
}

void CloneProgress::stopped(text::Phrase why) {
  state_ = State::Stopped;
  add(std::move(why));
}

void CloneProgress::add(text::Phrase line) {
  lines_.push_back(std::move(line));
  ++changes_;
}

}  // namespace fleet
