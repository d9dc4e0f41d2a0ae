#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "netlab/Lab.h"

namespace netlab {

// An address of the node on the 192.168.1.0 network besides 192.168.1.100, for as long as
// the object lives: room for more than one simulated controller on that network.
class ExtraNodeAddress {
 public:
  explicit ExtraNodeAddress(std::string address) : address_(std::move(address)) { Ip("replace"); }
  ~ExtraNodeAddress() { Ip("del"); }
  ExtraNodeAddress(const ExtraNodeAddress&) = delete;
  ExtraNodeAddress& operator=(const ExtraNodeAddress&) = delete;

 private:
  void Ip(const std::string& verb) const {
    const std::string command =
        std::string(NetlabScript()) + " node ip addr " + verb + " " + address_ + "/24 dev node-192";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  std::string address_;
};

}  // namespace netlab
