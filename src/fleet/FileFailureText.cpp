#include "fleet/FileFailureText.h"

#include "files/SmallFile.h"
#include "fleet/Texts.h"
#include "watch/Texts.h"

namespace fleet {

text::Phrase FailureReason(const files::Failure& failure) {
  switch (failure.problem) {
    case files::Problem::System:
      return text::Phrase::Verbatim(failure.reason);
    case files::Problem::Directory:
      return text::Phrase(watch::texts::kIsFolder);
    case files::Problem::Fifo:
      return text::Phrase(watch::texts::kIsFifo);
    case files::Problem::Device:
      return text::Phrase(watch::texts::kIsDevice);
    case files::Problem::Socket:
      return text::Phrase(watch::texts::kIsSocket);
    // Only settings profiles and patch sheets are read whole.
    case files::Problem::TooLarge:
      return text::Phrase(fleet::texts::kFileTooLarge)
          .arg(std::to_string(failure.size))
          .arg(std::to_string(files::kSmallFileLimit));
    case files::Problem::Grew:
      return text::Phrase(fleet::texts::kFileGrew).arg(std::to_string(files::kSmallFileLimit));
  }
  return text::Phrase::Verbatim(failure.reason);
}

std::variant<std::string, text::Phrase> SmallFileContents(const std::string& path) {
  files::SmallFile file = files::ReadSmallFile(path);
  if (file.contents) return std::move(*file.contents);
  return text::Phrase(texts::kProfileNotRead).arg(path).arg(FailureReason(file.failure));
}

}  // namespace fleet
