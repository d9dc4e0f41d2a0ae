#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "net/LocalAdapters.h"

namespace net {
namespace {

std::string Describe(const session::Adapter& a) {
  return a.name + " " + a.address + "/" + a.mask + (a.up ? " up" : " down") +
         (a.loopback ? " loopback" : "");
}

// The lab's pc has loopback and three veths, made in this order.
TEST(LocalAdapters, ListsEveryIPv4AddressInTheSystemsOrder) {
  std::vector<std::string> listed;
  for (const session::Adapter& adapter : LocalAdapters().ListAdapters()) {
    listed.push_back(Describe(adapter));
  }
  EXPECT_THAT(listed,
              testing::ElementsAre("lo 127.0.0.1/255.0.0.0 up loopback",
                                   "pc-192 192.168.1.88/255.255.255.0 up",
                                   "pc-2 2.0.0.88/255.0.0.0 up", "pc-10 10.0.0.5/255.0.0.0 up"));
}

}  // namespace
}  // namespace net
