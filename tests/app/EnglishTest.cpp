// The program in English, as a technician who reads no Chinese meets it: the demo driven
// through every window, message and finding, with nothing left in Chinese and no caption
// cut. Pictures of the windows in English are saved for a look.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <initializer_list>

#include "ProgramDriving.h"
#include "ShownTexts.h"
#include "app/DemoNetwork.h"
#include "app/Language.h"
#include "app/SetupProgram.h"
#include "fleet/Profile.h"
#include "fleet/Texts.h"
#include "session/Texts.h"
#include "support/ControllerReply.h"
#include "support/Screenshot.h"
#include "ui/ControllerWindow.h"
#include "ui/QuestionBox.h"
#include "ui/Translation.h"
#include "watch/Texts.h"

namespace {

using namespace testing_support;

void ExpectEnglish(const std::vector<QString>& texts) {
  for (const QString& text : texts)
    EXPECT_FALSE(HasChinese(text)) << text.toStdString();
}

void ExpectEnglishAndWhole(const char* windowName, const char* picture) {
  QWidget* window = Window(windowName);
  ASSERT_NE(window, nullptr);
  for (const ShownText& shown : ShownTexts(*window))
    EXPECT_FALSE(HasChinese(shown.text))
        << windowName << " " << shown.control.toStdString() << ": " << shown.text.toStdString();
  for (const ShownText& cut : CutCaptions(*window))
    ADD_FAILURE() << windowName << " " << cut.control.toStdString()
                  << " is too small for: " << cut.text.toStdString();
  SaveScreenshot(*window, picture);
}

TEST(English, EveryWindowMessageAndCheckOfTheDemo) {
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000));
  EXPECT_TRUE(technician.text("Label1").endsWith(QStringLiteral("ART-NET To DMX")));

  // The RGB test running, and the console refused while it runs.
  technician.click("SpeedButton_RGB");
  EXPECT_EQ(technician.text("SpeedButton_RGB"), QStringLiteral("R-G-B testing..."));
  technician.click("SpeedBut_Scr");
  ASSERT_TRUE(technician.waitFor([&] { return !technician.messages.empty(); }, 1000));
  // The refusal leaves the test running with its button up: one click presses it, the
  // next stops the test.
  technician.click("SpeedButton_RGB");
  technician.click("SpeedButton_RGB");
  EXPECT_EQ(technician.text("SpeedButton_RGB"), QStringLiteral("RGB cycle test"));
  technician.click("SpeedBut_Scr");
  technician.click("DispIN");

  // A write, its message and its check in the record.
  technician.click("Read");
  technician.type("Edit_ShortName", QStringLiteral("Stage 9"));
  technician.click("btnWriteBytes");
  EXPECT_TRUE(technician.waitFor(
      [&] { return technician.text("LatestRecordLine").endsWith(QStringLiteral("took effect")); },
      10000))
      << technician.text("LatestRecordLine").toStdString();

  technician.click("OpenRecord");
  technician.click("OpenControllers");
  technician.click("OpenUniverses");
  ExpectEnglishAndWhole("TForm1", "main-window-english.png");
  // The advanced DMX timing, shown in place of part of the window.
  technician.click("SetBreakFromButton");
  ExpectEnglishAndWhole("TForm1", "main-window-advanced-english.png");
  technician.click("SetBreakFromButton");
  ExpectEnglishAndWhole("TForm2", "monitor-window-english.png");
  ExpectEnglishAndWhole("TForm3", "console-window-english.png");
  ExpectEnglishAndWhole("RecordWindow", "record-window-english.png");
  ExpectEnglishAndWhole("ControllerWindow", "controller-list-english.png");
  ExpectEnglishAndWhole("UniverseWindow", "universe-window-english.png");
  EXPECT_GE(technician.messages.size(), 2u);
  ExpectEnglish(technician.messages);
  ExpectEnglish(technician.captions);
}

