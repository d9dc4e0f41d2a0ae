#include "watch/NetworkDoctor.h"

#include <algorithm>

#include "artnet/Ipv4.h"
#include "text/ControlEscapes.h"
#include "watch/Texts.h"

namespace watch {
namespace {

// The address a PC is usually given on a controller's network: host 88, as in the
// maker's examples (192.168.1.88, 2.0.0.88), or 89 when the controller has 88 itself.
using artnet::Ipv4;

constexpr std::uint8_t kUsualPcHost = 88;
constexpr Ipv4 kLinkLocalNetwork{169, 254, 0, 0};
constexpr Ipv4 kLinkLocalMask{255, 255, 0, 0};
constexpr std::size_t kMostAddressesNamed = 4;

// The addresses the maker's controllers leave the factory with, and the address the
// guidance text gives the PC for each: most models at 192.168.1.100/24, the Q-330 at
// 2.0.0.100/8.
struct FactoryNetwork {
  const char* controller;
  const char* pc;
  const char* mask;
};
constexpr FactoryNetwork kFactoryNetworks[]{{"192.168.1.100", "192.168.1.88", "255.255.255.0"},
                                            {"2.0.0.100", "2.0.0.88", "255.0.0.0"}};

struct Usable {
  const session::Adapter* adapter;
  Ipv4 address;
  Ipv4 mask;

  bool holds(Ipv4 other) const { return artnet::SameNetwork(address, other, mask); }
};

std::vector<Usable> UsableAdapters(const std::vector<session::Adapter>& adapters) {
  std::vector<Usable> usable;
  for (const session::Adapter& adapter : adapters) {
    const auto address = Ipv4::Parse(adapter.address);
    const auto mask = Ipv4::Parse(adapter.mask);
    if (adapter.up && !adapter.loopback && address && mask)
      usable.push_back({&adapter, *address, *mask});
  }
  return usable;
}

Ipv4 SuggestedPcAddress(Ipv4 controller) {
  const std::uint8_t host = controller[3] == kUsualPcHost ? kUsualPcHost + 1 : kUsualPcHost;
  return {controller[0], controller[1], controller[2], host};
}

class Doctor {
 public:
  explicit Doctor(const NetworkFacts& facts)
      : facts_(facts), usable_(UsableAdapters(facts.adapters)) {
    for (const Usable& adapter : usable_)
      if (adapter.adapter->address == facts.chosenAdapter) chosen_ = &adapter;
  }

  std::vector<Finding> findings() {
    if (usable_.empty())
      add(text::Phrase(texts::kNoAdapter), text::Phrase(texts::kNoAdapterAction));
    if (!facts_.bind.bound) portHeld();
    if (chosen_) {
      controllerPlaces();
      if (facts_.silent && facts_.controllers.empty()) silence();
      chosenAddress();
    }
    severalControllers();
    receiveBuffer();
    if (findings_.size() > kMostFindings) findings_.resize(kMostFindings);
    return findings_;
  }

 private:
  void add(text::Phrase cause, text::Phrase action) {
    Finding finding{std::move(cause), std::move(action)};
    if (std::find(findings_.begin(), findings_.end(), finding) == findings_.end())
      findings_.push_back(std::move(finding));
  }

  const Usable* adapterHolding(Ipv4 address) const {
    for (const Usable& adapter : usable_)
      if (adapter.holds(address)) return &adapter;
    return nullptr;
  }

  void portHeld() {
    text::Phrase cause = text::Phrase(texts::kPortHeld);
    if (!facts_.bind.holder.empty())
      cause += " (" + text::WithControlsEscaped(facts_.bind.holder) + ")";
    add(std::move(cause), text::Phrase(texts::kPortHeldAction));
  }

  // Where the controllers answered from, against the chosen adapter. One controller off
  // the network is enough to say what to do; the others most likely share its network.
  void controllerPlaces() {
    bool offNetworkSaid = false;
    for (const HeardController& heard : facts_.controllers) {
      const auto address = Ipv4::Parse(heard.identity.address);
      if (!address) continue;
      if (!chosen_->holds(*address)) {
        if (!offNetworkSaid) offNetwork(heard.identity.address, *address);
        offNetworkSaid = true;
      } else if (!heard.arrivalInterface.empty() &&
                 heard.arrivalInterface != chosen_->adapter->name) {
        otherAdapter(heard, *address);
      }
    }
  }

