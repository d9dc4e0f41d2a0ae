#include <sys/stat.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <cerrno>
#include <stdexcept>

#include "files/Failure.h"
#include "fleet/PatchSheet.h"
#include "fleet/SheetSetup.h"
#include "support/FifoRelease.h"
#include "support/NodeReply.h"
#include "ui/ControllerTableModel.h"
#include "ui/ControllerWindow.h"
#include "ui/NodeSettingsDialog.h"
#include "watch/ControllerColumns.h"
#include "watch/WatchFixture.h"

namespace {

using namespace testing_support;
using namespace std::chrono_literals;

// What the main window's controls hold of the settings no reply shows.
const fleet::UnreportedSettings kWindowsUnreported{true, 1, 2, 100, 10, 30};

ControllerReply Box(const std::string& serial, const std::string& name) {
  ControllerReply reply;
  reply.serialDigits = serial;
  reply.shortName = name;
  return reply;
}

// The list window over the watch of a session, its actions and dialogs recorded.
class ControllerWindowTest : public WatchTest {
 protected:
  ControllerWindowTest() {
    session.FormCreate();
    Receive(Box("00000002", "Centre").bytes(), "192.168.1.102");
    Receive(Box("00000001", "Left").bytes(), "192.168.1.101");
    window.setDialogs({[this](QWidget&) { return path; }, [this](QWidget&) { return path; },
                       [this](QWidget&, const QString& text) {
                         questions.push_back(text);
                         return true;
                       },
                       [this](QWidget&, const QString& message) { told.push_back(message); },
                       [this](QWidget&) { return exportPath; },
                       [this](QWidget&, const watch::ControllerRow& row) {
                         asked.push_back(row.identity.shown());
                         return nodeAnswer;
                       },
                       [this](QWidget&) { return path; },
                       [this](QWidget&, const fleet::SheetPlan& plan) {
                         previewed.push_back(plan);
                         return previewAnswer;
                       }});
    window.render();
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void Click(const char* button) { Find<QPushButton>(button)->click(); }
  // Selects the row shown at `row`, in the table's current order.
  void Choose(int row) { Find<QTableView>("Controllers")->selectRow(row); }

  void WriteFile(const std::string& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents.data(), static_cast<qint64>(contents.size()));
  }

  int refreshes = 0;
  std::vector<std::string> targeted;
  std::vector<std::string> cloned;
  ui::ControllerWindow window{
      watch,
      {[this] { ++refreshes; },
       [this](const watch::ControllerRow& row) { targeted.push_back(row.identity.serial); },
       [this](const fleet::Profile& profile, const watch::ControllerRow& row) {
         cloned.push_back(profile.shortName + " > " + row.identity.serial);
         return std::optional<text::Phrase>();
       },
       [] { return kWindowsUnreported; },
       [this](const watch::ControllerRow& row, const watch::NodeSettings& wanted) {
         setUp.push_back(row.identity.shown() + " > " + wanted.shortName);
         return refusal;
       },
       [this] { ++universeViews; },
       [this](fleet::SheetPlan plan) {
         started.push_back(std::move(plan));
         return sheetRefusal;
       },
       [this] { return sheet.get(); }, [this] { sheet->stop(); },
       [this] {
         if (!resumeRefusal) sheet->sendNext(session, watch);
         return resumeRefusal;
       }}};
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("profile.json"));
  QString exportPath = folder.filePath(QStringLiteral("list.csv"));
  std::vector<QString> questions;
  std::vector<QString> told;
  std::vector<std::string> asked;
  std::optional<watch::NodeSettings> nodeAnswer;
  std::vector<std::string> setUp;
  std::optional<text::Phrase> refusal;
  int universeViews = 0;
  std::vector<fleet::SheetPlan> previewed;
  bool previewAnswer = true;
  std::vector<fleet::SheetPlan> started;
  std::optional<text::Phrase> sheetRefusal;
  std::unique_ptr<fleet::SheetSetup> sheet;
  std::optional<text::Phrase> resumeRefusal;
};

