#include <gtest/gtest.h>

#include "fleet/PatchSheet.h"

namespace {

using fleet::SheetKeyKind;

std::vector<std::string> Errors(std::string_view sheet) {
  const fleet::ReadSheetResult read = fleet::ReadPatchSheet(sheet);
  std::vector<std::string> errors;
  for (const fleet::SheetError& error : read.errors)
    errors.push_back(fleet::SheetErrorText(error).chinese());
  if (!errors.empty()) {
    EXPECT_TRUE(read.rows.empty());
  }
  return errors;
}

// Three boxes as a spreadsheet exports them (semicolons, its byte order mark, the columns
// in its own order and case): one of the maker's controllers with every setting, another
// maker's node by MAC with Port-Addresses written out, and one by address with most cells
// empty, which leave those settings alone.
constexpr std::string_view kCsvSheet =
    "\xEF\xBB\xBF"
    "Serial;MAC;address;short_name;long_name;ip;mask;net;subnet;in1;out1;out2;out4;mode;chip;"
    "refresh;dhcp;spi_data;spi_clock;break_time;break_delay;dmx_refresh\r\n"
    "SN:12345;;;舞台左;Stage left pixels;192.168.1.101;255.255.255.0;1;2;3;4;5;6;1;4;44;yes;"
    "0;4;40;5;40\r\n"
    ";00-1A-2B-3C-4D-5E;;Truss 2;;;;;;;1:2:5;1:2:6;;;;;;;;;;\r\n"
    ";;10.0.0.7;;;;;;;;;;;;;;;;;;;\r\n";

constexpr std::string_view kJsonSheet = R"([
  {"serial": "12345", "short_name": "舞台左", "long_name": "Stage left pixels",
   "ip": "192.168.1.101", "mask": "255.255.255.0", "net": 1, "subnet": 2, "in1": 3,
   "out1": 4, "out2": "5", "out4": 6, "mode": 1, "chip": 4, "refresh": 44, "dhcp": true,
   "spi_data": 0, "spi_clock": 4, "break_time": 40, "break_delay": 5, "dmx_refresh": 40},
  {"mac": "00:1a:2b:3c:4d:5e", "short_name": "Truss 2", "out1": "1:2:5", "out2": "1:2:6",
   "long_name": null},
  {"address": "10.0.0.7", "ip": ""}
])";

void ExpectTheRig(const fleet::ReadSheetResult& read, const std::vector<int>& rows) {
  ASSERT_TRUE(read.errors.empty()) << fleet::SheetErrorText(read.errors.front()).chinese();
  ASSERT_EQ(read.rows.size(), 3u);
  EXPECT_EQ(read.rows[0].row, rows[0]);
  EXPECT_EQ(read.rows[2].row, rows[2]);

  EXPECT_EQ(read.rows[0].key, (fleet::SheetKey{SheetKeyKind::Serial, "00012345"}));
  fleet::SheetSettings controller;
  controller.shortName = "舞台左";
  controller.longName = "Stage left pixels";
  controller.ip = artnet::Ipv4(192, 168, 1, 101);
  controller.mask = artnet::Ipv4(255, 255, 255, 0);
  controller.net = 1;
  controller.subNet = 2;
  controller.inPorts[0] = 3;
  controller.outPorts = {4, 5, std::nullopt, 6};
  controller.workMode = 1;
  controller.pixelIc = 4;
  controller.refreshHz = 44;
  controller.dhcp = true;
  controller.spiData = 0;
  controller.spiClock = 4;
  controller.breakTime = 40;
  controller.breakDelay = 5;
  controller.dmxRefreshHz = 40;
  EXPECT_EQ(read.rows[0].settings, controller);

  EXPECT_EQ(read.rows[1].key, (fleet::SheetKey{SheetKeyKind::Mac, "00:1a:2b:3c:4d:5e"}));
  fleet::SheetSettings node;
  node.shortName = "Truss 2";
  node.net = 1;
  node.subNet = 2;
  node.outPorts = {5, 6, std::nullopt, std::nullopt};
  EXPECT_EQ(read.rows[1].settings, node);

  EXPECT_EQ(read.rows[2].key, (fleet::SheetKey{SheetKeyKind::Address, "10.0.0.7"}));
  EXPECT_EQ(read.rows[2].settings, fleet::SheetSettings{});
}

TEST(PatchSheet, ACsvSheetFromASpreadsheetIsRead) {
  ExpectTheRig(fleet::ReadPatchSheet(kCsvSheet), {2, 3, 4});
}

TEST(PatchSheet, AJsonSheetIsReadTheSameWay) {
  ExpectTheRig(fleet::ReadPatchSheet(kJsonSheet), {1, 2, 3});
}

