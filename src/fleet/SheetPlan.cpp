/*
 * Turns a patch sheet into a plan; nothing is sent here. PlanSheet matches each row to the first
 * reply among `heard` (with bindIndex 1) whose identity the row's key names. It then passes the
 * row to PlanController for a serial key, or to PlanNode for a MAC or address key. These fill the
 * BoxPlan's changes and either its profile, its node settings or its refusal. Rows that match
 * nothing go to unmatchedRows, and each heard device that no matched row names goes once to
 * unlisted. SheetSetup later walks the boxes in this plan's order.
 */
#include "fleet/SheetPlan.h"

#include <algorithm>
#include <variant>

#include "fleet/Texts.h"
#include "watch/NodeSettings.h"
#include "watch/Texts.h"

namespace fleet {
namespace {

text::Phrase Shown(const std::string& text) {
  return text::Phrase::Verbatim(text);
}

text::Phrase Quoted(const std::string& name) {
  return Shown("“" + name + "”");
}

text::Phrase PortLabel(text::Source label, std::size_t port) {
  return text::Phrase(label) + std::to_string(port + 1);
}

// A serial key matches on serial alone; MAC and address keys match only replies with an empty
// serial, so a reply that carries a serial is never found by MAC or address.
bool Names(const SheetKey& key, const watch::ControllerRow& row) {
  switch (key.kind) {
    case SheetKeyKind::Serial:
      return row.identity.serial == key.value;
    case SheetKeyKind::Mac:
      return row.identity.serial.empty() && row.identity.mac == key.value;
    case SheetKeyKind::Address:
      return row.identity.serial.empty() && row.identity.address == key.value;
  }
  // Reached only for a kind value outside the enum.
  return false;
}

// The settings of the maker's controller the row gives, over those its reply shows; what no
// reply shows is listed on its own.
void PlanController(const SheetSettings& wanted, BoxPlan& plan) {
  // Starts from the profile the reply yields, so every field the row leaves out keeps the box's
  // current value.
  Profile profile = ProfileOf(plan.box.reply, false);
  if (wanted.shortName) profile.shortName = *wanted.shortName;
  if (wanted.longName) profile.longName = *wanted.longName;
  if (wanted.net) profile.net = *wanted.net;
  if (wanted.subNet) profile.subNet = *wanted.subNet;
  for (std::size_t port = 0; port < 4; ++port) {
    if (wanted.inPorts[port]) profile.inPorts[port] = *wanted.inPorts[port];
    if (wanted.outPorts[port]) profile.outPorts[port] = *wanted.outPorts[port];
  }
  if (wanted.workMode) profile.workMode = *wanted.workMode;
  if (wanted.pixelIc) profile.pixelIc = *wanted.pixelIc;
  if (wanted.refreshHz) profile.refreshHz = *wanted.refreshHz;
  // The six unreported settings are taken as one group, keyed on dhcp. When dhcp is given, the
  // other five are read without a check, so they must be given with it.
  if (wanted.dhcp)
    profile.unreported =
        UnreportedSettings{*wanted.dhcp,      *wanted.spiData,    *wanted.spiClock,
                           *wanted.breakTime, *wanted.breakDelay, *wanted.dmxRefreshHz};
  // Assigned as they stand rather than only when given: a row without an address leaves the
  // profile without one.
  profile.ip = wanted.ip;
  profile.mask = wanted.mask;
  // Changes come from comparing the finished profile with the reply, so an empty list means the
  // box already matches (later Unchanged).
  plan.changes = ChangesFor(profile, plan.box.reply);
  plan.profile = std::move(profile);
}

// Another maker's node: what the row gives over what its reply shows, as the standard
// packets would send it; a universe for a direction a port does not have cannot be sent.
void PlanNode(const SheetSettings& wanted, BoxPlan& plan) {
  // `next` starts as a copy of what the reply shows, so only fields the row changes differ from
  // `now`, and each change is logged as it is applied.
  const watch::NodeSettings now = watch::SettingsOf(plan.box);
  const watch::NodeAbilities abilities = watch::AbilitiesOf(plan.box);
  watch::NodeSettings next = now;
  const auto change = [&](text::Phrase label, text::Phrase from, text::Phrase to) {
    plan.changes.push_back({std::move(label), std::move(from), std::move(to)});
  };
  if (wanted.shortName && *wanted.shortName != now.shortName) {
    next.shortName = *wanted.shortName;
    change(watch::texts::kShortName, Quoted(now.shortName), Quoted(next.shortName));
  }
  if (wanted.longName && *wanted.longName != now.longName) {
    next.longName = *wanted.longName;
    change(watch::texts::kLongName, Quoted(now.longName), Quoted(next.longName));
  }
  // Skips an absent value or one equal to the current setting. Example: wanted net 3 over a
  // current net 1 logs "1" → "3" and sets next.net to 3.
  const auto number = [&](text::Phrase label, const std::optional<int>& value, int& setting) {
    if (!value || *value == setting) return;
    change(std::move(label), Shown(std::to_string(setting)), Shown(std::to_string(*value)));
    setting = *value;
  };
  number(watch::texts::kNet, wanted.net, next.net);
  number(watch::texts::kSubNet, wanted.subNet, next.subNet);
  for (std::size_t port = 0; port < 4; ++port) {
    // A port at or past abilities.ports counts as having neither direction.
    const bool hasInput = port < abilities.ports && abilities.input[port];
    const bool hasOutput = port < abilities.ports && abilities.output[port];
    if ((wanted.inPorts[port] && !hasInput) || (wanted.outPorts[port] && !hasOutput)) {
      // The refusal names the 1-based port and the missing direction, input first when both are
      // missing. A later bad port overwrites it, so the last one stands. The port's universes are
      // not applied.
      plan.refusal = text::Phrase(texts::kSheetNoSuchPort)
                         .arg(std::to_string(port + 1))
                         .arg(wanted.inPorts[port] && !hasInput ? watch::texts::kNodePortIn
                                                                : watch::texts::kNodePortOut);
      continue;
    }
    number(PortLabel(watch::texts::kInPort, port), wanted.inPorts[port], next.inUniverse[port]);
    number(PortLabel(watch::texts::kOutPort, port), wanted.outPorts[port], next.outUniverse[port]);
  }
  // When the row gives ip, mask is read unchecked, so the two must come together. Both are sent
  // when either differs, with programIp set.
  if (wanted.ip && (wanted.ip->text() != now.ip || wanted.mask->text() != now.mask)) {
    next.programIp = true;
    next.ip = wanted.ip->text();
    next.mask = wanted.mask->text();
    if (next.ip != now.ip) change(watch::texts::kIpAddress, Shown(now.ip), Shown(next.ip));
    // No reply carries the mask: the one shown is a guess, worth a line only when the sheet
    // asks for another.
    if (next.mask != now.mask)
      change(watch::texts::kMask, Shown(now.mask) + texts::kGuessedMask, Shown(next.mask));
  }
  // With a refusal or no change, no commands are built. Otherwise NodeCommandsFor is tried here,
  // so a box it would refuse is refused in the plan rather than when sending.
  if (plan.refusal || plan.changes.empty()) return;
  const auto commands = watch::NodeCommandsFor(plan.box, next);
  if (const auto* refused = std::get_if<text::Phrase>(&commands)) {
    plan.refusal = *refused;
  } else {
    plan.node = next;
  }
}

}  // namespace

text::Phrase BoxShown(const BoxPlan& box) {
  text::Phrase who = Shown(box.box.identity.shown());
  // sheetRow 0 stands for no row (a plan of one profile), so no row suffix is added.
  if (box.sheetRow > 0) who += text::Phrase(texts::kSheetRow).arg(std::to_string(box.sheetRow));
  return who;
}

SheetPlan PlanSheet(const std::vector<SheetRow>& rows,
                    const std::vector<watch::ControllerRow>& heard) {
  SheetPlan plan;
  std::vector<const watch::ControllerRow*> named;
  for (const SheetRow& row : rows) {
    // Only first replies (bindIndex 1) can match; among several, the first in `heard` order wins.
    const auto box = std::find_if(heard.begin(), heard.end(), [&](const watch::ControllerRow& r) {
      return r.identity.bindIndex == 1 && Names(row.key, r);
    });
    if (box == heard.end()) {
      plan.unmatchedRows.push_back(row.row);
      continue;
    }
    // Points into `heard`, which outlives this call's use of it.
    named.push_back(&*box);
    BoxPlan boxPlan{row.row, *box, {}, std::nullopt, std::nullopt, std::nullopt};
    if (row.key.kind == SheetKeyKind::Serial) {
      PlanController(row.settings, boxPlan);
    } else {
      PlanNode(row.settings, boxPlan);
    }
    plan.boxes.push_back(std::move(boxPlan));
  }
  // Each heard reply that is not the same device as a matched one is listed once, so a node of
  // several replies appears once.
  for (const watch::ControllerRow& row : heard) {
    const bool isNamed = std::any_of(named.begin(), named.end(), [&](const auto* box) {
      return box->identity.sameDevice(row.identity);
    });
    const bool listedAlready = std::any_of(
        plan.unlisted.begin(), plan.unlisted.end(),
        [&](const watch::ControllerIdentity& box) { return box.sameDevice(row.identity); });
    if (!isNamed && !listedAlready) plan.unlisted.push_back(row.identity);
  }
  return plan;
}

}  // namespace fleet
