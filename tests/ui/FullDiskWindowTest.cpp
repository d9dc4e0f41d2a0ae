// Saving the record and a profile onto a full disk, through the windows: the operator
// reads that nothing was saved, with the file and the reason, and the old files stay as
// they were.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "files/Failure.h"
#include "files/SmallTmpfs.h"
#include "ui/ControllerWindow.h"
#include "ui/RecordWindow.h"
#include "watch/WatchFixture.h"

namespace {

using namespace testing_support;
using files_test::SmallTmpfs;

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

class FullDiskWindows : public WatchTest {
 protected:
  FullDiskWindows() {
    session.FormCreate();
    Receive(ControllerReply{}.bytes());
    // Two commands, so that the record has lines to save.
    session.Mode_keyClick();
    session.btnSet_SPI_PortClick();
    std::ofstream(disk.path("record.txt")) << kOldRecord;
    std::ofstream(disk.path("profile.json")) << kOldProfile;
    disk.fill(0);
  }

  static QString Named(const std::string& path) { return QFile::decodeName(path.c_str()); }
  // What the windows say when a file could not be saved for want of room.
  static std::string NotSaved(const std::string& path) {
    return "无法保存 " + path + "：" + files::SystemFailure(ENOSPC).reason;
  }

  static constexpr const char* kOldRecord = "2026-12-12 14:30:45  命令  更改控制模式\n";
  static constexpr const char* kOldProfile = R"({"format": "artnet-setup profile"})";
  SmallTmpfs disk{16 * SmallTmpfs::kPage};
};

TEST_F(FullDiskWindows, NothingIsSavedAndTheOperatorIsToldWhy) {
  const std::string record = disk.path("record.txt");
  const std::string profile = disk.path("profile.json");

  ui::RecordWindow recordWindow(watch);
  recordWindow.setAskFile([&](QWidget&) { return Named(record); });
  recordWindow.findChild<QPushButton*>(QStringLiteral("SaveRecord"))->click();
  EXPECT_EQ(recordWindow.findChild<QLabel*>(QStringLiteral("SaveResult"))->text().toStdString(),
            NotSaved(record));

  std::vector<std::string> told;
  ui::ControllerWindow list(watch, {[] {}, [](const watch::ControllerRow&) {},
                                    [](const fleet::Profile&, const watch::ControllerRow&) {
                                      return std::optional<text::Phrase>();
                                    },
                                    [] { return fleet::UnreportedSettings{}; }});
  list.setDialogs(
      {[&](QWidget&) { return Named(profile); }, [](QWidget&) { return QString(); },
       [](QWidget&, const QString&) { return false; },
       [&](QWidget&, const QString& message) { told.push_back(message.toStdString()); }});
  list.render();
  list.findChild<QTableView*>(QStringLiteral("Controllers"))->selectRow(0);
  list.findChild<QPushButton*>(QStringLiteral("SaveProfile"))->click();
  EXPECT_EQ(told, std::vector<std::string>{NotSaved(profile)});

  EXPECT_EQ(ReadAll(record), kOldRecord);
  EXPECT_EQ(ReadAll(profile), kOldProfile);
  EXPECT_EQ(disk.names(), (std::set<std::string>{"record.txt", "profile.json", "filler"}));
}

}  // namespace
