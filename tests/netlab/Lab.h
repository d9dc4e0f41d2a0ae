#pragma once

#include <sys/types.h>

// Test programs that use the network run inside the project's network lab (tools/netlab):
// a private network namespace "pc", in which the test program runs, joined by veth pairs
// to a second namespace "node" that stands for the controller. Nothing sent there can
// reach a real network. Use it like this:
//
//   - Link the program with `netlab_main` instead of gtest_main. Its main() calls
//     EnterLab(), creates a QCoreApplication and runs the tests. A program that needs a
//     QApplication (widgets) writes the same four lines with QApplication instead.
//   - Talk from the controller's side with a socket made in the node namespace:
//       netlab::UdpSocket node = netlab::InNode([] { return netlab::UdpSocket(6454); });
//     (Node.h, UdpSocket.h).
//
// Every test process makes a lab of its own, so tests may run in parallel, each with its
// own port 6454.
namespace netlab {

// The lab's addresses. The pc lists its adapters in this order: 192.168.1.88, 2.0.0.88,
// 10.0.0.5 (after 127.0.0.1).
inline constexpr char kPc192[] = "192.168.1.88";     // pc-192, /24
inline constexpr char kNode192[] = "192.168.1.100";  // node-192, /24
inline constexpr char kBroadcast192[] = "192.168.1.255";
inline constexpr char kPc2[] = "2.0.0.88";     // pc-2, /8
inline constexpr char kNode2[] = "2.0.0.100";  // node-2, /8
inline constexpr char kBroadcast2[] = "2.255.255.255";
inline constexpr char kPc10[] = "10.0.0.5";      // pc-10, /8
inline constexpr char kNode10[] = "10.0.0.100";  // node-10, /8
inline constexpr char kBroadcast10[] = "10.255.255.255";

// True when this process runs in the pc namespace of a lab: NETLAB=1 is set and the pc's
// three addresses are present.
bool InsideLab();

// The pid of the process that holds the node namespace (NETLAB_NODE_PID). Throws
// std::runtime_error outside a lab.
pid_t NodePid();

// Makes sure the program runs inside a lab. Returns at once when it already does, or when
// it was only asked to list its tests (--gtest_list_tests, so that test discovery needs no
// namespaces). Otherwise re-executes the program, with the same arguments, under
// `tools/netlab run` and does not return; the exit status is then the program's own in
// the lab. Exits with status 125 when the lab cannot be entered: a network test never
// falls back to the namespace it was started in.
void EnterLab(int argc, char** argv);

// The path of tools/netlab, for starting commands in the node namespace:
// `<NetlabScript()> node CMD...`.
const char* NetlabScript();

}  // namespace netlab
