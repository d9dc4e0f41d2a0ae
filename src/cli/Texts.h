#pragma once

#include "text/Phrase.h"

// The command line's own texts; the rest are the program's.
namespace cli::texts {

inline constexpr text::Source kNoSuchAdapter =
    TRANSLATABLE("cli", "本机没有地址为 %1 的网卡；本机的网卡：%2");
inline constexpr text::Source kNoAdapters = TRANSLATABLE("cli", "（没有）");
inline constexpr text::Source kPortNotHeld =
    TRANSLATABLE("cli", "没有占用UDP端口6454，收不到任何回复，无法查找");
inline constexpr text::Source kFailed = TRANSLATABLE("cli", "出错：%1");
inline constexpr text::Source kProfileGood = TRANSLATABLE("cli", "可以载入：%1");
inline constexpr text::Source kControllerNotFound = TRANSLATABLE("cli", "%2 秒内没有找到控制器 %1");
inline constexpr text::Source kNoUnreported =
    TRANSLATABLE("cli", "文件中没有DHCP开关、SPI端口排序和DMX时序：回复中没有它们，只有窗口中有");

}  // namespace cli::texts
