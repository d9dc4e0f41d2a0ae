#pragma once

#include <memory>

#include "app/ProgramNetwork.h"
#include "artnet/UniverseStore.h"
#include "dmx/DmxTools.h"
#include "session/Clock.h"
#include "session/MainSession.h"
#include "ui/Devovuza.h"
#include "ui/MessageBoxOperator.h"
#include "ui/Reactions.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace app {

// The running program: the endpoint, the session, its DMX test and monitoring and its
// three windows, created in the order the operators know (main window, input monitor,
// fader console), with every event source (the endpoint's notifications, the windows'
// timers) going through one entry that shows errors and renders the windows.
class SetupProgram {
 public:
  // Creates the windows in order, the main window's start-up running as it is created,
  // on the PC's network. Throws the endpoint's error when no socket can be had at all.
  SetupProgram();
  // The same on another network, such as the built-in demo.
  explicit SetupProgram(std::unique_ptr<ProgramNetwork> network);
  SetupProgram(const SetupProgram&) = delete;
  SetupProgram& operator=(const SetupProgram&) = delete;

  // Shows the main window and, once it is up, tells what start-up could not do.
  void start();

  // The DMX levels the session has taken in, for tests that check what reached the store
  // behind the windows (the monitor shows only one universe at a time).
  const artnet::UniverseStore& universeStore() const { return session_.universeStore; }

 private:
  void NMUDP1DataReceived(int NumberBytes, const std::string& FromIP, int Port,
                          std::span<const std::uint8_t> bytes);
  void render();

  ui::MessageBoxOperator operator_;
  ui::Reactions reactions_;
  std::unique_ptr<ProgramNetwork> network_;
  session::SystemClock clock_;
  session::MainSession session_;
  dmx::DmxTools dmx_;
  std::unique_ptr<ui::TForm1> Form1_;
  std::unique_ptr<ui::TForm2> Form2_;
  std::unique_ptr<ui::TForm3> Form3_;
};

}  // namespace app
