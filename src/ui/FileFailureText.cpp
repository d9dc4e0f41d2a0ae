#include "ui/FileFailureText.h"

#include "files/SmallFile.h"
#include "fleet/Texts.h"
#include "watch/Language.h"
#include "watch/TextFill.h"
#include "watch/Texts.h"

namespace ui {

std::string FailureReason(const files::Failure& failure) {
  switch (failure.problem) {
    case files::Problem::System:
      return failure.reason;
    case files::Problem::Directory:
      return watch::Say(watch::texts::kIsFolder);
    case files::Problem::Fifo:
      return watch::Say(watch::texts::kIsFifo);
    case files::Problem::Device:
      return watch::Say(watch::texts::kIsDevice);
    case files::Problem::Socket:
      return watch::Say(watch::texts::kIsSocket);
    // Only settings profiles are read whole, so a file too large is one for a profile.
    case files::Problem::TooLarge:
      return watch::Fill(watch::Say(fleet::texts::kFileTooLarge),
                         {std::to_string(failure.size), std::to_string(files::kSmallFileLimit)});
    case files::Problem::Grew:
      return watch::Fill(watch::Say(fleet::texts::kFileGrew),
                         {std::to_string(files::kSmallFileLimit)});
  }
  return failure.reason;
}

}  // namespace ui
