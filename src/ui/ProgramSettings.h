#pragma once

#include <QSettings>
#include <QString>

namespace ui {

// What the program keeps between runs, in the person's own settings folder
// (~/.config/artnet-setup/artnet-setup.conf): where the windows stood, the folders last
// used, the adapter and the language last chosen.
class ProgramSettings : public QSettings {
 public:
  ProgramSettings()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("artnet-setup"),
                  QStringLiteral("artnet-setup")) {}
};

// The folder a file dialog for `kind` ("profiles", "record") opens in: where the last file
// of that kind was chosen, else the dialog's own choice; `name` is the file name offered.
QString StartingPath(const QString& kind, const QString& name = {});
// The file chosen in a dialog for `kind`: its folder is where the next one opens. An empty
// path (the dialog was cancelled) changes nothing.
void RememberFolderOf(const QString& kind, const QString& path);

}  // namespace ui
