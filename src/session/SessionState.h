#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace session {

// What the session knows of the link to a controller.
enum class LinkState : std::int32_t {
  NoTraffic = 0,    // nothing from a controller since the last reset
  CommandSent = 1,  // a command went out and nothing has come back since
  TrafficSeen = 2,  // a valid Art-Net datagram arrived since the last command or reset
};

// The main window's session variables. Texts are dotted addresses.
struct SessionState {
  // The sender of the last valid Art-Net datagram; the answer to a poll goes there.
  std::string targetIpText = "192.168.1.100";
  // The chosen adapter's network with host part 255, or the manual target address.
  std::string subnetTargetText = "192.168.001.255";
  std::string net2BroadcastText = "2.255.255.255";
  std::string net10BroadcastText = "10.255.255.255";
  // First octet of the chosen adapter: 2 and 10 send to those networks' broadcasts.
  std::uint8_t adapterSelector = 192;
  // The address the own ArtPollReply announces.
  std::array<std::uint8_t, 4> localAddress{192, 168, 1, 166};
  bool controllerIdentified = false;
  LinkState linkState = LinkState::NoTraffic;
  std::int32_t rxPacketCount = 0;  // 0 to 999999
  // The input monitor's counter: every valid Art-Net datagram, whether a controller is
  // identified or not (rxPacketCount counts only while one is), 0 to 999999.
  std::int32_t artNetReceived = 0;
  std::int32_t linkLossTicks = 0;
  std::int32_t pollTicks = 0;
  std::int32_t pollsSinceAdapterScan = 0;
  std::int32_t adapterCount = 0;
  std::int32_t savedAdapterCount = 0;
  std::int32_t savedAdapterIndex = 0;
};

}  // namespace session
