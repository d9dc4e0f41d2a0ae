#pragma once

#include <string>
#include <vector>

#include "session/ports/AdapterSource.h"

namespace testing_support {

// The PC's adapters as a test sets them; counts how often they were listed.
class FakeAdapters : public session::AdapterSource {
 public:
  std::vector<session::Adapter> adapters;
  int listings = 0;

  std::vector<session::Adapter> ListAdapters() override {
    ++listings;
    return adapters;
  }

  // Up, not loopback, mask 255.255.255.0.
  static session::Adapter Up(std::string address) {
    return session::Adapter{"eth", std::move(address), "255.255.255.0", true, false};
  }
};

}  // namespace testing_support