// Every fault of a sheet is found, each told with its row and column, and the sheet is
// refused whole.
TEST(PatchSheet, EveryFaultIsToldWithItsRowAndColumn) {
  const struct {
    const char* name;
    std::string_view sheet;
    std::vector<std::string> errors;
  } kCases[] = {
      {"an unknown column, and one twice",
       "serial,colour,ip,IP\n1,red,,\n",
       {"第 1 行“colour”列：没有“colour”这一列：列名可以是 serial、mac、address、short_name、"
        "long_name、ip、mask、net、subnet、in1-in4、out1-out4、mode、chip、refresh、dhcp、"
        "spi_data、spi_clock、break_time、break_delay、dmx_refresh",
        "第 1 行“IP”列：“IP”列出现了两次"}},
      {"no box, two boxes",
       "serial,mac,net\n,,1\n1,00:1a:2b:3c:4d:5e,1\n",
       {"第 2 行：没有指明是哪台设备：请填 serial（本厂控制器的序列号），或 "
        "mac、address（其他厂家的节点）",
        "第 3 行：serial、mac、address 只能填其中一个"}},
      {"keys that are not",
       "serial,mac,address\nSN:123456789,,\n,00:1a:2b:3c:4d,\n,,10.0.0\n",
       {"第 2 行“serial”列：“SN:123456789”不是序列号：应为最多8位数字，如 12345 或 SN:12345",
        "第 3 行“mac”列：“00:1a:2b:3c:4d”不是MAC地址：应为 00:1a:2b:3c:4d:5e 这样的六组十六进制数",
        "第 4 行“address”列：当前IP地址应为“192.168.1.100”这样的四段地址"}},
      {"values out of range",
       "serial,net,subnet,in2,out3,chip,refresh,mode\n1,128,16,16,x,99,50,6\n",
       {"第 2 行“net”列：Net为 128，超出范围 0--127",
        "第 2 行“subnet”列：Sub-Net为 16，超出范围 0--15",
        "第 2 行“in2”列：输入端口为 16，超出范围 0--15", "第 2 行“out3”列：输出端口应为整数",
        "第 2 行“mode”列：工作模式为 6，超出范围 0--5",
        "第 2 行“chip”列：像素芯片为 99，不是芯片列表中的代码",
        "第 2 行“refresh”列：刷新率为 50，刷新率只能是 "
        "44、43、42、41、40、35、33、30、25、20、15"}},
      {"a Port-Address on another Sub-Net",
       "mac,subnet,out1,out2\n00:1a:2b:3c:4d:5e,2,1:3:5,1:2:x\n",
       {"第 2 行“out1”列：输出端口为 1:3:5，与这一行的 Net/Sub-Net（1/2）不一致："
        "一台设备的端口共用 Net 和 Sub-Net",
        "第 2 行“out2”列：输出端口为 1:2:x，应为0到15，或 Net:Sub:Uni（如 1:2:5）"}},
      {"names",
       "serial,short_name,long_name\n1,一二三四五六七八九十,\"a\nb\"\n",
       {"第 2 行“short_name”列：短名称为 20 个字节(GBK)，最多 18 个",
        "第 2 行“long_name”列：长名称含有控制字符（如换行），名称中不能有"}},
      {"another maker's node",
       "mac,short_name,chip,ip,mask\n00:1a:2b:3c:4d:5e,舞台,4,10.255.255.255,255.0.0.0\n",
       {"第 2 行“chip”列：像素芯片只能用于本厂的控制器（按 serial 指明的行）",
        "第 2 行“short_name”列：其他厂家节点的名称只能用英文字母、数字和符号(ASCII)",
        "第 2 行“ip”列：IP地址或子网掩码无效，或该地址不能用于主机"}},
      {"an address without a mask, a mask the address cannot have",
       "serial,ip,mask\n1,192.168.1.9,\n2,2.0.0.9,255.255.255.0\n",
       {"第 2 行“mask”列：有“ip”（IP地址）却缺少“mask”（子网掩码），两者须同时给出",
        "第 3 行“mask”列：子网掩码为 255.255.255.0，地址 2.0.0.9 的掩码只能是 "
        "255.0.0.0"}},
      {"one box twice, one address twice",
       "serial,mac,ip,mask\n12345,,10.0.0.9,255.0.0.0\nSN:12345,,,\n,00:1a:2b:3c:4d:5e,10.0.0.9,"
       "255.0.0.0\n",
       {"第 3 行：设备 00012345 在第 2 行已经出现：一台设备只能有一行",
        "第 4 行“ip”列：IP地址 10.0.0.9 与第 2 行相同：两台设备不能用同一个地址"}},
      {"part of the settings no controller reports",
       "serial,dhcp,spi_data,spi_clock\n1,yes,3,4\n",
       {"第 2 行“break_time”列：有“spi_data”（SPI端口DAT1）却缺少break_time、break_delay、"
        "dmx_refresh：控制器不报告SPI输出顺序、DMX时序和DHCP，这六项须一起给出，如设置文件中一样"}},
      {"a quote that never ends",
       "serial,short_name\n1,\"Stage\n",
       {"第 2 行：从这一行开始的引号没有结束"}},
      {"nothing", "", {"设置表是空的"}},
      {"JSON that is not an array of objects",
       "[1, {\"serial\": [1]}]",
       {"第 1 行：这一项应为一个 { } 对象",
        "第 2 行“serial”列：“serial”应为文字、整数或 true/false",
        "第 2 行：没有指明是哪台设备：请填 serial（本厂控制器的序列号），或 "
        "mac、address（其他厂家的节点）"}},
      {"JSON that does not parse",
       "[{\"serial\": 1,}",
       {"JSON设置表应为一个 [ ] 数组，每台设备一个 { } 对象"}},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(Errors(testCase.sheet), testCase.errors);
  }
}

}  // namespace
