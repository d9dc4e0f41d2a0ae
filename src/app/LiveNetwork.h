#pragma once

#include "app/ProgramNetwork.h"
#include "net/LocalAdapters.h"
#include "net/NMUDP.h"

namespace app {

// The PC's own network: the UDP endpoint on port 6454 and the system's adapter list.
class LiveNetwork final : public ProgramNetwork {
 public:
  // Throws the endpoint's error when the system gives no socket at all.
  LiveNetwork() = default;

  session::DatagramPort& port() override { return NMUDP1_; }
  session::AdapterSource& adapters() override { return adapters_; }
  void setReceiver(Receiver receiver) override;
  text::Phrase titleNote() const override { return {}; }
  std::string arrivalInterface() const override { return NMUDP1_.ArrivalInterface(); }
  artnet::Ipv4 arrivalAddress() const override { return NMUDP1_.ArrivalAddress(); }
  std::optional<int> receiveBufferBytes() const override;

 private:
  net::NMUDP NMUDP1_;
  net::LocalAdapters adapters_;
};

}  // namespace app
