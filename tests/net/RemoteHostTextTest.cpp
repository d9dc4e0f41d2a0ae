#include <gtest/gtest.h>

#include <string>

#include "net/RemoteHostText.h"

namespace net {
namespace {

constexpr std::uint32_t Ipv4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return a << 24 | b << 16 | c << 8 | d;
}

struct AddressCase {
  std::string text;
  std::uint32_t address;
};

class DottedDecimalAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(DottedDecimalAddress, IsUsedWithoutLookup) {
  const ParsedHost host = ParseRemoteHost(GetParam().text);
  EXPECT_EQ(host.form, HostForm::Address);
  EXPECT_EQ(host.address, GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DottedDecimalAddress,
    testing::Values(AddressCase{"192.168.1.100", Ipv4(192, 168, 1, 100)},
                    AddressCase{"2.255.255.255", Ipv4(2, 255, 255, 255)},
                    // Leading zeros are decimal: a classic conversion would read 010 as 8.
                    AddressCase{"192.168.001.255", Ipv4(192, 168, 1, 255)},
                    AddressCase{"192.168.010.100", Ipv4(192, 168, 10, 100)},
                    AddressCase{"010.008.009.0255", Ipv4(10, 8, 9, 255)}, AddressCase{"0.0.0.0", 0},
                    AddressCase{"000.000.000.000", 0},
                    AddressCase{"255.255.255.254", Ipv4(255, 255, 255, 254)},
                    // Only the first 127 characters count: the 128th digit is not read.
                    AddressCase{std::string(119, '0') + "10.0.0.5" + "9", Ipv4(10, 0, 0, 5)}));

class NumericButNoAddress : public testing::TestWithParam<std::string> {};

TEST_P(NumericButNoAddress, IsNeverLookedUp) {
  EXPECT_EQ(ParseRemoteHost(GetParam()).form, HostForm::BadNumber);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericButNoAddress,
                         testing::Values("192.168.1.256", "256.0.0.1", "1.2.3.1000", "192.168.1",
                                         "10.1", "10", "1.2.3.4.5", "1..2.3", ".1.2.3", "1.2.3.",
                                         ".", "0x0a.0.0.1", "0x7f000001", "1.2.3.4 junk",
                                         std::string("1.2.3.4\0x", 9),
                                         // Cut after 127 characters, ".4" is lost.
                                         "1.2." + std::string(122, '0') + "3.4"));

struct NameCase {
  std::string text;
  std::string name;
};

class HostName : public testing::TestWithParam<NameCase> {};

TEST_P(HostName, IsLookedUp) {
  const ParsedHost host = ParseRemoteHost(GetParam().text);
  EXPECT_EQ(host.form, HostForm::Name);
  EXPECT_EQ(host.name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostName,
    testing::Values(NameCase{"localhost", "localhost"},
                    NameCase{"controller-1.lan", "controller-1.lan"}, NameCase{"", ""},
                    NameCase{"1.2.3.4x", "1.2.3.4x"},
                    // The limited broadcast is looked up, always under its plain spelling.
                    NameCase{"255.255.255.255", "255.255.255.255"},
                    NameCase{"255.255.255.0255", "255.255.255.255"},
                    NameCase{std::string(127, 'a') + "bc", std::string(127, 'a')}));

}  // namespace
}  // namespace net
