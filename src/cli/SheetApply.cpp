/*
 * Runs apply and profile load: both listen for the --seconds span, build a fleet::SheetPlan from
 * the controllers found, and hand it to RunPlan. RunPlan tells the plan and, unless it is a dry
 * run, drives a SheetSetup through the session's event loop: each ended check goes to afterCheck,
 * which decides whether the next command is sent. This goes on until the setup is done or stopped,
 * with Ctrl-C asking it to stop. RunPlan then lists what did not take and returns 0 or 1; with
 * --format json the lines for a person go to the fault channel and one JSON document is written
 * last.
 */
#include "cli/SheetApply.h"

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>

#include "cli/Texts.h"
#include "fleet/SheetSetup.h"
#include "fleet/Texts.h"
#include "watch/ControllerIdentity.h"
#include "watch/Texts.h"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;
using fleet::SheetSetup;

// The longest one box can take: a command of each kind, each waiting for its check.
constexpr std::chrono::seconds kLongestBox{8 * 20};

// Written by the SIGINT handler and read only in runUntil's condition; a volatile sig_atomic_t is
// what a handler may write.
volatile std::sig_atomic_t interrupted = 0;

void Interrupt(int) {
  interrupted = 1;
  // A second Ctrl-C ends the program at once.
  std::signal(SIGINT, SIG_DFL);
}

// Names for the JSON "result" field; a value outside the enumerators reads "waiting".
const char* ResultName(SheetSetup::Result result) {
  switch (result) {
    case SheetSetup::Result::Waiting:
      return "waiting";
    case SheetSetup::Result::Running:
      return "running";
    case SheetSetup::Result::TookEffect:
      return "tookEffect";
    case SheetSetup::Result::DidNotTake:
      return "didNotTake";
    case SheetSetup::Result::Silent:
      return "silent";
    case SheetSetup::Result::NotSent:
      return "notSent";
    case SheetSetup::Result::Refused:
      return "refused";
    case SheetSetup::Result::Unchanged:
      return "unchanged";
  }
  return "waiting";
}

// Only TookEffect and Unchanged count; any other result, Waiting and Running included, makes
// RunPlan report the box as not done.
bool Done(SheetSetup::Result result) {
  return result == SheetSetup::Result::TookEffect || result == SheetSetup::Result::Unchanged;
}