TEST_F(ControllerWindowTest, SortedByAddressQuietRowsGreyConflictsMarked) {
  const QAbstractItemModel* shown = Find<QTableView>("Controllers")->model();
  ASSERT_EQ(shown->rowCount(), 2);
  const int address = static_cast<int>(watch::Column::Address);
  EXPECT_EQ(shown->index(0, address).data().toString(), QStringLiteral("192.168.1.101"));
  EXPECT_EQ(shown->index(1, address).data().toString(), QStringLiteral("192.168.1.102"));

  Wait(11s);
  Receive(Box("00000003", "Clone").bytes(), "192.168.1.101");
  Receive(Box("00000002", "Centre").bytes(), "192.168.1.102");
  window.render();
  ASSERT_EQ(shown->rowCount(), 3);
  const auto status = [&](int row) {
    return shown->index(row, static_cast<int>(watch::Column::Status)).data().toString();
  };
  const auto foreground = [&](int row) { return shown->index(row, 0).data(Qt::ForegroundRole); };
  // Sorted by address: Left and its clone on .101, then Centre.
  EXPECT_EQ(status(0), QStringLiteral("IP冲突"));
  EXPECT_EQ(status(1), QStringLiteral("IP冲突"));
  EXPECT_TRUE(shown->index(0, 0).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(status(2), QString());
  EXPECT_FALSE(foreground(2).isValid());
  Wait(11s);
  window.render();
  EXPECT_EQ(status(2), QStringLiteral("已无回复"));
  EXPECT_TRUE(foreground(2).isValid());
}

TEST_F(ControllerWindowTest, ButtonsActOnTheChosenRow) {
  Click("Refresh");
  EXPECT_EQ(refreshes, 1);
  Click("Target");
  EXPECT_TRUE(targeted.empty());
  Choose(1);
  Click("Target");
  EXPECT_EQ(targeted, std::vector<std::string>{"00000002"});
}

// A profile saved from one controller and loaded onto another: the question lists the
// changes, and only a yes clones. A bad file is named and nothing is cloned.
// The list goes to the file the operator names as the window shows it, a row per
// controller under the column titles; one that cannot be written says so.
// "设置节点…" asks what to send only for another maker's node, hands it on, and tells why
// nothing went when it did not.
TEST_F(ControllerWindowTest, ANodeOfAnotherMakerIsSetUpFromItsRow) {
  Receive(NodeReply().bytes(), "192.168.1.50");
  window.render();
  const QAbstractItemModel* shown = Find<QTableView>("Controllers")->model();
  ASSERT_EQ(shown->rowCount(), 3);
  int nodeRow = -1;
  for (int row = 0; row < shown->rowCount(); ++row)
    if (shown->index(row, static_cast<int>(watch::Column::Address)).data().toString() ==
        QStringLiteral("192.168.1.50"))
      nodeRow = row;
  ASSERT_GE(nodeRow, 0);

  Choose(nodeRow == 0 ? 1 : 0);
  Click("SetUpNode");
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("请先在列表中选一个其他厂家的节点")});

  Choose(nodeRow);
  Click("SetUpNode");
  EXPECT_EQ(asked, std::vector<std::string>{"192.168.1.50 “LX Node”"});
  EXPECT_TRUE(setUp.empty());

  watch::NodeSettings wanted;
  wanted.shortName = "Truss 2";
  nodeAnswer = wanted;
  refusal = text::Phrase::Verbatim("refused");
  Click("SetUpNode");
  EXPECT_EQ(setUp, std::vector<std::string>{"192.168.1.50 “LX Node” > Truss 2"});
  EXPECT_EQ(told.back(), QStringLiteral("refused"));

  Click("ListOpenUniverses");
  EXPECT_EQ(universeViews, 1);

  // Profiles hold the maker's settings: a node's row has none to save or load.
  told.clear();
  Click("SaveProfile");
  Click("LoadProfile");
  EXPECT_EQ(told,
            std::vector<QString>(
                2, QStringLiteral("设置文件只用于本厂的控制器；其他厂家的节点请用“设置节点…”")));
  EXPECT_FALSE(QFile::exists(path));
}

