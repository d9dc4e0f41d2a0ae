/*
 * Checks Diagnose against a table of network situations. Each DoctorCase row holds the facts about
 * the PC's adapters, the chosen address, the controllers heard, the outcome of binding the port
 * and the receive buffer size, along with the Chinese texts of the findings expected, in order.
 * One parameterised test compares those texts exactly. A second runs every row again through a
 * translator that blanks out any Chinese, to prove each piece of a finding's text passes through
 * translation. The helper builders and constants keep the rows short by filling in the fields most
 * rows share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "watch/NetworkDoctor.h"

namespace watch {
namespace {

// Builds an adapter whose fourth field is true and fifth false, the kind that raises no finding in
// AllWell; only the last field varies, and the LeasedAddress rows set it to draw the DHCP finding.
session::Adapter Adapter(std::string name, std::string address, std::string mask,
                         bool dynamic = false) {
  return {std::move(name), std::move(address), std::move(mask), true, false, dynamic};
}

HeardController Heard(std::string address, std::string serial = "00012345",
                      std::string arrival = "") {
  // The inner braces build the controller from serial, address and model Q-330; the outer pair
  // adds the arrival, an adapter name that ReplyOnTheChosenAdapter (eth0, no finding) and
  // ReplyCameInOnAnotherAdapterOfTheSameNetwork (wlan0, finding) compare with the chosen adapter,
  // while an empty one, as in AllWell, draws nothing.
  return {{std::move(serial), std::move(address), "Q-330"}, std::move(arrival)};
}

const session::Adapter kPc192 = Adapter("eth0", "192.168.1.88", "255.255.255.0");
const session::Adapter kPc2 = Adapter("eth1", "2.0.0.88", "255.0.0.0");
// The loopback has its fifth field true; in NoAdapterUp it stands beside the only other adapter,
// whose fourth field is false, and the no-connected-adapter finding still comes, so it does not
// count.
const session::Adapter kLoopback{"lo", "127.0.0.1", "255.0.0.0", true, true};
// 16 MiB, large enough that no row using it draws the buffer finding; SmallReceiveBuffer's 425984
// bytes is 425984 / 1024 = 416 KB, the figure its finding quotes.
constexpr int kAmpleBuffer = 16 * 1024 * 1024;

// One table row: the label for the test name, the facts handed to Diagnose, and the expected
// findings' Chinese texts in the order Diagnose returns them.
struct DoctorCase {
  const char* name;
  NetworkFacts facts;
  std::vector<std::string> findings;
};

class NetworkDoctorTest : public testing::TestWithParam<DoctorCase> {};

// Findings are compared as an ordered list, so this checks both which findings appear and that the
// most pressing one comes first.
TEST_P(NetworkDoctorTest, FindsWhatIsWrongAndSaysWhatToDo) {
  std::vector<std::string> texts;
  for (const Finding& finding : Diagnose(GetParam().facts))
    texts.push_back(finding.text().chinese());
  EXPECT_EQ(texts, GetParam().findings);
}

bool HasHan(const std::string& utf8) {
  // The CJK block's characters all start with a byte from 0xE4 to 0xE9 in UTF-8.
  return std::any_of(utf8.begin(), utf8.end(), [](char c) {
    // char may be signed, so without the cast the lead bytes would be negative and never fall in
    // the range.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE4 && byte <= 0xE9;
  });
}

// Put into words by a translation, no piece of a finding is left in the program's Chinese
// beside translated ones.
TEST_P(NetworkDoctorTest, EveryPieceOfAFindingIsTranslated) {
  // Any text holding Han characters becomes "[en]" and other text passes unchanged, so Chinese
  // left in the result can only come from a piece that never went through the translator;
  // addresses and names in ASCII stay as they are.
  const text::Translator translate = [](const text::Source& source) {
    return HasHan(std::string(source.text)) ? std::string("[en]") : std::string(source.text);
  };
  // The finding is streamed on failure so the message shows which text still holds Chinese.
  for (const Finding& finding : Diagnose(GetParam().facts))
    EXPECT_FALSE(HasHan(finding.text().in(translate))) << finding.text();
}

INSTANTIATE_TEST_SUITE_P(
    Findings, NetworkDoctorTest,
    testing::Values(
        DoctorCase{
            "AllWell",
            {{kLoopback, kPc192, kPc2}, "192.168.1.88", {Heard("192.168.1.100")}, {}, kAmpleBuffer},
            {}},
        DoctorCase{"NoAdapterUp",
                   {{kLoopback, {"eth0", "192.168.1.88", "255.255.255.0", false, false, false}},
                    "",
                    {},
                    {},
                    kAmpleBuffer},
                   {"没有已连接的网卡：请插好网线并启用网卡，稍候本软件会自动找到它"}},
        DoctorCase{
            "PortHeldByANamedProgram",
            {{kPc192}, "192.168.1.88", {}, {false, "qlcplus (PID 4242)"}, kAmpleBuffer},
            {"UDP端口6454被其他程序占用 (qlcplus (PID 4242))：请关闭该程序，再重新启动本软件"}},
        DoctorCase{"PortHeldByAnUnknownProgram",
                   {{kPc192}, "192.168.1.88", {}, {false, ""}, kAmpleBuffer},
                   {"UDP端口6454被其他程序占用：请关闭该程序，再重新启动本软件"}},
        // A Q-330 at its factory address, the PC only on 192.168.1.x.
        // Nothing answers: a controller may sit at the factory address of another network.
        DoctorCase{
            "SilentOn192WithoutA2Adapter",
            {{kPc192}, "192.168.1.88", {}, {}, kAmpleBuffer, true},
            {"所选网卡 192.168.1.88 上没有控制器回复：出厂IP为 2.0.0.100 的控制器请把网卡IP设为 "
             "2.0.0.88, 掩码 255.0.0.0"}},
        DoctorCase{"SilentOn192WithA2Adapter",
                   {{kPc192, kPc2}, "192.168.1.88", {}, {}, kAmpleBuffer, true},
                   {"所选网卡 192.168.1.88 上没有控制器回复：出厂IP为 2.0.0.100 "
                    "的控制器请在网卡列表中选择 "
                    "2.0.0.88"}},
        DoctorCase{
            "SilentOnAnotherNetwork",
            {{Adapter("eth0", "10.1.2.3", "255.255.0.0")}, "10.1.2.3", {}, {}, kAmpleBuffer, true},
            {"所选网卡 10.1.2.3 上没有控制器回复：出厂IP为 192.168.1.100 的控制器请把网卡IP设为 "
             "192.168.1.88, 掩码 255.255.255.0"}},
        DoctorCase{"ControllerOnANetworkNoAdapterHas",
                   {{kPc192}, "192.168.1.88", {Heard("2.0.0.100")}, {}, kAmpleBuffer},
                   {"控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段：请把网卡IP设为 2.0.0.88, "
                    "掩码 255.0.0.0；或用“更改目标IP”把控制器改到 192.168.1.88 的网段"}},
        DoctorCase{
            "ControllerAt88GetsThePc89",
            {{kPc2}, "2.0.0.88", {Heard("192.168.0.88")}, {}, kAmpleBuffer},
            {"控制器 192.168.0.88 不在所选网卡 2.0.0.88 的网段：请把网卡IP设为 192.168.0.89, "
             "掩码 255.255.255.0；或用“更改目标IP”把控制器改到 2.0.0.88 的网段"}},
        DoctorCase{
            "ControllerOnAnotherAdaptersNetwork",
            {{kPc192, kPc2}, "192.168.1.88", {Heard("2.0.0.100")}, {}, kAmpleBuffer},
            {"控制器 2.0.0.100 不在所选网卡 192.168.1.88 的网段：请在网卡列表中选择 2.0.0.88"}},
        DoctorCase{"ReplyCameInOnAnotherAdapterOfTheSameNetwork",
                   {{kPc192, Adapter("wlan0", "192.168.1.99", "255.255.255.0")},
                    "192.168.1.88",
                    {Heard("192.168.1.100", "00012345", "wlan0")},
                    {},
                    kAmpleBuffer},
                   {"控制器 192.168.1.100 的回复从网卡 192.168.1.99 (wlan0) 到达，不是所选的 "
                    "192.168.1.88：请在网卡列表中选择 192.168.1.99"}},
        DoctorCase{"ReplyOnTheChosenAdapter",
                   {{kPc192, kPc2},
                    "192.168.1.88",
                    {Heard("192.168.1.100", "00012345", "eth0")},
                    {},
                    kAmpleBuffer},
                   {}},
        DoctorCase{
            "LinkLocalAddress",
            {{Adapter("eth0", "169.254.7.9", "255.255.0.0")}, "169.254.7.9", {}, {}, kAmpleBuffer},
            {"所选网卡 169.254.7.9 "
             "是系统自动分配的临时地址，不是固定IP：直连控制器时请给网卡设固定IP，"
             "如 192.168.1.88, 掩码 255.255.255.0"}},
        DoctorCase{
            "LeasedAddressAndNoControllerOnIt",
            {{Adapter("eth0", "192.168.1.50", "255.255.255.0", true)},
             "192.168.1.50",
             {},
             {},
             kAmpleBuffer},
            {"所选网卡 192.168.1.50 的地址由DHCP分配，随时可能改变：直连控制器时请给网卡设固定IP，"
             "如 192.168.1.88, 掩码 255.255.255.0"}},
        DoctorCase{"LeasedAddressWithAControllerAnsweringOnIt",
                   {{Adapter("eth0", "192.168.1.50", "255.255.255.0", true)},
                    "192.168.1.50",
                    {Heard("192.168.1.100")},
                    {},
                    kAmpleBuffer},
                   {}},
        DoctorCase{
            "SeveralControllers",
            {{kPc192},
             "192.168.1.88",
             {Heard("192.168.1.100"), Heard("192.168.1.101", "00012346")},
             {},
             kAmpleBuffer},
            {"有 2 台控制器在回复 (192.168.1.100, 192.168.1.101)：发往广播地址的命令每台都会执行："
             "请一次只接一台，或勾选“手动指定IP操作”"}},
        DoctorCase{"SmallReceiveBuffer",
                   {{kPc192}, "192.168.1.88", {}, {}, 425984},
                   {"系统只给了 416 KB 接收缓冲区，繁忙的网络上会丢包：请以root运行 sysctl -w "
                    "net.core.rmem_max=8388608，再重新启动本软件"}},
        DoctorCase{"NoSocketNoBufferFinding", {{kPc192}, "192.168.1.88", {}, {}, std::nullopt}, {}},
        // Many things at once: the most pressing first, and no more than a few.
        DoctorCase{"EverythingWrongAtOnce",
                   {{Adapter("eth0", "169.254.7.9", "255.255.0.0")},
                    "169.254.7.9",
                    {Heard("2.0.0.100"), Heard("2.0.0.101", "00012346")},
                    {false, ""},
                    4096},
                   {"UDP端口6454被其他程序占用：请关闭该程序，再重新启动本软件",
                    "控制器 2.0.0.100 不在所选网卡 169.254.7.9 的网段：请把网卡IP设为 2.0.0.88, "
                    "掩码 255.0.0.0；或用“更改目标IP”把控制器改到 169.254.7.9 的网段",
                    "所选网卡 169.254.7.9 "
                    "是系统自动分配的临时地址，不是固定IP：直连控制器时请给网卡设固定IP，"
                    "如 192.168.1.88, 掩码 255.255.255.0",
                    "有 2 台控制器在回复 (2.0.0.100, 2.0.0.101)：发往广播地址的命令每台都会执行："
                    "请一次只接一台，或勾选“手动指定IP操作”"}}),
    [](const testing::TestParamInfo<DoctorCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace watch
