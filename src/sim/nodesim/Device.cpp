#include "sim/nodesim/Device.h"

#include "sim/DescribeText.h"

namespace nodesim {
namespace {

std::string ModeText(std::uint8_t workMode) {
  if (workMode == 0) return "node mode";
  if (workMode == 1) return "server mode";
  return "work mode " + std::to_string(workMode);
}

std::string ControllerSummary(const sim::Controller& controller) {
  const sim::ControllerOptions& options = controller.options();
  return "serial " + options.serial + ", " + ModeText(options.workMode) + ", " +
         std::to_string(options.ports) + " ports";
}

std::string NodeSummary(const sim::Node& node) {
  const sim::NodeOptions& options = node.options();
  const std::size_t ports = options.ports.size();
  const std::size_t replies = (ports + sim::kPortsPerReply - 1) / sim::kPortsPerReply;
  std::string text = "another maker's node \"" + options.shortName + "\", OEM " +
                     sim::describe::HexWord(options.oem) + ", " + std::to_string(ports) +
                     " ports from " + options.firstPort.text() + " (" +
                     std::to_string(options.firstPort.value()) + ") in " + std::to_string(replies) +
                     (replies == 1 ? " reply" : " replies");
  if (options.artNet3) text += ", replies by broadcast";
  if (options.replyEvery.count() > 0) {
    text += ", unasked every " + std::to_string(options.replyEvery.count()) + " ms";
  }
  if (!options.ipProgrammable) text += ", no ArtIpProg";
  return text;
}

}  // namespace

std::vector<sim::Outgoing> Device::receive(std::span<const std::uint8_t> datagram,
                                           const artnet::Ipv4& fromIp, sim::TimePoint now) {
  return std::visit([&](auto& box) { return box.receive(datagram, fromIp, now); }, box_);
}

std::vector<sim::Outgoing> Device::advance(sim::TimePoint now) {
  return std::visit([&](auto& box) { return box.advance(now); }, box_);
}

std::optional<sim::TimePoint> Device::nextWake() const {
  return std::visit([](const auto& box) { return box.nextWake(); }, box_);
}

bool Device::restarting(sim::TimePoint now) const {
  const auto* controller = std::get_if<sim::Controller>(&box_);
  return controller != nullptr && controller->restarting(now);
}

std::chrono::milliseconds Device::restartTime() const {
  const auto* controller = std::get_if<sim::Controller>(&box_);
  return controller != nullptr ? controller->options().restartTime : std::chrono::milliseconds{0};
}

artnet::Ipv4 Device::ip() const {
  return std::visit([](const auto& box) { return box.state().ip; }, box_);
}

artnet::Ipv4 Device::mask() const {
  return std::visit([](const auto& box) { return box.state().mask; }, box_);
}

const char* Device::kind() const {
  return std::holds_alternative<sim::Controller>(box_) ? "controller" : "node";
}

std::string Device::summary() const {
  if (const auto* controller = std::get_if<sim::Controller>(&box_)) {
    return ControllerSummary(*controller);
  }
  return NodeSummary(std::get<sim::Node>(box_));
}

}  // namespace nodesim
