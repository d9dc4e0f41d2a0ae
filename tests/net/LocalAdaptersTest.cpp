#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/LocalAdapters.h"

namespace net {
namespace {

std::string Describe(const session::Adapter& a) {
  return a.name + " " + a.address + "/" + a.mask + (a.up ? " up" : " down") +
         (a.loopback ? " loopback" : "") + (a.dynamic ? " dynamic" : "");
}

std::vector<std::string> Listed() {
  std::vector<std::string> listed;
  for (const session::Adapter& adapter : LocalAdapters().ListAdapters()) {
    listed.push_back(Describe(adapter));
  }
  return listed;
}

// An address added for the life of this object with a lifetime of its own, as a DHCP
// client sets a leased one (`ip addr ... valid_lft`).
class LeasedAddress {
 public:
  LeasedAddress(std::string prefix, std::string device)
      : prefix_(std::move(prefix)), device_(std::move(device)) {
    added_ = std::system(
                 ("ip addr add " + prefix_ + " dev " + device_ + " valid_lft 100 preferred_lft 100")
                     .c_str()) == 0;
  }
  ~LeasedAddress() {
    if (added_)
      static_cast<void>(std::system(("ip addr del " + prefix_ + " dev " + device_).c_str()));
  }
  LeasedAddress(const LeasedAddress&) = delete;
  LeasedAddress& operator=(const LeasedAddress&) = delete;

  bool added() const { return added_; }

 private:
  std::string prefix_;
  std::string device_;
  bool added_ = false;
};

// The lab's pc has loopback and three veths, made in this order.
TEST(LocalAdapters, ListsEveryIPv4AddressInTheSystemsOrder) {
  EXPECT_THAT(Listed(),
              testing::ElementsAre("lo 127.0.0.1/255.0.0.0 up loopback",
                                   "pc-192 192.168.1.88/255.255.255.0 up",
                                   "pc-2 2.0.0.88/255.0.0.0 up", "pc-10 10.0.0.5/255.0.0.0 up"));
}

// The lab's own addresses are fixed, so none of them is dynamic above.
TEST(LocalAdapters, AnAddressWithALimitedLifetimeIsDynamic) {
  const LeasedAddress leased("10.0.0.6/8", "pc-10");
  ASSERT_TRUE(leased.added());
  EXPECT_THAT(Listed(), testing::ElementsAre(
                            "lo 127.0.0.1/255.0.0.0 up loopback",
                            "pc-192 192.168.1.88/255.255.255.0 up", "pc-2 2.0.0.88/255.0.0.0 up",
                            "pc-10 10.0.0.5/255.0.0.0 up", "pc-10 10.0.0.6/255.0.0.0 up dynamic"));
}

}  // namespace
}  // namespace net
