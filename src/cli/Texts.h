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

// apply and profile load.
inline constexpr text::Source kSheetRefused =
    TRANSLATABLE("cli", "设置表 %1 有错误，什么都没有发送：");
inline constexpr text::Source kPlanBox = TRANSLATABLE("cli", "%1：%2 项更改");
inline constexpr text::Source kPlanRefused = TRANSLATABLE("cli", "无法设置：%1");
inline constexpr text::Source kPlanUnmatched =
    TRANSLATABLE("cli", "设置表第 %1 行：没有找到这台设备");
inline constexpr text::Source kPlanUnlisted = TRANSLATABLE("cli", "不在设置表中：%1");
inline constexpr text::Source kDryRun =
    TRANSLATABLE("cli", "这只是预览（--dry-run）：什么都没有发送");
inline constexpr text::Source kStopping =
    TRANSLATABLE("cli", "收到中断：正在进行的核对结束后停止（再按一次Ctrl-C立即退出）");
inline constexpr text::Source kNotFinished = TRANSLATABLE("cli", "%1 秒内没有设置完，停止等待");
inline constexpr text::Source kNotAllDone = TRANSLATABLE("cli", "以下设备没有全部按表设置好：");
inline constexpr text::Source kFailedBox = TRANSLATABLE("cli", "%1：%2");

}  // namespace cli::texts
