// The names a screen reader gives the edits: the caption beside an edit without the room
// left in it for the edits and without its colon.
#include <gtest/gtest.h>

#include "ui/AccessibleNames.h"

namespace {

TEST(CaptionName, KeepsTheWordsOfTheCaptionOnly) {
  const struct {
    const char* caption;
    const char* name;
  } kCases[] = {
      {"IP 地 址 :        .         .         .", "IP 地 址"},
      {"子网掩码:          .           .            .", "子网掩码"},
      {"Enter IP:        .         .         .", "Enter IP"},
      {"刷新率:             (Hz)", "刷新率"},
      {"数据包计数：", "数据包计数"},
      {"DMX Input(输入口排序):", "DMX Input(输入口排序)"},
      {"Net Address:", "Net Address"},
      {"SPI (IC):", "SPI (IC)"},
      {"Port 1:", "Port 1"},
      {"DMX域", "DMX域"},
  };
  for (const auto& row : kCases)
    EXPECT_EQ(ui::CaptionName(QString::fromUtf8(row.caption)).toStdString(), row.name)
        << row.caption;
}

}  // namespace
