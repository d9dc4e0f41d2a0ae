/*
 * Carries out profile check and profile save; each reports through Output and returns the exit
 * status. Check reads the file and parses it as a profile. Save first listens for the whole
 * --seconds span, then looks up the controller by serial among the replies gathered, and writes
 * the profile built from its reply.
 */
#include "cli/ProfileCommands.h"

#include <algorithm>

#include "cli/Texts.h"
#include "files/SmallFile.h"
#include "files/WholeFile.h"
#include "fleet/FileFailureText.h"
#include "fleet/Profile.h"
#include "fleet/Texts.h"
#include "watch/ControllerIdentity.h"

namespace cli {

int CheckProfile(const ProfileOptions& options, const Output& output) {
  const files::SmallFile file = files::ReadSmallFile(options.file);
  if (!file.contents) {
    output.fault(text::Phrase(fleet::texts::kProfileNotRead)
                     .arg(options.file)
                     .arg(fleet::FailureReason(file.failure)));
    // An unreadable file is 1 and refused content is 2, as the help text's exit statuses say.
    return 1;
  }
  const fleet::ReadProfileResult read = fleet::ReadProfile(*file.contents);
  if (!read.profile) {
    output.fault(
        text::Phrase(fleet::texts::kProfileNotLoaded).arg(options.file).arg(read.error.message));
    return 2;
  }
  output.result(text::Phrase(texts::kProfileGood).arg(options.file));
  return 0;
}

int SaveProfile(const ProfileOptions& options, const DiscoverOptions& listen,
                HeadlessSession& session, const Output& output) {
  // Listens for the full span even if the controller answers at once; nothing ends it early.
  session.runFor(std::chrono::seconds(listen.seconds));
  const auto& rows = session.watch().controllers().rows();
  // The first row with the serial is taken.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const watch::ControllerRow& r) {
    return r.identity.serial == options.serial;
  });
  if (row == rows.end()) {
    output.fault(text::Phrase(texts::kControllerNotFound)
                     .arg(watch::SerialShown(options.serial))
                     .arg(std::to_string(listen.seconds)));
    return 1;
  }
  // What no reply shows only the window's controls hold: the file says nothing of it
  // rather than something the controller may not have.
  const std::string json = fleet::ProfileJson(fleet::ProfileOf(row->reply, options.withIp));
  if (const auto failure = files::WriteWholeFile(options.file, json)) {
    output.fault(text::Phrase(fleet::texts::kProfileNotSaved)
                     .arg(options.file)
                     .arg(fleet::FailureReason(*failure)));
    return 1;
  }
  output.result(text::Phrase(fleet::texts::kProfileSaved).arg(options.file));
  // This line goes to the fault channel even though the save succeeded.
  output.fault(texts::kNoUnreported);
  return 0;
}

}  // namespace cli