Json TextOrNull(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

Json IdentityJson(const watch::ControllerIdentity& who) {
  return {{"address", who.address},
          {"serial", TextOrNull(who.serial)},
          {"mac", TextOrNull(who.mac)},
          {"bindIndex", who.bindIndex},
          {"name", who.name}};
}

// What the plan would do, a line each, for a person.
void TellPlan(const fleet::SheetPlan& plan, const std::function<void(const text::Phrase&)>& tell) {
  for (const fleet::BoxPlan& box : plan.boxes) {
    tell(text::Phrase(texts::kPlanBox)
             .arg(fleet::BoxShown(box))
             .arg(std::to_string(box.changes.size())));
    for (const fleet::Change& change : box.changes)
      tell(text::Phrase::Verbatim("  ") + text::Phrase(fleet::texts::kChangeLine)
                                              .arg(change.label)
                                              .arg(change.now)
                                              .arg(change.wanted));
    if (box.refusal)
      tell(text::Phrase::Verbatim("  ") + text::Phrase(texts::kPlanRefused).arg(*box.refusal));
  }
  for (const int row : plan.unmatchedRows)
    tell(text::Phrase(texts::kPlanUnmatched).arg(std::to_string(row)));
  for (const watch::ControllerIdentity& box : plan.unlisted)
    tell(text::Phrase(texts::kPlanUnlisted).arg(box.shown()));
}

// The plan and, once run, how each box came out, as one JSON document.
std::string PlanJson(const fleet::SheetPlan& plan, const SheetSetup* setup, bool dryRun,
                     const text::Translator& translate) {
  Json boxes = Json::array();
  for (std::size_t i = 0; i < plan.boxes.size(); ++i) {
    const fleet::BoxPlan& box = plan.boxes[i];
    Json changes = Json::array();
    for (const fleet::Change& change : box.changes)
      changes.push_back({{"setting", change.label.in(translate)},
                         {"now", change.now.in(translate)},
                         {"wanted", change.wanted.in(translate)}});
    Json entry = {{"row", box.sheetRow},
                  {"box", IdentityJson(box.box.identity)},
                  {"changes", changes},
                  {"refusal", box.refusal ? Json(box.refusal->in(translate)) : Json(nullptr)}};
    // Outcomes are looked up by the plan's index, so setup->boxes() must list the boxes in plan
    // order.
    if (setup) {
      const SheetSetup::Box& outcome = setup->boxes()[i];
      Json faults = Json::array();
      for (const text::Phrase& fault : outcome.faults)
        faults.push_back(fault.in(translate));
      entry["result"] = ResultName(outcome.result);
      entry["faults"] = faults;
    }
    boxes.push_back(entry);
  }
  Json unlisted = Json::array();
  for (const watch::ControllerIdentity& box : plan.unlisted)
    unlisted.push_back(IdentityJson(box));
  const Json document = {{"dryRun", dryRun},
                         {"boxes", boxes},
                         {"unmatchedRows", plan.unmatchedRows},
                         {"unlisted", unlisted}};
  return document.dump(2) + "\n";
}

// Tells the plan, runs it unless `dryRun`, and tells how it came out.
int RunPlan(const fleet::SheetPlan& plan, const CliOptions& options, HeadlessSession& session,
            fleet::CloneOperator& quiet, const Output& output) {
  const bool json = options.discover.format == Format::Json;
  // With a JSON document on the standard output, the lines for a person go to the error.
  const auto& tell = json ? output.fault : output.result;
  TellPlan(plan, tell);
  bool allFound = plan.unmatchedRows.empty();
  const bool refusals = std::any_of(plan.boxes.begin(), plan.boxes.end(),
                                    [](const fleet::BoxPlan& box) { return box.refusal; });
  if (options.apply.dryRun) {
    tell(texts::kDryRun);
    if (json) output.document(PlanJson(plan, nullptr, true, output.translate));
    // A dry run still returns 1 when any row found no box or any box is refused, though nothing is
    // sent.
    return allFound && !refusals ? 0 : 1;
  }

  SheetSetup setup(plan, tell);
  // The first send and each send after a check go through the same quiet.keeping wrapper.
  const auto sendNext = [&] {
    quiet.keeping([&] { setup.sendNext(session.session(), session.watch()); });
  };
  // afterCheck says whether the next command should go; the handler runs as a deferred event,
  // after which runUntil tests its condition again.
  session.onCheckEnded([&](const watch::CheckEnded& ended) {
    if (setup.afterCheck(ended)) sendNext();
  });
  // Cleared before the handler is installed, so a Ctrl-C from an earlier run does not stop this
  // one at once.
  interrupted = 0;
  std::signal(SIGINT, Interrupt);
  sendNext();
  bool stopAsked = false;
  // 160 s per box plus 30 s: for three boxes the loop ends after at most 3 * 160 + 30 = 510 s.
  const auto limit = kLongestBox * static_cast<int>(plan.boxes.size()) + std::chrono::seconds(30);
  session.runUntil(
      [&] {
        // stopAsked makes the stop request and its message happen once, however many ticks still
        // see the flag.
        if (interrupted && !stopAsked) {
          stopAsked = true;
          tell(texts::kStopping);
          setup.stop();
        }
        // Stopping keeps the loop running; only Done or Stopped ends it.
        return setup.state() == SheetSetup::State::Done ||
               setup.state() == SheetSetup::State::Stopped;
      },
      limit);
  // Default Ctrl-C handling and no check handler are restored before the report, since the handler
  // refers to this frame's setup.
  std::signal(SIGINT, SIG_DFL);
  session.onCheckEnded(nullptr);
  // A setup still Running or Stopping means the time limit ended the loop; the limit is given in
  // whole seconds.
  if (setup.state() == SheetSetup::State::Running || setup.state() == SheetSetup::State::Stopping)
    output.fault(
        text::Phrase(texts::kNotFinished)
            .arg(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count())));

  std::vector<text::Phrase> notDone;
  for (const SheetSetup::Box& box : setup.boxes()) {
    if (Done(box.result)) continue;
    text::Phrase why = fleet::ResultText(box.result);
    // A refused box's reason follows its result, then each fault, all on one line per box.
    if (box.plan->refusal) why += watch::texts::kCauseActionSeparator + *box.plan->refusal;
    for (const text::Phrase& fault : box.faults)
      why += watch::texts::kSeparator + fault;
    notDone.push_back(text::Phrase(texts::kFailedBox).arg(fleet::BoxShown(*box.plan)).arg(why));
  }
  // Unmatched rows count as not done too, so a sheet naming an absent box exits 1 even if every
  // box found took effect.
  for (const int row : plan.unmatchedRows)
    notDone.push_back(text::Phrase(texts::kPlanUnmatched).arg(std::to_string(row)));
  if (!notDone.empty()) {
    output.fault(texts::kNotAllDone);
    for (const text::Phrase& line : notDone)
      output.fault(text::Phrase::Verbatim("  ") + line);
  }
  if (json) output.document(PlanJson(plan, &setup, false, output.translate));
  return notDone.empty() ? 0 : 1;
}

}  // namespace

int ApplySheet(const std::vector<fleet::SheetRow>& rows, const CliOptions& options,
               HeadlessSession& session, fleet::CloneOperator& quiet, const Output& output) {
  // Listens for the whole span before planning, so only boxes that answered by then can be
  // matched.
  session.runFor(std::chrono::seconds(options.discover.seconds));
  return RunPlan(fleet::PlanSheet(rows, session.watch().controllers().rows()), options, session,
                 quiet, output);
}

int LoadProfile(const fleet::Profile& profile, const CliOptions& options, HeadlessSession& session,
                fleet::CloneOperator& quiet, const Output& output) {
  session.runFor(std::chrono::seconds(options.discover.seconds));
  const auto& rows = session.watch().controllers().rows();
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const watch::ControllerRow& r) {
    return r.identity.serial == options.profile.serial;
  });
  if (row == rows.end()) {
    output.fault(text::Phrase(texts::kControllerNotFound)
                     .arg(watch::SerialShown(options.profile.serial))
                     .arg(std::to_string(options.discover.seconds)));
    return 1;
  }
  fleet::SheetPlan plan;
  // A plan of one box at sheet row 0, the controller found, with its changes from ChangesFor; both
  // optional fields are left empty.
  plan.boxes.push_back(
      {0, *row, fleet::ChangesFor(profile, row->reply), profile, std::nullopt, std::nullopt});
  return RunPlan(plan, options, session, quiet, output);
}

}  // namespace cli
