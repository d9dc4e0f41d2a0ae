#pragma once

#include <string_view>

#include "text/Phrase.h"

// The texts of the DMX test and monitoring, exactly as the operators know them, blanks
// included. Message captions are the session's.
namespace dmx::texts {

// The RGB test button.
inline constexpr text::Source kRgbTestStopped = TRANSLATABLE("dmx", "RGB变换测试");
inline constexpr text::Source kRgbTestRunning = TRANSLATABLE("dmx", "R-G-B测试中...");

// The fader console.
inline constexpr text::Source kRgbTestStillOn =
    TRANSLATABLE("dmx", "  RGB测试按钮已按下！请先关闭RGB测试模式！ ");
inline constexpr text::Source kNoGroupKeyYet = TRANSLATABLE("dmx", "---");
inline constexpr text::Source kAllGroups = TRANSLATABLE("dmx", "ALL");
inline constexpr text::Source kNoGroups = TRANSLATABLE("dmx", "--");

// The input monitor's grid.
inline constexpr text::Source kChannelRow = TRANSLATABLE("dmx", "CH");
inline constexpr text::Source kValueRow = TRANSLATABLE("dmx", "Val");

}  // namespace dmx::texts
