#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artnet/PollReply.h"
#include "support/ControllerReply.h"

namespace {

using artnet::MakerTag;
using artnet::PollReply;
using testing_support::Bytes;
using testing_support::ControllerReply;

std::string Text(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

struct TagCase {
  const char* name;
  std::string tag;
  std::string digits;
  MakerTag expectedTag;
  std::string expectedSerial;
};

// Who a reply says it is: the maker's controllers by their tag and serial digits, anything
// else with no serial, so that every layer tells controllers apart by the same rule.
TEST(PollReplyTest, TheMakersTagAndSerial) {
  const std::vector<TagCase> cases{
      {"current tag", "[KORVA]ARTNET", "00012345", MakerTag::Current, "00012345"},
      {"older tag, cut to the field", "[100001]ARTNE", "00000007", MakerTag::Older, "00000007"},
      {"another maker", "[OTHER]ARTNET", "00012345", MakerTag::None, ""},
      {"tag cut short by a zero", "[KORVA]ART", "00012345", MakerTag::None, ""},
      {"digits that are no number", "[KORVA]ARTNET", "0001234-", MakerTag::Current, ""},
      {"a blank among the digits", "[KORVA]ARTNET", " 0012345", MakerTag::Current, ""},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerReply reply;
    reply.tag = c.tag;
    reply.serialDigits = c.digits;
    const PollReply read(reply.bytes());
    EXPECT_EQ(read.tag(), c.expectedTag);
    EXPECT_EQ(read.serial(), c.expectedSerial);
    EXPECT_EQ(read.serialDigits(), c.digits);
    EXPECT_FALSE(read.own());
  }
}

TEST(PollReplyTest, TheProgramsOwnReplyIsKnownByItsShortName) {
  artnet::PollReplyBuffer own;
  artnet::BuildOwnPollReply(own, {192, 168, 1, 166});
  const PollReply read(own.bytes());
  EXPECT_TRUE(read.own());
  // Its NodeReport is laid out as the maker's controllers lay theirs out, tag included.
  EXPECT_EQ(read.tag(), MakerTag::Current);
  EXPECT_EQ(read.ip(), (artnet::Ipv4{192, 168, 1, 166}));
  EXPECT_EQ(read.bindIp(), (artnet::Ipv4{192, 168, 1, 166}));
}

// A datagram of any length is read without reading past it: what it lacks reads as zero.
TEST(PollReplyTest, AShortDatagramReadsAsZeroBeyondItsEnd) {
  struct Case {
    std::size_t length;
    const char* shortName;
    MakerTag tag;
    const char* serial;
  };
  const Bytes whole = ControllerReply{}.bytes();
  for (const Case& c : {Case{0, "", MakerTag::None, ""}, Case{10, "", MakerTag::None, ""},
                        Case{40, "Q-340 Stage Le", MakerTag::None, ""},
                        Case{125, "Q-340 Stage Left", MakerTag::None, ""},
                        Case{170, "Q-340 Stage Left", MakerTag::Current, ""},
                        Case{171, "Q-340 Stage Left", MakerTag::Current, "00012345"}}) {
    SCOPED_TRACE(c.length);
    const PollReply read(std::span<const std::uint8_t>(whole).first(c.length));
    EXPECT_FALSE(read.own());
    EXPECT_EQ(Text(read.shortName()), c.shortName);
    EXPECT_EQ(read.tag(), c.tag);
    EXPECT_EQ(read.serial(), c.serial);
  }
}

TEST(PollReplyTest, NamesEndAtTheirFirstZeroOrTheField) {
  ControllerReply reply;
  reply.shortName = std::string(18, 'S');
  reply.longName = "Stage";
  const PollReply read(reply.bytes());
  EXPECT_EQ(Text(read.shortName()), std::string(18, 'S'));
  EXPECT_EQ(Text(read.longName()), "Stage");
  EXPECT_EQ(read.ip(), (artnet::Ipv4{192, 168, 1, 100}));
}

}  // namespace
