#pragma once

#include <string_view>

// The texts of the settings profiles, in the tool's language. The labels of the settings
// are those of the operation record (watch/Texts.h), so that a setting has one name
// everywhere.
namespace fleet::texts {

// A field of the file as a message names it: its key in the file, then its label.
inline constexpr std::string_view kFieldNamed = "“%1”（%2）";

// Labels of the information about the controller a profile was saved from.
inline constexpr std::string_view kSerialLabel = "序列号";
inline constexpr std::string_view kFirmwareLabel = "固件版本";
inline constexpr std::string_view kDateLabel = "出厂时间";

// Labels of the settings no reply carries, as the main window's controls name them.
inline constexpr std::string_view kDhcpLabel = "DHCP开关";
inline constexpr std::string_view kSpiDataLabel = "SPI端口DAT1";
inline constexpr std::string_view kSpiClockLabel = "SPI端口CLK/DAT2";
inline constexpr std::string_view kBreakTimeLabel = "DMX Break时间(BreakT)";
inline constexpr std::string_view kBreakDelayLabel = "DMX MAB时间(BL)";
inline constexpr std::string_view kDmxRefreshLabel = "DMX刷新率";
// What the controller holds of them now, and the DHCP switch's two values.
inline constexpr std::string_view kNotReported = "未知（控制器不报告）";
inline constexpr std::string_view kSwitchOn = "开";
inline constexpr std::string_view kSwitchOff = "关";

// Why a file cannot be loaded.
inline constexpr std::string_view kNotJson = "配置文件不是有效的JSON：第 %1 个字节处出错";
inline constexpr std::string_view kNumberTooLarge = "配置文件中有超出范围的数字";
inline constexpr std::string_view kFieldNumberTooLarge = "配置文件中“%1”的数字超出范围";
inline constexpr std::string_view kUnreadable = "配置文件无法读取（%1）";
inline constexpr std::string_view kNotObject = "配置文件的内容应为一个 { } 对象";
inline constexpr std::string_view kNotProfile =
    "这不是控制器配置文件：“format”应为“artnet-setup profile”";
inline constexpr std::string_view kNoVersion = "配置文件缺少版本号“version”";
inline constexpr std::string_view kVersionNotInteger = "配置文件的版本号“version”应为整数";
inline constexpr std::string_view kUnknownVersion =
    "配置文件的版本 %1 无法读取，本软件只能读取版本 1 和 2";
inline constexpr std::string_view kMissing = "配置文件缺少%1";
inline constexpr std::string_view kNotText = "%1应为文字";
inline constexpr std::string_view kNotInteger = "%1应为整数";
inline constexpr std::string_view kNotBoolean = "%1应为 true 或 false";
inline constexpr std::string_view kNotFourIntegers = "%1应为4个整数的列表";
inline constexpr std::string_view kNameNotGbk = "%1含有GBK无法表示的字符";
inline constexpr std::string_view kNameHasControl = "%1含有控制字符（如换行），名称中不能有";
inline constexpr std::string_view kNameProgramsOwn =
    "%1以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别";
inline constexpr std::string_view kNameTooLong = "%1为 %2 个字节(GBK)，最多 %3 个";
inline constexpr std::string_view kOutOfRange = "%1为 %2，超出范围 %3--%4";
inline constexpr std::string_view kUnknownChip = "%1为 %2，不是芯片列表中的代码";
inline constexpr std::string_view kUnknownRate = "%1为 %2，刷新率只能是 %3";
inline constexpr std::string_view kNotAddress = "%1应为“192.168.1.100”这样的四段地址";
inline constexpr std::string_view kFirstOctet = "%1为 %2，第一段应在 %3--%4 之间";
inline constexpr std::string_view kNotMask = "%1为 %2，不是有效的子网掩码";
inline constexpr std::string_view kMaskNotForAddress = "%1为 %2，地址 %3 的掩码只能是 %4";
inline constexpr std::string_view kWithoutOther = "有%1却缺少%2，两者须同时给出";
inline constexpr std::string_view kListSeparator = "、";

// A controller's reply carries no mask: the one shown for it is the usual mask of its
// address, and says so.
inline constexpr std::string_view kGuessedMask = "（按地址推定）";

// The controller list's profile buttons and their questions.
inline constexpr std::string_view kSaveProfile = "保存设置";
inline constexpr std::string_view kLoadProfile = "载入设置";
inline constexpr std::string_view kWithAddress = "包括IP地址";
inline constexpr std::string_view kProfileFiles = "控制器设置 (*.json)";
inline constexpr std::string_view kChooseFirst = "请先在列表中选一台控制器";
inline constexpr std::string_view kNothingToChange = "控制器 %1 已是这些设置，不需要更改";
inline constexpr std::string_view kWouldChange = "载入后控制器 %1 的这些设置会改变：";
inline constexpr std::string_view kChangeLine = "%1：%2 → %3";
inline constexpr std::string_view kSendThem =
    "发送更改命令吗？每条命令后控制器会重启，本软件逐条核对。";
inline constexpr std::string_view kProfileSaved = "已保存：%1";
inline constexpr std::string_view kProfileNotSaved = "无法保存 %1：%2";
inline constexpr std::string_view kProfileNotRead = "无法读取 %1：%2";
inline constexpr std::string_view kProfileNotLoaded = "无法载入 %1：%2";
// A file far larger than any profile, and one that gives more than that when read.
inline constexpr std::string_view kFileTooLarge = "文件有 %1 字节，配置文件最多 %2 字节";
inline constexpr std::string_view kFileGrew = "读出的内容超过 %1 字节，不会是配置文件";
// Before a clone, and once it has begun: the controller becomes the manual target.
inline constexpr std::string_view kWillBeTarget =
    "载入时控制器 %1 将设为手动目标（勾选“手动指定IP操作”），此后主窗口的命令只发往它。";
inline constexpr std::string_view kMadeTarget =
    "控制器 %1 已设为手动目标（已勾选“手动指定IP操作”），主窗口的命令现在只发往它";
// The record's line when settings are cloned onto a controller.
inline constexpr std::string_view kKindClone = "克隆";
inline constexpr std::string_view kCloning = "设置载入控制器 %1，%2 项更改，%3 条命令";
// The clone's own window, and its line for each command: its number, of how many, its
// name and what the window said about it.
inline constexpr std::string_view kCloneWindowTitle = "载入设置进度";
inline constexpr std::string_view kCloneStep = "第 %1/%2 条命令“%3”：%4";
inline constexpr std::string_view kCloneDone = "设置已全部载入控制器 %1";
inline constexpr std::string_view kCloseWindow = "关闭";
// The check before it saw no reply: the controller was silent, or never asked while DMX
// kept the program from polling.
inline constexpr std::string_view kCloneStopped = "上一条命令未核对到回复，其余命令没有发送";
// A command of the clone did not go: the operator declined it, or it could not be sent.
inline constexpr std::string_view kCloneNotSent = "一条命令没有发出，其余命令也没有发送";

}  // namespace fleet::texts