// The doctor's finding, in the strip and the record, when the adapter of another network is
// chosen while the controller answers.
TEST(English, TheDoctorsFinding) {
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  EXPECT_EQ(FindingWithTheOtherAdapter(technician),
            QStringLiteral("Finding  Controller 192.168.1.100 is not on the network of the "
                           "chosen adapter 2.0.0.88: choose 192.168.1.88 in the adapter list"));
  technician.click("OpenRecord");
  ExpectEnglishAndWhole("RecordWindow", "record-window-finding-english.png");
}

// A profile saved from the demo's controller and loaded back onto it: the question, the
// clone's own window and its lines in the record, all in English.
TEST(English, TheProfileAndTheCloneOfTheDemo) {
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  app::SetupProgram program(std::make_unique<app::DemoNetwork>());
  program.start();
  OperatorAtWindow technician;
  ASSERT_TRUE(technician.waitFor(
      [&] { return technician.text("ShowSN") == QStringLiteral("SN:12345"); }, 3000));
  technician.click("OpenControllers");
  auto* list = dynamic_cast<ui::ControllerWindow*>(Window("ControllerWindow"));
  ASSERT_NE(list, nullptr);
  auto* table = list->findChild<QTableView*>(QStringLiteral("Controllers"));
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(technician.waitFor([&] { return ListRowOf(*table, "00012345") >= 0; }, 3000));
  table->selectRow(ListRowOf(*table, "00012345"));

  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("demo.json"));
  std::vector<QString> told;
  QString question;
  list->setDialogs({[&](QWidget&) { return file; }, [&](QWidget&) { return file; },
                    [&](QWidget&, const QString& text) {
                      question = text;
                      return true;
                    },
                    [&](QWidget&, const QString& text) { told.push_back(text); }});
  list->findChild<QPushButton*>(QStringLiteral("SaveProfile"))->click();
  // The settings no reply shows are always sent: the clone has commands to run.
  list->findChild<QPushButton*>(QStringLiteral("LoadProfile"))->click();
  ASSERT_FALSE(question.isEmpty());
  ASSERT_TRUE(technician.waitFor(
      [&] {
        for (const watch::RecordLine& line : program.watch().record().lines())
          if (line.kind == fleet::texts::kKindClone &&
              line.text.chinese().starts_with("设置已全部载入控制器"))
            return true;
        return false;
      },
      30000));
  ExpectEnglish(told);
  ExpectEnglish({question});
  ExpectEnglishAndWhole("CloneWindow", "clone-window-english.png");
  technician.click("OpenRecord");
  ExpectEnglishAndWhole("RecordWindow", "record-window-clone-english.png");
}

// The question before a rig-wide command, and the texts of the profiles: composed from
// their pieces in English word order.
TEST(English, TheBroadcastQuestionAndTheProfileMessages) {
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  QWidget window;
  window.setObjectName(QStringLiteral("Anchor"));
  window.show();
  // Pictured before the technician answers it: this timer runs first.
  bool pictured = false;
  const Repeatedly picture([&] {
    if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && !pictured) {
      SaveScreenshot(*box, "broadcast-question-english.png");
      pictured = true;
    }
  });
  OperatorAtWindow technician("Anchor");
  ui::MessageBoxOperator boxes;
  ui::QuestionBox question(boxes, [] {});
  EXPECT_FALSE(question.sendToAll(text::Phrase(watch::texts::kBroadcastQuestion)
                                      .arg(watch::texts::kNodeConfig)
                                      .arg("192.168.1.255")
                                      .arg("3")));
  ASSERT_EQ(technician.messages.size(), 1u);
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(technician.messages.front().startsWith(
      QStringLiteral("“Change ports/names” goes to the broadcast address 192.168.1.255")))
      << technician.messages.front().toStdString();
  ExpectEnglish(technician.messages);
  ExpectEnglish(technician.captions);

  std::vector<QString> profileTexts;
  for (const char* file : {"", "[]", R"({"format": "artnet-setup profile"})",
                           R"({"format": "artnet-setup profile", "version": 1})"})
    profileTexts.push_back(ui::Shown(fleet::ReadProfile(file).error.message));
  fleet::Profile profile = fleet::ProfileOf(ControllerReply{}.bytes(), false);
  profile.shortName = "Stage 9";
  profile.workMode = profile.workMode == 0 ? 1 : 0;
  profile.inPorts[2] = (profile.inPorts[2] + 1) % 16;
  for (const fleet::Change& change : fleet::ChangesFor(profile, ControllerReply{}.bytes()))
    profileTexts.push_back(ui::Shown(change.label + ": " + change.now + " → " + change.wanted));
  EXPECT_EQ(profileTexts.size(), 7u);
  ExpectEnglish(profileTexts);
}

