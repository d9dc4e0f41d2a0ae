#include <gtest/gtest.h>

#include "artnet/Ipv4.h"

namespace {

using artnet::Ipv4;

TEST(Ipv4Test, ReadsDottedAddressesAndWritesThemBack) {
  for (const char* text : {"192.168.1.100", "0.0.0.0", "255.255.255.255", "2.0.0.100"}) {
    const auto address = Ipv4::Parse(text);
    ASSERT_TRUE(address.has_value()) << text;
    EXPECT_EQ(address->text(), text);
  }
  EXPECT_EQ(Ipv4::Parse("10.0.0.5"), (Ipv4{10, 0, 0, 5}));
  EXPECT_EQ(Ipv4::Parse("10.0.0.5")->value(), 0x0A000005u);
  EXPECT_EQ(Ipv4::FromValue(0xC0A80164), (Ipv4{192, 168, 1, 100}));
}

TEST(Ipv4Test, RefusesAnythingElse) {
  for (const char* text : {"", "256.0.0.1", "1.2.3", "1.2.3.4.", "1.2.3.4 ", " 1.2.3.4", "a.b.c.d",
                           "1..2.3", "1234.1.1.1", "-1.2.3.4", "1.2.3.4/24", "0x1.2.3.4"}) {
    EXPECT_EQ(Ipv4::Parse(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(Ipv4Test, NetworksMasksAndBroadcasts) {
  const Ipv4 pc{192, 168, 1, 88};
  const Ipv4 mask24{255, 255, 255, 0};
  EXPECT_TRUE(artnet::SameNetwork(pc, Ipv4{192, 168, 1, 100}, mask24));
  EXPECT_FALSE(artnet::SameNetwork(pc, Ipv4{192, 168, 2, 100}, mask24));
  EXPECT_EQ(artnet::DirectedBroadcast(pc, mask24), (Ipv4{192, 168, 1, 255}));
  EXPECT_EQ(artnet::DirectedBroadcast(Ipv4{2, 0, 0, 88}, Ipv4{255, 0, 0, 0}),
            (Ipv4{2, 255, 255, 255}));
  EXPECT_EQ(artnet::UsualMask(Ipv4{2, 0, 0, 88}), (Ipv4{255, 0, 0, 0}));
  EXPECT_EQ(artnet::UsualMask(Ipv4{172, 16, 0, 7}), (Ipv4{255, 255, 0, 0}));
  EXPECT_EQ(artnet::UsualMask(pc), mask24);
  for (const Ipv4 mask : {Ipv4{255, 0, 0, 0}, mask24, Ipv4{255, 255, 255, 255}})
    EXPECT_TRUE(mask.isMask()) << mask.text();
  for (const Ipv4 notMask : {Ipv4{0, 0, 0, 0}, Ipv4{255, 0, 255, 0}, Ipv4{0, 255, 255, 255}})
    EXPECT_FALSE(notMask.isMask()) << notMask.text();
}

}  // namespace
