// Arbitrary bytes into the settings-profile reader, under AddressSanitizer and
// UndefinedBehaviorSanitizer. A file the reader accepts is one the program must be able to
// use as it is:
//   - written again, it reads back as the same profile;
//   - cloned onto a controller as the controller list does it (the controller made the
//     manual target, then the window's own commands one at a time, each after the
//     controller answered the one before), every command goes out and the operator is told
//     nothing but that it was sent;
//   - the controller then holds the profile's settings, those no reply shows included, and
//     its web-page switch as it was.
// A fault is reported with the profile as the program writes it and what the operator was
// told.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fleet/Cloning.h"
#include "fleet/Profile.h"
#include "session/MainSession.h"
#include "session/Texts.h"
#include "sim/Controller.h"
#include "support/FakeAdapters.h"
#include "support/FakePort.h"
#include "support/FixedClock.h"
#include "support/RecordingOperator.h"
#include "watch/ControllerIdentity.h"
#include "watch/ControllerList.h"
#include "watch/ControllerTargeting.h"

namespace {

using fleet::Profile;
using testing_support::Message;

const artnet::Ipv4 kPc{192, 168, 1, 88};

[[noreturn]] void Fail(const char* promise, const Profile& profile,
                       const std::vector<Message>& told = {}) {
  std::fprintf(stderr, "A profile the reader accepted broke a promise: %s\n%s", promise,
               fleet::ProfileJson(profile).c_str());
  for (const Message& message : told)
    std::fprintf(stderr, "told: [%s] %s\n", message.caption.c_str(), message.text.c_str());
  std::abort();
}

// What the window says after it sent a command: the same for every command but the new
// address, which also reminds the operator of the adapter's address.
bool IsConfirmation(const Message& message) {
  const std::string ipSent = std::string(session::texts::kIpChangeSent) + "\n" +
                             std::string(session::texts::kChangeAdapterAddress);
  return message.caption == session::texts::kHint.text &&
         (message.text == session::texts::kCommandSent.text ||
          message.text == session::texts::kDhcpCommandSent.text || message.text == ipSent);
}

// A profile without what describes the box it was saved from.
Profile SettingsOf(Profile profile) {
  profile.serial.clear();
  profile.firmware.clear();
  profile.date.clear();
  return profile;
}

// The main window's session on fake ports, with a PC on 192.168.1.88/24 and 2.0.0.88/8, and
// a simulated controller in its factory state that gets every command the session sends.
class CloneRig {
 public:
  CloneRig() {
    adapters_.adapters = {testing_support::FakeAdapters::Up("192.168.1.88"),
                          testing_support::FakeAdapters::Up("2.0.0.88")};
    adapters_.adapters[1].mask = "255.0.0.0";
    session_.FormCreate();
    port_.sent.clear();
  }

  // The controller answers a poll: the session shows it, the controller list has its row.
  watch::ControllerRow answer() {
    const sim::Bytes reply = controller_.pollReply();
    const std::string from = (controller_.state().ip).text();
    session_.DispatchDatagram(static_cast<int>(reply.size()), from, 6454, reply);
    watch::ControllerRow row;
    row.identity = watch::IdentityOf(reply, from);
    std::copy(reply.begin(), reply.end(), row.reply.begin());
    return row;
  }

  // Clones `profile` as the program does, every check ending with the controller's answer.
  void clone(const Profile& profile) {
    const watch::ControllerRow row = answer();
    watch::TargetController(session_, row);
    fleet::Cloning run(profile, row.reply);
    run.sendNext(session_);
    deliver(profile);
    while (true) {
      now_ += controller_.options().restartTime;
      answer();
      if (!run.afterCheck(true)) break;
      run.sendNext(session_);
      deliver(profile);
    }
    if (person_.messages.size() != run.commands() ||
        !std::all_of(person_.messages.begin(), person_.messages.end(), IsConfirmation)) {
      Fail("the operator is told only that each command was sent", profile, person_.messages);
    }
    // The DHCP switch's command is asked for the controller's switches first.
    if (sent_ != run.commands() + (run.asksDhcpFirst() ? 1 : 0))
      Fail("each command sends one datagram", profile);
    if (!controller_.state().web) Fail("the web-page switch stays as it was", profile);
  }

  // What the controller holds now, as a profile; with an address, the mask it holds, which
  // no reply carries.
  Profile held(bool withIp, bool withUnreported) const {
    Profile now = SettingsOf(fleet::ProfileOf(controller_.pollReply(), withIp));
    const sim::ControllerState& state = controller_.state();
    if (withIp) now.mask = state.mask;
    if (withUnreported)
      now.unreported =
          fleet::UnreportedSettings{state.dhcp,      state.spiDat1,    state.spiClk1,
                                    state.breakTime, state.breakDelay, state.dmxRefreshHz};
    return now;
  }

 private:
  // Hands what the session sent to the controller, and its answers back to the session.
  void deliver(const Profile& profile) {
    const std::vector<testing_support::SentDatagram> sent = std::move(port_.sent);
    port_.sent.clear();
    for (const testing_support::SentDatagram& datagram : sent) {
      const std::string from = controller_.state().ip.text();
      if (datagram.host != from) Fail("every command goes to the chosen controller", profile);
      for (const sim::Outgoing& answer : controller_.receive(datagram.bytes, kPc, now_))
        session_.DispatchDatagram(static_cast<int>(answer.bytes.size()), from, 6454, answer.bytes);
      ++sent_;
    }
  }

  testing_support::FakePort port_;
  testing_support::FakeAdapters adapters_;
  testing_support::RecordingOperator person_;
  testing_support::FixedClock clock_;
  session::MainSession session_{port_, adapters_, person_, clock_};
  sim::Controller controller_{sim::ControllerOptions{}};
  sim::TimePoint now_{};
  std::size_t sent_ = 0;
};

// Whatever the bytes, the reader gives a profile or says why; it throws nothing.
fleet::ReadProfileResult Read(std::string_view file) {
  try {
    return fleet::ReadProfile(file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ReadProfile threw: %s\n", error.what());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.profile) return 0;
  const Profile& profile = *read.profile;

  const auto again = Read(fleet::ProfileJson(profile));
  if (!again.profile || *again.profile != profile)
    Fail("written again, it reads the same", profile);

  // The session holds every universe's levels: too large for the stack.
  const auto rig = std::make_unique<CloneRig>();
  rig->clone(profile);
  if (rig->held(profile.ip.has_value(), profile.unreported.has_value()) != SettingsOf(profile)) {
    Fail("the controller holds the profile's settings", profile);
  }
  return 0;
}
