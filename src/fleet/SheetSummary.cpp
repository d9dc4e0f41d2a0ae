/*
 * Reads a plan or a SheetSetup and turns it into the lines the windows show, without changing
 * either.
 */
#include "fleet/SheetSummary.h"

#include <algorithm>
#include <string>

#include "fleet/Texts.h"

namespace fleet {
namespace {

std::string Number(std::size_t value) {
  return std::to_string(value);
}

// The box whose commands go now, if any.
const SheetSetup::Box* Running(const SheetSetup& setup) {
  const auto& boxes = setup.boxes();
  const auto found = std::find_if(boxes.begin(), boxes.end(), [](const SheetSetup::Box& box) {
    return box.result == SheetSetup::Result::Running;
  });
  return found == boxes.end() ? nullptr : &*found;
}

}  // namespace

// Counts the boxes sendNext would begin; refused and unchanged ones are finished without sending.
std::size_t BoxesToChange(const SheetPlan& plan) {
  return static_cast<std::size_t>(
      std::count_if(plan.boxes.begin(), plan.boxes.end(),
                    [](const BoxPlan& box) { return !box.refusal && !box.changes.empty(); }));
}

text::Phrase SheetProgressLine(const SheetSetup& setup) {
  const std::size_t boxes = setup.boxes().size();
  const std::size_t finished = setup.finished();
  const SheetSetup::Box* running = Running(setup);
  // With no running box (ready, or between boxes) the name is empty.
  const text::Phrase current =
      text::Phrase::Verbatim(running ? running->plan->box.identity.shown() : std::string());
  switch (setup.state()) {
    case SheetSetup::State::Ready:
    case SheetSetup::State::Running:
      return text::Phrase(texts::kSheetProgress)
          .arg(Number(finished))
          .arg(Number(boxes))
          .arg(current);
    case SheetSetup::State::Stopping:
      return text::Phrase(texts::kSheetStopping)
          .arg(Number(finished))
          .arg(Number(boxes))
          .arg(current);
    case SheetSetup::State::Stopped:
      return text::Phrase(texts::kSheetStopped).arg(Number(finished)).arg(Number(boxes));
    case SheetSetup::State::Done:
      break;
  }
  // Done falls through to the summary. Example: 6 boxes with 2 failed gives 6, 4, 2.
  const std::size_t failed = setup.failed().size();
  return text::Phrase(texts::kSheetDone)
      .arg(Number(boxes))
      .arg(Number(boxes - failed))
      .arg(Number(failed));
}

std::vector<text::Phrase> SheetBoxResults(const SheetSetup& setup) {
  std::vector<text::Phrase> lines;
  for (const SheetSetup::Box& box : setup.boxes())
    lines.push_back(
        text::Phrase(texts::kSheetBoxEnded).arg(BoxShown(*box.plan)).arg(ResultText(box.result)));
  return lines;
}

}  // namespace fleet
