// Profile files as an operator may bring them, and what loading one would change.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fleet/Profile.h"
#include "support/ControllerReply.h"

namespace {

using fleet::Change;
using fleet::Profile;
using fleet::ReadProfile;
using testing_support::ControllerReply;

// The fields of a good file as JSON texts, in the order the program writes them.
const std::vector<std::pair<std::string, std::string>> kGoodFields{
    {"format", R"("artnet-setup profile")"},
    {"version", "1"},
    {"shortName", R"("舞台左")"},
    {"longName", R"("二楼 舞台左侧 像素灯带")"},
    {"net", "5"},
    {"subNet", "3"},
    {"inPorts", "[4, 5, 6, 7]"},
    {"outPorts", "[8, 9, 10, 11]"},
    {"workMode", "2"},
    {"pixelIc", "101"},
    {"refreshHz", "35"},
    {"serial", R"("00012345")"},
};

// A field set to a JSON text, or removed (no text). A key the good file lacks is added.
struct Edit {
  std::string key;
  std::optional<std::string> value;
};

// A JSON text of `length` ASCII letters: as many GBK bytes.
std::string Latin(std::size_t length) {
  return std::string("\"").append(length, 'L').append("\"");
}

// The good file with `edits` made to it.
std::string File(const std::vector<Edit>& edits) {
  auto fields = kGoodFields;
  for (const Edit& edit : edits) {
    auto found = std::find_if(fields.begin(), fields.end(),
                              [&](const auto& field) { return field.first == edit.key; });
    if (found == fields.end()) found = fields.insert(fields.end(), {edit.key, ""});
    if (edit.value) {
      found->second = *edit.value;
    } else {
      fields.erase(found);
    }
  }
  std::string text = "{";
  for (const auto& [key, value] : fields) {
    if (text.size() > 1) text.append(", ");
    text.append("\"").append(key).append("\": ").append(value);
  }
  return text.append("}");
}

// The good file in the second format, which adds the settings no reply shows, with `edits`.
std::string SecondFormat(std::vector<Edit> edits = {}) {
  std::vector<Edit> all{{"version", "2"},      {"dhcp", "true"},     {"spiData", "1"},
                        {"spiClock", "255"},   {"breakTime", "120"}, {"breakDelay", "1"},
                        {"dmxRefreshHz", "15"}};
  all.insert(all.end(), edits.begin(), edits.end());
  return File(all);
}

// A file of the first format still loads: it has no unreported settings, and any it names
// are not its own and are left alone. The second format must have them all.
TEST(ProfileFileTest, BothFormatsLoadTheSecondWithTheUnreportedSettings) {
  const auto first = ReadProfile(File({{"dhcp", "true"}}));
  ASSERT_TRUE(first.profile) << first.error.message;
  EXPECT_FALSE(first.profile->unreported);

  const auto second = ReadProfile(SecondFormat());
  ASSERT_TRUE(second.profile) << second.error.message;
  EXPECT_EQ(second.profile->unreported, (fleet::UnreportedSettings{true, 1, 255, 120, 1, 15}));
  Profile firstWithThem = *first.profile;
  firstWithThem.unreported = second.profile->unreported;
  EXPECT_EQ(*second.profile, firstWithThem);
}

TEST(ProfileFileTest, TheGoodFileGivesItsSettings) {
  const auto read = ReadProfile(File({}));
  ASSERT_TRUE(read.profile) << read.error.message;
  const Profile expected{"舞台左",
                         "二楼 舞台左侧 像素灯带",
                         5,
                         3,
                         {4, 5, 6, 7},
                         {8, 9, 10, 11},
                         2,
                         0x65,
                         35,
                         std::nullopt,
                         std::nullopt,
                         "00012345",
                         "",
                         "",
                         std::nullopt};
  EXPECT_EQ(*read.profile, expected);
}

struct FileCase {
  const char* name;
  std::vector<Edit> edits;
};

TEST(ProfileFileTest, ValuesAtTheLimitsOfTheWindowAreTaken) {
  const std::vector<FileCase> cases{
      {"short name of 18 GBK bytes", {{"shortName", R"("一二三四五六七八九")"}}},
      {"long name of 64 GBK bytes", {{"longName", Latin(64)}}},
      {"highest Net, Sub-Net and port",
       {{"net", "127"}, {"subNet", "15"}, {"outPorts", "[0, 0, 0, 15]"}}},
      {"last work mode", {{"workMode", "5"}}},
      {"the list's prompt entry, factory chip", {{"pixelIc", "0"}}},
      {"last chip before the direct link", {{"pixelIc", "11"}}},
      {"slowest refresh", {{"refreshHz", "15"}}},
      {"address with its mask", {{"ip", R"("223.1.2.3")"}, {"mask", R"("255.255.255.0")"}}},
      {"no information about the controller", {{"serial", std::nullopt}}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadProfile(File(c.edits));
    EXPECT_TRUE(read.profile) << read.error.message;
  }
}

struct BadFile {
  const char* name;
  std::string text;
  std::string field;
  std::string message;
};

TEST(ProfileFileTest, AFileThatCannotBeSentIsRefusedWithItsFieldNamed) {
  const std::vector<BadFile> cases{
      {"not JSON", "舞台左", "", "配置文件不是有效的JSON：第 1 个字节处出错"},
      {"cut short", R"({"format": "artnet-setup profile", )", "",
       "配置文件不是有效的JSON：第 36 个字节处出错"},
      {"not an object", "[1, 2]", "", "配置文件的内容应为一个 { } 对象"},
      {"another format", File({{"format", R"("artnet-setup record")"}}), "format",
       "这不是控制器配置文件：“format”应为“artnet-setup profile”"},
      {"no format", File({{"format", std::nullopt}}), "format",
       "这不是控制器配置文件：“format”应为“artnet-setup profile”"},
      {"no version", File({{"version", std::nullopt}}), "version", "配置文件缺少版本号“version”"},
      {"version as text", File({{"version", R"("1")"}}), "version",
       "配置文件的版本号“version”应为整数"},
      {"unknown version", File({{"version", "3"}}), "version",
       "配置文件的版本 3 无法读取，本软件只能读取版本 1 和 2"},
      {"version 0", File({{"version", "0"}}), "version",
       "配置文件的版本 0 无法读取，本软件只能读取版本 1 和 2"},
      {"second format without its settings", File({{"version", "2"}}), "dhcp",
       "配置文件缺少“dhcp”（DHCP开关）"},
      {"DHCP as a number", SecondFormat({{"dhcp", "1"}}), "dhcp",
       "“dhcp”（DHCP开关）应为 true 或 false"},
      {"SPI output beyond the list", SecondFormat({{"spiClock", "256"}}), "spiClock",
       "“spiClock”（SPI端口CLK/DAT2）为 256，超出范围 0--255"},
      {"break time below the list", SecondFormat({{"breakTime", "29"}}), "breakTime",
       "“breakTime”（DMX Break时间(BreakT)）为 29，超出范围 30--120"},
      {"break delay above the list", SecondFormat({{"breakDelay", "21"}}), "breakDelay",
       "“breakDelay”（DMX MAB时间(BL)）为 21，超出范围 1--20"},
      {"DMX refresh not in the list", SecondFormat({{"dmxRefreshHz", "36"}}), "dmxRefreshHz",
       "“dmxRefreshHz”（DMX刷新率）为 36，刷新率只能是 44、43、42、41、40、35、33、30、25、20、15"},
      {"missing field", File({{"longName", std::nullopt}}), "longName",
       "配置文件缺少“longName”（长名称）"},
      {"number as text", File({{"net", R"("5")"}}), "net", "“net”（Net）应为整数"},
      {"number with a fraction", File({{"workMode", "1.5"}}), "workMode",
       "“workMode”（工作模式）应为整数"},
      {"name as number", File({{"shortName", "7"}}), "shortName", "“shortName”（短名称）应为文字"},
      {"three ports", File({{"inPorts", "[4, 5, 6]"}}), "inPorts",
       "“inPorts”（输入端口）应为4个整数的列表"},
      {"short name of ten characters, 20 GBK bytes",
       File({{"shortName", R"("舞台左侧像素灯带一号")"}}), "shortName",
       "“shortName”（短名称）为 20 个字节(GBK)，最多 18 个"},
      {"long name of 65 bytes", File({{"longName", Latin(65)}}), "longName",
       "“longName”（长名称）为 65 个字节(GBK)，最多 64 个"},
      {"name not in GBK", File({{"longName", R"("Stage 🎭")"}}), "longName",
       "“longName”（长名称）含有GBK无法表示的字符"},
      {"Net out of range", File({{"net", "128"}}), "net", "“net”（Net）为 128，超出范围 0--127"},
      {"Sub-Net out of range", File({{"subNet", "-1"}}), "subNet",
       "“subNet”（Sub-Net）为 -1，超出范围 0--15"},
      {"port out of range", File({{"outPorts", "[8, 9, 10, 16]"}}), "outPorts",
       "“outPorts”（输出端口4）为 16，超出范围 0--15"},
      {"work mode out of range", File({{"workMode", "6"}}), "workMode",
       "“workMode”（工作模式）为 6，超出范围 0--5"},
      {"chip code no entry sends", File({{"pixelIc", "12"}}), "pixelIc",
       "“pixelIc”（像素芯片）为 12，不是芯片列表中的代码"},
      {"refresh rate not in the list", File({{"refreshHz", "50"}}), "refreshHz",
       "“refreshHz”（刷新率）为 50，刷新率只能是 44、43、42、41、40、35、33、30、25、20、15"},
      {"ip without mask", File({{"ip", R"("2.0.0.50")"}}), "mask",
       "有“ip”（IP地址）却缺少“mask”（子网掩码），两者须同时给出"},
      {"mask without ip", File({{"mask", R"("255.0.0.0")"}}), "ip",
       "有“mask”（子网掩码）却缺少“ip”（IP地址），两者须同时给出"},
      {"ip of three octets", File({{"ip", R"("192.168.1")"}, {"mask", R"("255.255.255.0")"}}), "ip",
       "“ip”（IP地址）应为“192.168.1.100”这样的四段地址"},
      {"ip the address edit refuses", File({{"ip", R"("0.1.2.3")"}, {"mask", R"("255.0.0.0")"}}),
       "ip", "“ip”（IP地址）为 0.1.2.3，第一段应在 1--223 之间"},
      {"mask with a gap", File({{"ip", R"("192.168.1.100")"}, {"mask", R"("255.0.255.0")"}}),
       "mask", "“mask”（子网掩码）为 255.0.255.0，不是有效的子网掩码"},
      {"empty mask", File({{"ip", R"("192.168.1.100")"}, {"mask", R"("0.0.0.0")"}}), "mask",
       "“mask”（子网掩码）为 0.0.0.0，不是有效的子网掩码"},
      {"serial as number", File({{"serial", "12345"}}), "serial", "“serial”（序列号）应为文字"},
      // Numbers the parser cannot hold, named by their field where there is one.
      {"a number beyond any range", "1e999", "", "配置文件中有超出范围的数字"},
      {"Net beyond any range", R"({"format": "artnet-setup profile", "version": 1, "net": 1e400})",
       "net", "配置文件中“net”的数字超出范围"},
      {"a port beyond any range", File({{"inPorts", "[4, 5, 6, -1e400]"}}), "inPorts",
       "配置文件中“inPorts”的数字超出范围"},
      // What the commands would refuse is refused here, before anything is sent.
      {"short name with a zero", File({{"shortName", R"("Stage\u00007")"}}), "shortName",
       "“shortName”（短名称）含有控制字符（如换行），名称中不能有"},
      {"long name with a line feed", File({{"longName", R"("X\n2026-12-13 09:59:59")"}}),
       "longName", "“longName”（长名称）含有控制字符（如换行），名称中不能有"},
      {"short name beginning as the program's own", File({{"shortName", R"("ART-NET模拟器")"}}),
       "shortName",
       "“shortName”（短名称）以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别"},
      {"192 address with a mask the address command refuses",
       File({{"ip", R"("192.168.1.120")"}, {"mask", R"("255.255.0.0")"}}), "mask",
       "“mask”（子网掩码）为 255.255.0.0，地址 192.168.1.120 的掩码只能是 255.255.255.0"},
      {"2.x address with a mask the address command refuses",
       File({{"ip", R"("2.0.0.50")"}, {"mask", R"("255.255.0.0")"}}), "mask",
       "“mask”（子网掩码）为 255.255.0.0，地址 2.0.0.50 的掩码只能是 255.0.0.0"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadProfile(c.text);
    EXPECT_FALSE(read.profile);
    EXPECT_EQ(read.error.field, c.field);
    EXPECT_EQ(read.error.message, c.message);
  }
}

// A change as the question shows it, in Chinese.
struct ChangeText {
  std::string label;
  std::string now;
  std::string wanted;
  bool operator==(const ChangeText&) const = default;
};

std::vector<ChangeText> InChinese(const std::vector<Change>& changes) {
  std::vector<ChangeText> texts;
  for (const Change& change : changes)
    texts.push_back({change.label.chinese(), change.now.chinese(), change.wanted.chinese()});
  return texts;
}

struct ChangeCase {
  const char* name;
  void (*edit)(Profile&);
  std::vector<ChangeText> expected;
};

TEST(ProfileFileTest, ChangesListWhatLoadingWouldChangeOnTheController) {
  const auto reply = ControllerReply{}.bytes();
  const std::vector<ChangeCase> cases{
      {"the controller's own settings", [](Profile&) {}, {}},
      {"a name and a port",
       [](Profile& p) {
         p.shortName = "舞台左";
         p.outPorts[2] = 9;
       },
       {{"短名称", "“Q-340 Stage Left”", "“舞台左”"}, {"输出端口3", "2", "9"}}},
      {"work mode and chip, shown as the window's entries",
       [](Profile& p) {
         p.workMode = 1;
         p.pixelIc = 0x65;
       },
       {{"工作模式", "1_Node 节点模式", "2_Server服务器模式"},
        {"像素芯片", "4_WS2812/13/15/18_1360高速", "BOX直连-专用(无需经电脑多盒子网线直连)"}}},
      {"address and mask",
       [](Profile& p) {
         p.ip = {2, 0, 0, 50};
         p.mask = {255, 0, 0, 0};
       },
       {{"IP地址", "192.168.1.100", "2.0.0.50"},
        {"子网掩码", "255.255.255.0（按地址推定）", "255.0.0.0"}}},
      {"the settings no reply shows, always, what the controller holds being unknown",
       [](Profile& p) { p.unreported = fleet::UnreportedSettings{}; },
       {{"DAT1/CLK1排序", "未知（控制器不报告）", "0 / 4"},
        {"Break/MAB时间与DMX刷新率", "未知（控制器不报告）", "40 / 5 / 44Hz"},
        {"DHCP开关", "未知（控制器不报告）", "关"}}},
  };
  for (const bool withIp : {false, true}) {
    for (const ChangeCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (withIp ? ", saved with address" : ""));
      Profile profile = fleet::ProfileOf(reply, withIp);
      c.edit(profile);
      EXPECT_EQ(InChinese(fleet::ChangesFor(profile, reply)), c.expected);
    }
  }
}

}  // namespace
