#include "fleet/CloneProgress.h"

#include <algorithm>

#include "fleet/Texts.h"
#include "watch/Language.h"
#include "watch/TextFill.h"
#include "watch/Texts.h"

namespace fleet {
namespace {

// A message of the window's as one piece of a line: without the blanks it is framed with
// in its box, in the language in use.
std::string Piece(std::string_view message) {
  const std::string said = watch::Say(message);
  const auto first = said.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return said.substr(first, said.find_last_not_of(' ') - first + 1);
}

}  // namespace

void CloneProgress::begin(const std::string& controller, std::size_t changes,
                          std::size_t commands) {
  state_ = State::Running;
  controller_ = controller;
  commands_ = commands;
  sent_ = 0;
  lines_.clear();
  add(watch::Fill(watch::Say(texts::kMadeTarget), {controller}));
  add(watch::Fill(watch::Say(texts::kCloning),
                  {controller, std::to_string(changes), std::to_string(commands)}));
}

void CloneProgress::sent(std::size_t index, std::string_view name,
                         const std::vector<std::string>& messages) {
  sent_ = index + 1;
  std::string told;
  for (const std::string& message : messages) {
    // A message of several lines (the new address's reminder) is kept on one.
    for (std::size_t start = 0; start <= message.size();) {
      const std::size_t end = std::min(message.find('\n', start), message.size());
      const std::string piece = Piece(message.substr(start, end - start));
      if (!piece.empty()) {
        if (!told.empty()) told.append(watch::Say(watch::texts::kSeparator));
        told.append(piece);
      }
      start = end + 1;
    }
  }
  add(watch::Fill(watch::Say(texts::kCloneStep),
                  {std::to_string(sent_), std::to_string(commands_), watch::Say(name), told}));
}

void CloneProgress::done() {
  state_ = State::Done;
  add(watch::Fill(watch::Say(texts::kCloneDone), {controller_}));
}

void CloneProgress::stopped(std::string_view why) {
  state_ = State::Stopped;
  add(std::string(why));
}

void CloneProgress::add(std::string line) {
  lines_.push_back(std::move(line));
  ++changes_;
}

}  // namespace fleet
