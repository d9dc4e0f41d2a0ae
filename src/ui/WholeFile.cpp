#include "ui/WholeFile.h"

#include <QSaveFile>

namespace ui {

std::optional<QString> WriteWholeFile(const QString& path, std::string_view contents) {
  QSaveFile file(path);
  const auto size = static_cast<qint64>(contents.size());
  if (file.open(QIODevice::WriteOnly) && file.write(contents.data(), size) == size && file.commit())
    return std::nullopt;
  return file.errorString();
}

}  // namespace ui
