#pragma once

// OLA's daemon olad, an Art-Net stack written by others, on the lab's node side, with its
// command-line clients to patch its ports, send DMX into it and record what it holds.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace testing_support {

// What olad's Art-Net plugin is told in its ola-artnet.conf.
struct OlaArtNet {
  std::string shortName;
  std::string longName;
  int net = 0;
  int subNet = 0;
  // Left false, olad sends a universe only to the nodes whose ArtPollReply lists it as an
  // output, and to no one when none does.
  bool alwaysBroadcast = false;
};

// The direction of a port of olad's Art-Net device in OLA's own words: an input port takes
// ArtDmx from the network into its universe, an output port sends its universe as ArtDmx.
enum class OlaPort { Input, Output };

// Why olad cannot run in this lab, or nothing when it can: it is not installed, or the lab,
// made without root, has no user but root, under which olad refuses to run.
std::optional<std::string> WhyOladCannotRun();

// A folder of its own under /tmp, removed with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// olad in the node namespace at 192.168.1.100, with only its Art-Net plugin on, as the
// unprivileged user nobody, killed when the object goes (and when the test program dies).
class OlaDaemon {
 public:
  // Starts olad and waits until its Art-Net device is up. Throws std::runtime_error with
  // olad's log when it is not up within a few seconds.
  explicit OlaDaemon(const OlaArtNet& artNet);
  ~OlaDaemon();
  OlaDaemon(const OlaDaemon&) = delete;
  OlaDaemon& operator=(const OlaDaemon&) = delete;

  // Patches port `port` (0 to 3) of the Art-Net device, in `direction`, to OLA's universe
  // `universe`. Throws std::runtime_error when ola_patch fails.
  void patch(int port, OlaPort direction, int universe);
  // Sets OLA's universe `universe` to `levels`, channel 1 first, as a lighting program
  // would. Throws std::runtime_error when ola_set_dmx fails.
  void setDmx(int universe, std::span<const std::uint8_t> levels);

  // Takes in olad's log; a caller that waits elsewhere calls it now and then, so that the
  // log never fills its pipe and stalls olad.
  void drain() { olad_.read(std::chrono::milliseconds(0)); }
  const std::string& log() const { return olad_.errors(); }

 private:
  ScratchFolder config_;
  ChildProcess olad_;
};

// ola_recorder on the node side, recording every frame olad takes into some universes.
class OlaRecording {
 public:
  // Starts the recorder and waits until it records. Throws std::runtime_error when it does
  // not start.
  explicit OlaRecording(const std::vector<int>& universes);

  // The frames of each universe in the order olad passed them on, each as long as olad
  // holds it. Stops the recorder, which writes its file as it ends; throws
  // std::runtime_error when it does not.
  std::map<int, std::vector<std::vector<std::uint8_t>>> stop();

 private:
  ScratchFolder folder_;
  std::filesystem::path show_;
  ChildProcess recorder_;
};

}  // namespace testing_support
