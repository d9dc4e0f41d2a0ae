#pragma once

#include "dmx/DmxTools.h"
#include "session/MainSession.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "ui/Reactions.h"

namespace testing_support {

// What the windows under test stand on: the session and the DMX tools over fakes, and
// the one entry of events. The fixtures add the windows and the render that shows them.
struct FakeProgram {
  FakePort port;
  FakeAdapters adapters;
  RecordingOperator person;
  FixedClock clock;
  session::MainSession session{port, adapters, person, clock};
  dmx::DmxTools tools{{session.dmxPacket, session.universeStore, session.state, port, person}};
  ui::Reactions reactions{person, text::Phrase::Verbatim("KORVA ART-NET SETUP")};
};

}  // namespace testing_support
