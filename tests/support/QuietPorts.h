#pragma once

#include <span>
#include <string>
#include <string_view>

#include "session/Operator.h"
#include "session/ports/DatagramPort.h"

namespace testing_support {

// An endpoint that binds and sends nothing and keeps nothing: for runs of millions of
// datagrams (benchmarks, fuzzing), where recording every send would only fill memory.
class NullPort final : public session::DatagramPort {
 public:
  session::BindOutcome setLocalPort(int) override { return {}; }
  void setRemoteHost(const std::string&) override {}
  void setRemotePort(int) override {}
  void SendDatagram(std::span<const std::uint8_t>, session::Traffic) override {}
};

class SilentOperator final : public session::Operator {
 public:
  void tell(const text::Phrase&, const text::Phrase&) override {}
};

}  // namespace testing_support
