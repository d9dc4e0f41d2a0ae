#include <gtest/gtest.h>

#include "sim/Controller.h"

namespace {

using sim::Octets;

TEST(OctetsTest, ReadsDottedAddressesAndWritesThemBack) {
  for (const char* text : {"192.168.1.100", "0.0.0.0", "255.255.255.255", "2.0.0.100"}) {
    const auto octets = sim::ParseOctets(text);
    ASSERT_TRUE(octets.has_value()) << text;
    EXPECT_EQ(sim::DottedText(*octets), text);
  }
  EXPECT_EQ(sim::ParseOctets("10.0.0.5"), (Octets{10, 0, 0, 5}));
}

TEST(OctetsTest, RefusesAnythingElse) {
  for (const char* text : {"", "256.0.0.1", "1.2.3", "1.2.3.4.", "1.2.3.4 ", " 1.2.3.4", "a.b.c.d",
                           "1..2.3", "1234.1.1.1", "-1.2.3.4", "1.2.3.4/24", "0x1.2.3.4"}) {
    EXPECT_EQ(sim::ParseOctets(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