// The dialog opens with what the node's reply shows, offers only what the node takes, and
// gives back what the technician changed.
TEST_F(ControllerWindowTest, TheNodeDialogOffersWhatTheNodeTakes) {
  NodeReply reply;
  reply.status2 = 0;  // 8-bit Port-Addresses and no ArtIpProg
  reply.bindIndex = 2;
  Receive(reply.bytes(), "192.168.1.50");
  const watch::ControllerRow& row = watch.controllers().rows().back();
  ui::NodeSettingsDialog dialog(window, row);
  const auto box = [&](const char* name) {
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
  };
  EXPECT_FALSE(box("NodeNet")->isEnabled());
  EXPECT_FALSE(dialog.findChild<QGroupBox*>(QStringLiteral("NodeSetIp"))->isEnabled());
  // Ports 5 and 6 are outputs, 7 and 8 inputs.
  for (const char* name : {"NodeOut1", "NodeOut2", "NodeIn3", "NodeIn4"})
    EXPECT_NE(box(name), nullptr) << name;
  for (const char* name : {"NodeIn1", "NodeIn2", "NodeOut3", "NodeOut4"})
    EXPECT_EQ(box(name), nullptr) << name;
  EXPECT_EQ(dialog.settings(), watch::SettingsOf(row));

  dialog.findChild<QLineEdit*>(QStringLiteral("NodeShortName"))->setText(QStringLiteral("Truss"));
  box("NodeSubNet")->setValue(9);
  box("NodeIn4")->setValue(1);
  dialog.findChild<QCheckBox*>(QStringLiteral("NodeLocate"))->setChecked(true);
  watch::NodeSettings expected = watch::SettingsOf(row);
  expected.shortName = "Truss";
  expected.subNet = 9;
  expected.inUniverse[3] = 1;
  expected.locate = true;
  EXPECT_EQ(dialog.settings(), expected);
}

// A name the node sent in bytes that are no UTF-8 (Latin-1 here) goes back as it came when
// the technician leaves it alone: it is no change, and does not stop the others.
TEST_F(ControllerWindowTest, ANodesNameLeftAloneIsNoChange) {
  NodeReply reply;
  reply.shortName = "B\xFChne";
  Receive(reply.bytes(), "192.168.1.50");
  const watch::ControllerRow& row = watch.controllers().rows().back();
  ui::NodeSettingsDialog dialog(window, row);
  dialog.findChild<QSpinBox*>(QStringLiteral("NodeSubNet"))->setValue(5);
  const watch::NodeSettings wanted = dialog.settings();
  EXPECT_EQ(wanted.shortName, "B\xFChne");
  const auto commands = watch::NodeCommandsFor(row, wanted);
  ASSERT_TRUE(std::holds_alternative<std::vector<session::Command>>(commands))
      << std::get<text::Phrase>(commands).chinese();
  EXPECT_TRUE(std::get<std::vector<session::Command>>(commands).front().shortName.empty());
}

TEST_F(ControllerWindowTest, TheListIsExportedAsItIsShown) {
  Click("ExportList");
  ASSERT_EQ(told, std::vector<QString>{QStringLiteral("已保存：") + exportPath});
  QFile file(exportPath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  // Marked as UTF-8 for the spreadsheet programs.
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4) << "titles, two rows and the end of the last line";
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("序列号,IP地址,状态,短名称")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",端口地址,端口状态")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SN:2,192.168.1.102,,Centre,")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("SN:1,192.168.1.101,,Left,")));
  EXPECT_EQ(lines[3], QString());

  told.clear();
  exportPath = folder.filePath(QStringLiteral("no such folder/list.csv"));
  Click("ExportList");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("无法保存 ") + exportPath))
      << told[0].toStdString();
}

TEST_F(ControllerWindowTest, ProfilesAreSavedLoadedAndRefusedWithTheirMessage) {
  Click("SaveProfile");
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("请先在列表中选一台控制器")});
  told.clear();

  Choose(0);
  Click("SaveProfile");
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("已保存：") + path});
  Choose(1);
  Click("LoadProfile");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].startsWith(
      QStringLiteral("载入后控制器 SN:2 “Centre” 的这些设置会改变：\n短名称：“Centre” → “Left”\n")))
      << questions[0].toStdString();
  EXPECT_EQ(cloned, std::vector<std::string>{"Left > 00000002"});

  told.clear();
  WriteFile(R"({"format": "artnet-setup profile", "version": 3})");
  Click("LoadProfile");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], QStringLiteral("无法载入 ") + path +
                         QStringLiteral("：配置文件的版本 3 无法读取，本软件只能读取版本 1 和 2"));
  EXPECT_EQ(cloned.size(), 1u);
}

