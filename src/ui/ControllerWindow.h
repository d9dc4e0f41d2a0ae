#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "fleet/Profile.h"
#include "fleet/SheetPlan.h"
#include "fleet/SheetSetup.h"
#include "watch/NodeSettings.h"
#include "watch/SessionWatch.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace ui {

class ControllerTableModel;

// Every controller that has answered, one row each, sortable by any column. "刷新" asks them
// all to answer now; choosing a row ("设为目标" or a double click) makes that controller the
// one the main window's commands go to. "保存设置" writes the chosen controller's settings to
// a file (its address only when "包括IP地址" is ticked; the settings no reply shows as the
// main window holds them); "载入设置" reads one, shows what would change on the chosen
// controller, which becomes the manual target, and, once the operator agrees, clones it
// there. Every Art-Net node that answers has its row, the maker's controllers and other
// makers' nodes alike; "导出CSV" writes the list as it shows it. "设置节点…" names and
// addresses the chosen row's node when it is another maker's; "全部DMX域" opens the view of
// every universe on the wire. "按表设置…" reads a patch sheet, shows what it would do on the
// boxes listed and, once the operator agrees, has them set up one at a time; a line under the
// list follows the set-up, with "停止" and "继续". Closing only hides it.
class ControllerWindow final : public QWidget {
 public:
  struct Actions {
    std::function<void()> refresh;
    std::function<void(const watch::ControllerRow&)> target;
    // Clones `profile` onto the controller of `row`; the text says why not, when not.
    std::function<std::optional<text::Phrase>(const fleet::Profile&, const watch::ControllerRow&)>
        clone;
    // The settings no reply shows, as the main window holds them, saved with the rest.
    std::function<fleet::UnreportedSettings()> unreported;
    // Sends another maker's node what `wanted` changes; the text says why not, when not.
    std::function<std::optional<text::Phrase>(const watch::ControllerRow&,
                                              const watch::NodeSettings& wanted)>
        setUpNode{};
    std::function<void()> openUniverses{};
    // Sets up the boxes of a sheet's plan; the text says why not, when not.
    std::function<std::optional<text::Phrase>(fleet::SheetPlan)> setUpFromSheet{};
    // The sheet's set-up that runs or ran last, if any, and its "停止" and "继续" (the text
    // says why it does not go on, when it does not).
    std::function<const fleet::SheetSetup*()> sheet{};
    std::function<void()> stopSheet{};
    std::function<std::optional<text::Phrase>()> resumeSheet{};
  };
  // The dialogs the profile buttons open; tests put their own answers in.
  struct Dialogs {
    std::function<QString(QWidget& parent)> askSavePath;
    std::function<QString(QWidget& parent)> askOpenPath;
    std::function<bool(QWidget& parent, const QString& question)> confirm;
    std::function<void(QWidget& parent, const QString& message)> tell;
    // Where "导出CSV" writes the list; an empty answer writes nothing.
    std::function<QString(QWidget& parent)> askExportPath{};
    // What "设置节点…" sends the node of `row`; nothing when the operator cancels.
    std::function<std::optional<watch::NodeSettings>(QWidget& parent,
                                                     const watch::ControllerRow& row)>
        askNodeSettings{};
    // The patch sheet "按表设置…" reads; an empty answer reads none.
    std::function<QString(QWidget& parent)> askSheetPath{};
    // Shows what `plan` would do; true when the operator agrees to it.
    std::function<bool(QWidget& parent, const fleet::SheetPlan& plan)> previewSheet{};
  };

  ControllerWindow(watch::SessionWatch& watch, Actions actions);
  ~ControllerWindow() override;
  ControllerWindow(const ControllerWindow&) = delete;
  ControllerWindow& operator=(const ControllerWindow&) = delete;

  void render();
  void setDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }
  // The row the operator has chosen, if any.
  const watch::ControllerRow* chosen() const;

 private:
  void targetChosen();
  // Whether `row` is one of the maker's controllers, which the profiles are for; the operator
  // is told when it is not.
  bool chosenController(const watch::ControllerRow* row);
  void saveProfile();
  void loadProfile();
  void exportList();
  void setUpNode();
  void setUpFromSheet();
  void stopOrResumeSheet();
  // The set-up's progress line and its button, shown while there is a set-up.
  void renderSheet();
  // Shows what loading `profile` would change on `row`'s controller and, once the
  // operator agrees, clones it there.
  void offerClone(const fleet::Profile& profile, const watch::ControllerRow& row);

  watch::SessionWatch& watch_;
  Actions actions_;
  Dialogs dialogs_;
  ControllerTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QPushButton* refresh_;
  QPushButton* target_;
  QPushButton* save_;
  QCheckBox* withAddress_;
  QPushButton* load_;
  QPushButton* export_;
  QPushButton* setUpNode_;
  QPushButton* universes_;
  QPushButton* fromSheet_;
  QLabel* sheetProgress_;
  QPushButton* stopSheet_;
};

}  // namespace ui