// The check that finds a cut caption, on controls made too small for theirs, beside ones
// that are large enough.
TEST(English, TheCaptionCheckFindsEveryKindOfCutCaption) {
  QWidget window;
  const QString caption = QStringLiteral("Change ports/names");
  const auto place = [&](QWidget* control, const char* name, int width) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(0, 0, width, 24);
  };
  place(new QLabel(caption, &window), "TightLabel", 40);
  place(new QLabel(caption, &window), "RoomyLabel", 400);
  place(new QPushButton(caption, &window), "TightButton", 40);
  place(new QPushButton(caption, &window), "RoomyButton", 400);
  place(new QCheckBox(caption, &window), "TightCheck", 40);
  place(new QGroupBox(caption, &window), "TightGroup", 40);
  auto* list = new QComboBox(&window);
  list->addItem(caption);
  place(list, "TightList", 40);
  window.show();

  QStringList cut;
  for (const ShownText& shown : CutCaptions(window))
    cut << shown.control;
  cut.sort();
  EXPECT_EQ(cut,
            QStringList({"TightButton", "TightCheck", "TightGroup", "TightLabel", "TightList"}));
}

// The lines the session composes: its own pieces in English, a controller's name or a
// program's name as it stands, a line the program did not write untouched.
TEST(English, ComposedLinesKeepTheirNames) {
  const app::LanguageInUse english(app::Language::English);
  ASSERT_TRUE(english.loaded());
  using text::Phrase;
  const struct {
    Phrase shown;
    QString english;
  } kLines[] = {
      {Phrase::Verbatim("舞台 9") + session::texts::kNodeMode,
       QStringLiteral("舞台 9  <Now in Node mode> ART-NET To DMX")},
      {Phrase::Verbatim("SN:12345") + session::texts::kManufactured + "2022" +
           session::texts::kYear + "7" + session::texts::kMonth + session::texts::kFirmware +
           "4.36",
       QStringLiteral("SN:12345  Made: 2022-7  Firmware: V4.36")},
      {session::texts::kPortInUse + std::string("\n") + session::texts::kPortHolder + "控台",
       QStringLiteral(" UDP port 6454 is held by another program; controller data cannot be "
                      "received! Close the other ART-NET software, then open this program "
                      "again. \nHeld by: 控台")},
      {session::texts::kIpChangeSent + std::string("\n") + session::texts::kChangeAdapterAddress,
       QStringLiteral(" Change IP command sent!  \n If the controller's new IP is not on the "
                      "same network as the adapter's IP, change this PC's adapter IP address! ")},
      {Phrase::Verbatim("舞台"), QStringLiteral("舞台")},
  };
  for (const auto& line : kLines)
    EXPECT_EQ(ui::Shown(line.shown), line.english) << line.shown;
}

// Once the English is gone, every text is the program's own Chinese again.
TEST(English, BackToChineseWhenItEnds) {
  {
    const app::LanguageInUse english(app::Language::English);
    EXPECT_EQ(ui::Shown(watch::texts::kTookEffect), QStringLiteral("took effect"));
  }
  EXPECT_EQ(ui::Shown(watch::texts::kTookEffect), QStringLiteral("已生效"));
}

}  // namespace