// The profile keeps what the main window holds of the settings no reply shows; a name
// given without an extension gets ".json", so that the load dialog's filter shows the file;
// the question says that the controller becomes the manual target.
TEST_F(ControllerWindowTest, ASavedProfileIsFoundAgainAndKeepsTheWindowsSettings) {
  struct Case {
    const char* given;
    const char* written;
  };
  for (const Case& c : {Case{"rig", "rig.json"}, Case{"rig.json", "rig.json"},
                        Case{"rig.profile", "rig.profile"}}) {
    SCOPED_TRACE(c.given);
    path = folder.filePath(QString::fromLatin1(c.given));
    const QString written = folder.filePath(QString::fromLatin1(c.written));
    told.clear();
    Choose(0);
    Click("SaveProfile");
    EXPECT_EQ(told, std::vector<QString>{QStringLiteral("已保存：") + written});
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = fleet::ReadProfile(file.readAll().toStdString());
    ASSERT_TRUE(read.profile) << read.error.message;
    EXPECT_EQ(read.profile->unreported, kWindowsUnreported);
    QFile::remove(written);
  }

  path = folder.filePath(QStringLiteral("rig.json"));
  Choose(0);
  Click("SaveProfile");
  questions.clear();
  Choose(1);
  Click("LoadProfile");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].contains(
      QStringLiteral("载入时控制器 SN:2 “Centre” 将设为手动目标（勾选“手动指定IP操作”）")))
      << questions[0].toStdString();
}

// Something that fails while a profile is being loaded is told, with the file, and goes
// no further than the window.
TEST_F(ControllerWindowTest, AnErrorWhileLoadingIsToldWithTheFile) {
  Choose(0);
  Click("SaveProfile");
  window.setDialogs(
      {[this](QWidget&) { return path; }, [this](QWidget&) { return path; },
       [](QWidget&, const QString&) -> bool { throw std::runtime_error("no memory left"); },
       [this](QWidget&, const QString& message) { told.push_back(message); }});
  told.clear();
  Choose(1);
  EXPECT_NO_THROW(Click("LoadProfile"));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].toStdString(), "无法载入 " + path.toStdString() + "：no memory left");
  EXPECT_TRUE(cloned.empty());
}

// "按表设置…": a sheet with faults is refused whole, every fault a line of one message; a
// sheet that reads is planned against the list and previewed, and started only once the
// operator agrees; what the program says against it is told.
TEST_F(ControllerWindowTest, ASheetIsReadPreviewedAndStartedOnlyWhenAgreed) {
  WriteFile("serial,short_name,net\nabc,Left,\n1,Left,200\n");
  Click("SetUpFromSheet");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].toStdString(),
            (QStringList{QStringLiteral("设置表 ") + path +
                             QStringLiteral(" 有以下错误，没有发送任何命令："),
                         QStringLiteral("第 2 行“serial”列：“abc”不是序列号：应为最多8位数字，如 "
                                        "12345 或 SN:12345"),
                         QStringLiteral("第 3 行“net”列：Net为 200，超出范围 0--127")}
                 .join('\n')
                 .toStdString()));
  EXPECT_TRUE(previewed.empty());
  EXPECT_TRUE(started.empty());

  told.clear();
  WriteFile("serial,short_name\n1,Stage\n777,Spare\n");
  previewAnswer = false;
  Click("SetUpFromSheet");
  ASSERT_EQ(previewed.size(), 1u);
  ASSERT_EQ(previewed[0].boxes.size(), 1u);
  EXPECT_EQ(previewed[0].boxes[0].box.identity.serial, "00000001");
  EXPECT_EQ(previewed[0].unmatchedRows, std::vector<int>{3});
  ASSERT_EQ(previewed[0].unlisted.size(), 1u);
  EXPECT_EQ(previewed[0].unlisted[0].serial, "00000002");
  EXPECT_TRUE(started.empty());

  previewAnswer = true;
  Click("SetUpFromSheet");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].boxes[0].changes, previewed[1].boxes[0].changes);
  EXPECT_TRUE(told.empty());

  sheetRefusal = text::Phrase::Verbatim("busy");
  Click("SetUpFromSheet");
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("busy")});

  told.clear();
  path = folder.path();
  Click("SetUpFromSheet");
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("无法读取 ") + path +
                                       QStringLiteral("：这是文件夹，不是文件")});
  EXPECT_EQ(previewed.size(), 3u);
}

