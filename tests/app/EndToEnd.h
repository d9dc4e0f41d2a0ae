#pragma once

// The program in the lab's pc namespace with its windows driven as a technician drives
// them, artnet-node-sim in the node namespace.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NodeSimProcess.h"
#include "ProgramDriving.h"
#include "app/SetupProgram.h"

namespace testing_support {

using nodesim_testing::NodeSimProcess;

inline const QString kSerial = QStringLiteral("SN:12345");

class EndToEnd : public ::testing::Test {
 protected:
  // Puts the controller on the lab with `arguments` (restarts kept short), then starts
  // the program and waits until the controller is shown.
  void Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--restart-ms", "300"});
    node = std::make_unique<NodeSimProcess>(arguments);
    ASSERT_TRUE(node->waitForLine("ready:", std::chrono::seconds(5))) << node->errors();
    program = std::make_unique<app::SetupProgram>();
    program->start();
    technician = std::make_unique<OperatorAtWindow>();
  }

  // Picks a PC adapter as the technician does and waits for the controller to be shown.
  void ChooseAdapterAndFind(const char* adapter) {
    technician->pick("Sel_IP", QString::fromLatin1(adapter));
    ASSERT_TRUE(Shows("ShowSN", kSerial)) << technician->text("Label1").toStdString();
  }

  // Waits until `control` shows `text`, the event loop running meanwhile.
  bool Shows(const char* control, const QString& text, int ms = 4000) {
    return technician->waitFor([&] { return technician->text(control) == text; }, ms);
  }

  // Waits until the controller has logged a line with `text`, the program running.
  bool NodeLogged(const std::string& text, std::size_t count = 1, int ms = 4000) {
    return technician->waitFor([&] { return node->linesWith(text).size() >= count; }, ms);
  }

  // A command button: its confirmation, and the controller taking the command (a line
  // that says it was refused ends in a parenthesis: "(no AA 55 at 110)").
  void SendAndConfirm(const char* button, const std::string& logged) {
    const std::size_t before = node->linesWith(logged).size();
    technician->messages.clear();
    technician->click(button);
    ASSERT_TRUE(NodeLogged(logged, before + 1)) << logged;
    for (const std::string& line : node->linesWith(logged)) {
      EXPECT_NE(line.back(), ')') << line;
    }
    EXPECT_TRUE(technician->waitFor([&] { return !technician->messages.empty(); }, 1000));
  }

  // Waits until the record holds `count` lines of `kind` that contain `text`.
  bool Recorded(std::string_view kind, const std::string& text, std::size_t count = 1,
                int ms = 8000) {
    return technician->waitFor(
        [&] {
          const auto& lines = program->watch().record().lines();
          return static_cast<std::size_t>(
                     std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
                       return line.kind == kind &&
                              line.text.chinese().find(text) != std::string::npos;
                     })) >= count;
        },
        ms);
  }

  // The whole record, a line each, for a failure's message.
  std::string Record() const {
    std::string text;
    for (const watch::RecordLine& line : program->watch().record().lines())
      text += (line.kind + "  " + line.text).chinese() + "\n";
    return text;
  }

  // After a command that restarts the controller: waits until it is back, then picks the
  // adapter again, as a technician does to see the new settings at once.
  void AfterRestartFindAgain(const char* adapter) {
    ASSERT_TRUE(NodeLogged("restart over", ++restarts_));
    ChooseAdapterAndFind(adapter);
  }

  std::unique_ptr<NodeSimProcess> node;
  std::unique_ptr<app::SetupProgram> program;
  std::unique_ptr<OperatorAtWindow> technician;
  // Keeps the controller's log flowing while the test waits on the event loop.
  Repeatedly drain{[this] {
    if (node) node->drain();
  }};

 private:
  std::size_t restarts_ = 0;
};

}  // namespace testing_support
