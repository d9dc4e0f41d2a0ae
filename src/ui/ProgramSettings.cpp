#include "ui/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

namespace ui {
namespace {

QString FolderKey(const QString& kind) {
  return QStringLiteral("folders/") + kind;
}

}  // namespace

QString StartingPath(const QString& kind, const QString& name) {
  const QString folder = ProgramSettings().value(FolderKey(kind)).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return name;
  return QDir(folder).filePath(name);
}

void RememberFolderOf(const QString& kind, const QString& path) {
  if (path.isEmpty()) return;
  ProgramSettings().setValue(FolderKey(kind), QFileInfo(path).absolutePath());
}

}  // namespace ui