// The line under the list follows the set-up: the box being set up, the stop once asked and
// once done, and the summary; "停止" becomes "继续" while it is stopped (why it cannot go on
// is told), and goes once it is done. Each box's result is in the line's tool tip.
TEST_F(ControllerWindowTest, TheSetUpsProgressIsShownWithItsStopAndResume) {
  auto* progress = Find<QLabel>("SheetProgress");
  auto* button = Find<QPushButton>("StopSheet");
  EXPECT_TRUE(progress->isHidden());
  EXPECT_TRUE(button->isHidden());

  const fleet::ReadSheetResult read = fleet::ReadPatchSheet("serial,short_name\n1,Stage\n");
  sheet = std::make_unique<fleet::SheetSetup>(
      fleet::PlanSheet(read.rows, watch.controllers().rows()), [](const text::Phrase&) {});
  sheet->sendNext(session, watch);
  window.render();
  EXPECT_FALSE(progress->isHidden());
  EXPECT_EQ(progress->text(), QStringLiteral("按表设置：0/1 台已结束，正在设置 SN:1 “Left”"));
  EXPECT_EQ(progress->toolTip(), QStringLiteral("SN:1 “Left”（设置表第 2 行）：正在设置"));
  EXPECT_EQ(button->text(), QStringLiteral("停止"));

  Click("StopSheet");
  EXPECT_EQ(sheet->state(), fleet::SheetSetup::State::Stopping);
  EXPECT_EQ(progress->text(),
            QStringLiteral("按表设置：0/1 台已结束，SN:1 “Left” 的核对结束后停止"));
  EXPECT_FALSE(button->isEnabled());

  EXPECT_FALSE(sheet->afterCheck({text::Phrase::Verbatim("checked"), true, true, std::nullopt}));
  window.render();
  EXPECT_EQ(progress->text(), QStringLiteral("设置已停止：1/1 台已结束，其余可以继续设置"));
  EXPECT_EQ(button->text(), QStringLiteral("继续"));
  EXPECT_TRUE(button->isEnabled());

  resumeRefusal = text::Phrase::Verbatim("a clone runs");
  Click("StopSheet");
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("a clone runs")});
  EXPECT_EQ(sheet->state(), fleet::SheetSetup::State::Stopped);
  resumeRefusal.reset();
  Click("StopSheet");
  EXPECT_EQ(sheet->state(), fleet::SheetSetup::State::Done);
  EXPECT_EQ(progress->text(), QStringLiteral("设置结束：1 台设备，1 台全部生效，0 台没有"));
  EXPECT_EQ(progress->toolTip(), QStringLiteral("SN:1 “Left”（设置表第 2 行）：全部生效"));
  EXPECT_TRUE(button->isHidden());
}

// A name chosen in the open dialog that is not a settings file: refused at once (a
// FIFO nobody writes to, a device that never ends), naming the file and what it is;
// nothing is asked and nothing cloned.
struct NotAProfile {
  const char* name;
  // The name to choose, in `folder`, and why it is refused.
  std::pair<QString, QString> (*make)(const QString& folder);
};

void PrintTo(const NotAProfile& tested, std::ostream* out) {
  *out << tested.name;
}

class ControllerWindowRefusal : public ControllerWindowTest,
                                public testing::WithParamInterface<NotAProfile> {};

TEST_P(ControllerWindowRefusal, NamesTheFileAndWhatItIs) {
  const auto [chosenPath, reason] = GetParam().make(folder.path());
  path = chosenPath;
  Choose(0);
  {
    const testing_support::FifoRelease release(QFile::encodeName(path).toStdString(), 3s);
    Click("LoadProfile");
  }
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].toStdString(), "无法读取 " + path.toStdString() + "：" + reason.toStdString());
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(cloned.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Loading, ControllerWindowRefusal,
    testing::Values(
        NotAProfile{"AFifo",
                    [](const QString& folder) {
                      const QString fifo = folder + QStringLiteral("/fifo.json");
                      EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
                      return std::pair{fifo, QStringLiteral("这是管道（FIFO），不是文件")};
                    }},
        NotAProfile{
            "DevZero",
            [](const QString&) {
              return std::pair{QStringLiteral("/dev/zero"), QStringLiteral("这是设备，不是文件")};
            }},
        NotAProfile{"AFolder",
                    [](const QString& folder) {
                      return std::pair{folder, QStringLiteral("这是文件夹，不是文件")};
                    }},
        NotAProfile{"TwoMebibytes",
                    [](const QString& folder) {
                      QFile file(folder + QStringLiteral("/big.json"));
                      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                      file.write(QByteArray(2 * 1024 * 1024, ' '));
                      return std::pair{
                          file.fileName(),
                          QStringLiteral("文件有 2097152 字节，设置文件和设置表最多 1048576 字节")};
                    }},
        NotAProfile{"AMissingFile",
                    [](const QString& folder) {
                      return std::pair{folder + QStringLiteral("/missing.json"),
                                       QString::fromStdString(files::SystemFailure(ENOENT).reason)};
                    }}),
    [](const testing::TestParamInfo<NotAProfile>& tested) {
      return std::string(tested.param.name);
    });

}  // namespace
