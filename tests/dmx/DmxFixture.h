#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "artnet/DmxPacket.h"
#include "artnet/UniverseStore.h"
#include "dmx/DmxTools.h"
#include "session/SessionState.h"
#include "support/Bytes.h"
#include "support/FakePort.h"
#include "support/RecordingOperator.h"

namespace testing_support {

// The ArtDmx image as it goes out, stated through its named fields.
inline Bytes SentDmx(std::uint8_t sequence, std::uint8_t universe, const Bytes& levels) {
  using D = artnet::DmxPacket;
  Bytes image(D::kSize, 0);
  Put(image, D::ID, ToBytes(artnet::kArtNetId));
  Put(image, D::OpCode, Hex("00 50"));
  Put(image, D::ProtVerHi, {0});
  Put(image, D::ProtVerLo, {14});
  Put(image, D::Sequence, {sequence});
  Put(image, D::Physical, {0});
  Put(image, D::SubUni, {universe});
  Put(image, D::Net, {0});
  Put(image, D::LengthHi, {0x02});
  Put(image, D::Length, {0x00});
  Put(image, D::Data, levels);
  return image;
}

inline std::uint8_t FieldOf(const SentDatagram& datagram, artnet::Field field) {
  return datagram.bytes.at(field.offset);
}

// The DMX test and monitoring over the session's parts, with a fake endpoint and operator.
// The session's destination is its start value, "192.168.001.255".
class DmxTest : public ::testing::Test {
 protected:
  session::SessionState state;
  artnet::DmxPacket dmxPacket;
  artnet::UniverseStore store;
  FakePort port;
  RecordingOperator person;
  dmx::DmxTools tools{{dmxPacket, store, state, port, person}};
  dmx::MainDmxPanel& main = tools.mainPanel;
  dmx::Monitor& monitor = tools.monitor;
  dmx::Console& console = tools.console;
  dmx::RgbTest& rgbTest = tools.rgbTest;

  // The operator clicks a grouped button: the group toggles it, then its handler runs.
  void ClickRgbButton() {
    main.clickSpeedButton_RGB();
    rgbTest.SpeedButton_RGBClick();
  }
  void ClickConsoleButton() {
    main.clickSpeedBut_Scr();
    console.rClick();
  }

  void RgbTicks(int count) {
    for (int i = 0; i < count; ++i)
      rgbTest.Timer2Timer();
  }

  // The datagrams sent since the last call.
  std::vector<SentDatagram> TakeSent() {
    std::vector<SentDatagram> taken = std::move(port.sent);
    port.sent.clear();
    return taken;
  }

  Bytes Levels(std::uint8_t universe) const { return ToBytes(store.universe(universe)); }

  void FillUniverse(std::uint8_t universe, std::uint8_t level) {
    const auto levels = store.universe(universe);
    std::fill(levels.begin(), levels.end(), level);
  }
};

}  // namespace testing_support
