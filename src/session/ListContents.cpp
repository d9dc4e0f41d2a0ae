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

std::vector<text::Phrase> WorkStyleItems() {
  return {TRANSLATABLE("session", "1_Node 节点模式"),
          TRANSLATABLE("session", "2_Server服务器模式"),
          TRANSLATABLE("session", "3_Node与Server同时工作-单口专用"),
          TRANSLATABLE("session", "4_Node&RS485单口专用"),
          TRANSLATABLE("session", "5_订制专用1--非专用勿设"),
          TRANSLATABLE("session", "6_订制专用2--非专用勿设")};
}

std::vector<text::Phrase> SpiIcItems() {
  return {TRANSLATABLE("session", "选择SPI口信号;出厂WS2812 Hig speed"),
          TRANSLATABLE("session", "1_WS2801  双数据线灯带"),
          TRANSLATABLE("session", "2_P9813   双数据线灯带"),
          TRANSLATABLE("session", "3_WS2812/13_2倍速率340点-点少速高-极少用"),
          TRANSLATABLE("session", "4_WS2812/13/15/18_1360高速"),
          TRANSLATABLE("session", "5_WS2811_1903_16703_1360低速"),
          TRANSLATABLE("session", "6_GS8206_1360 H(V4.301以上版本)"),
          TRANSLATABLE("session", "7_TM1814_WRGB(V4.36以上版本)"),
          TRANSLATABLE("session", "8_800Kb_Hig_RGBW(V4.362以上版本)"),
          TRANSLATABLE("session", "9_400Kb_Low_RGBW(V4.362以上版本)"),
          TRANSLATABLE("session", "10_预留订制-010专用(V4.37以上版本)"),
          TRANSLATABLE("session", "11_预留订制-011专用(V4.37以上版本)"),
          TRANSLATABLE("session", "BOX直连-专用(无需经电脑多盒子网线直连)")};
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