  void offNetwork(const std::string& controllerText, Ipv4 controller) {
    text::Phrase cause =
        text::Phrase(texts::kOffNetwork).arg(controllerText).arg(facts_.chosenAdapter);
    if (const Usable* other = adapterHolding(controller)) {
      add(std::move(cause), text::Phrase(texts::kPickAdapter).arg(other->adapter->address));
      return;
    }
    const Ipv4 mask = artnet::UsualMask(controller);
    add(std::move(cause), text::Phrase(texts::kSetPcAddress)
                              .arg(SuggestedPcAddress(controller).text())
                              .arg(mask.text())
                              .arg(facts_.chosenAdapter));
  }

  void otherAdapter(const HeardController& heard, Ipv4 controller) {
    const Usable* arrival = nullptr;
    for (const Usable& adapter : usable_) {
      if (adapter.adapter->name != heard.arrivalInterface) continue;
      if (!arrival || adapter.holds(controller)) arrival = &adapter;
    }
    if (!arrival || arrival == chosen_) return;
    add(text::Phrase(texts::kOtherAdapter)
            .arg(heard.identity.address)
            .arg(arrival->adapter->address)
            .arg(heard.arrivalInterface)
            .arg(facts_.chosenAdapter),
        text::Phrase(texts::kPickAdapter).arg(arrival->adapter->address));
  }

  // Nothing answers on the chosen adapter. The likeliest cause is a controller at the
  // factory address of another network: one of the PC's adapters may be on it already,
  // else the PC needs the address the guidance text gives for it.
  void silence() {
    text::Phrase cause = text::Phrase(texts::kSilent).arg(facts_.chosenAdapter);
    const FactoryNetwork* elsewhere = nullptr;
    for (const FactoryNetwork& factory : kFactoryNetworks) {
      const Ipv4 controller = *Ipv4::Parse(factory.controller);
      if (chosen_->holds(controller)) continue;
      if (const Usable* other = adapterHolding(controller)) {
        add(std::move(cause), text::Phrase(texts::kSilentPickAdapter)
                                  .arg(factory.controller)
                                  .arg(other->adapter->address));
        return;
      }
      if (!elsewhere) elsewhere = &factory;
    }
    if (elsewhere)
      add(std::move(cause), text::Phrase(texts::kSilentSetPc)
                                .arg(elsewhere->controller)
                                .arg(elsewhere->pc)
                                .arg(elsewhere->mask));
  }

  void chosenAddress() {
    if (artnet::SameNetwork(chosen_->address, kLinkLocalNetwork, kLinkLocalMask)) {
      add(text::Phrase(texts::kLinkLocal).arg(facts_.chosenAdapter),
          text::Phrase(texts::kFixedAddressAction));
      return;
    }
    const bool controllerOnIt =
        std::any_of(facts_.controllers.begin(), facts_.controllers.end(), [&](const auto& heard) {
          const auto address = Ipv4::Parse(heard.identity.address);
          return address && chosen_->holds(*address);
        });
    if (chosen_->adapter->dynamic && !controllerOnIt)
      add(text::Phrase(texts::kDynamic).arg(facts_.chosenAdapter),
          text::Phrase(texts::kFixedAddressAction));
  }

  void severalControllers() {
    if (facts_.controllers.size() < 2) return;
    std::string addresses;
    for (std::size_t i = 0; i < facts_.controllers.size() && i < kMostAddressesNamed; ++i) {
      if (i > 0) addresses += ", ";
      addresses += facts_.controllers[i].identity.address;
    }
    if (facts_.controllers.size() > kMostAddressesNamed) addresses += ", …";
    add(text::Phrase(texts::kSeveral).arg(std::to_string(facts_.controllers.size())).arg(addresses),
        text::Phrase(texts::kSeveralAction));
  }

  void receiveBuffer() {
    if (!facts_.receiveBufferBytes || *facts_.receiveBufferBytes >= kBusyNetworkReceiveBuffer)
      return;
    add(text::Phrase(texts::kSmallBuffer).arg(std::to_string(*facts_.receiveBufferBytes / 1024)),
        text::Phrase(texts::kSmallBufferAction));
  }

  const NetworkFacts& facts_;
  std::vector<Usable> usable_;
  const Usable* chosen_ = nullptr;
  std::vector<Finding> findings_;
};

}  // namespace

text::Phrase Finding::text() const {
  return cause + texts::kCauseActionSeparator + action;
}

std::vector<Finding> Diagnose(const NetworkFacts& facts) {
  return Doctor(facts).findings();
}

}  // namespace watch
