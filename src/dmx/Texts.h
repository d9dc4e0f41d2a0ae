#pragma once

#include <string_view>

// The texts of the DMX test and monitoring, exactly as the operators know them, blanks
// included. Message captions are the session's.
namespace dmx::texts {

// The RGB test button.
inline constexpr std::string_view kRgbTestStopped = "RGB变换测试";
inline constexpr std::string_view kRgbTestRunning = "R-G-B测试中...";

// The fader console.
inline constexpr std::string_view kRgbTestStillOn = "  RGB测试按钮已按下！请先关闭RGB测试模式！ ";
inline constexpr std::string_view kNoGroupKeyYet = "---";
inline constexpr std::string_view kAllGroups = "ALL";
inline constexpr std::string_view kNoGroups = "--";

// The input monitor's grid.
inline constexpr std::string_view kChannelRow = "CH";
inline constexpr std::string_view kValueRow = "Val";

}  // namespace dmx::texts
