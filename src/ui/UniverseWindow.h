#pragma once

#include <QTimer>
#include <QWidget>

#include "watch/SessionWatch.h"
#include "watch/UniverseColumns.h"

class QComboBox;
class QLabel;
class QTableView;

namespace ui {

class UniverseLevelsModel;
class UniverseTableModel;

// Every universe on the wire, from any sender, whatever the maker's controller is doing: a
// row per Port-Address and sender with its frame rate, sequence errors, channels, last
// frame and the senders merging into it. Choosing one or several rows shows their levels
// side by side, in decimal, percent or hex, the channels that change highlighted. It
// refreshes five times a second while it is open. Closing only hides it.
class UniverseWindow final : public QWidget {
 public:
  explicit UniverseWindow(watch::SessionWatch& watch);
  UniverseWindow(const UniverseWindow&) = delete;
  UniverseWindow& operator=(const UniverseWindow&) = delete;

  void render();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The window's own captions, in the language in use.
  void caption();
  // Shows the levels of the rows chosen, in the format chosen.
  void chosen();
  // Makes every level column wide enough for any level in `format` and for its heading.
  void fitLevels(watch::LevelFormat format);

  UniverseTableModel* universesModel_;
  UniverseLevelsModel* levelsModel_;
  QTableView* universes_;
  QComboBox* format_;
  QLabel* levelsHeading_;
  QTableView* levels_;
  QTimer refresh_;
};

}  // namespace ui
