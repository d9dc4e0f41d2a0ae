#include "session/ListContents.h"

#include "text/ListItemText.h"

namespace session {
namespace {

std::vector<std::string> Numbered(int first, int last, std::string (*itemText)(int)) {
  std::vector<std::string> items;
  for (int value = first; value <= last; ++value)
    items.push_back(itemText(value));
  return items;
}

std::string Decimal(int value) {
  return std::to_string(value);
}

}  // namespace

std::vector<std::string> PortAddressItems() {
  return Numbered(0, 15, text::ParenItemText);
}

std::vector<std::string> NetAddressItems() {
  return Numbered(0, 127, text::BracketItemText);
}

std::vector<std::string> WorkStyleItems() {
  return {"1_Node 节点模式",      "2_Server服务器模式",      "3_Node与Server同时工作-单口专用",
          "4_Node&RS485单口专用", "5_订制专用1--非专用勿设", "6_订制专用2--非专用勿设"};
}

std::vector<std::string> SpiIcItems() {
  return {"选择SPI口信号;出厂WS2812 Hig speed",
          "1_WS2801  双数据线灯带",
          "2_P9813   双数据线灯带",
          "3_WS2812/13_2倍速率340点-点少速高-极少用",
          "4_WS2812/13/15/18_1360高速",
          "5_WS2811_1903_16703_1360低速",
          "6_GS8206_1360 H(V4.301以上版本)",
          "7_TM1814_WRGB(V4.36以上版本)",
          "8_800Kb_Hig_RGBW(V4.362以上版本)",
          "9_400Kb_Low_RGBW(V4.362以上版本)",
          "10_预留订制-010专用(V4.37以上版本)",
          "11_预留订制-011专用(V4.37以上版本)",
          "BOX直连-专用(无需经电脑多盒子网线直连)"};
}

std::vector<std::string> RefreshRateItems() {
  return {"44", "43", "42", "41", "40", "35", "33", "30", "25", "20", "15"};
}

std::vector<std::string> SpiPortItems() {
  return Numbered(0, 255, text::ParenItemText);
}

std::vector<std::string> BreakTimeItems() {
  return Numbered(30, 120, Decimal);
}

std::vector<std::string> BreakDelayItems() {
  return Numbered(1, 20, Decimal);
}

}  // namespace session
