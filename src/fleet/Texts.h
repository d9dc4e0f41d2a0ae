#pragma once

#include <string_view>

#include "text/Phrase.h"

// The texts of the settings profiles, in the tool's language. The labels of the settings
// are those of the operation record (watch/Texts.h), so that a setting has one name
// everywhere.
namespace fleet::texts {

// A field of the file as a message names it: its key in the file, then its label.
inline constexpr text::Source kFieldNamed = TRANSLATABLE("fleet", "“%1”（%2）");

// Labels of the information about the controller a profile was saved from.
inline constexpr text::Source kSerialLabel = TRANSLATABLE("fleet", "序列号");
inline constexpr text::Source kFirmwareLabel = TRANSLATABLE("fleet", "固件版本");
inline constexpr text::Source kDateLabel = TRANSLATABLE("fleet", "出厂时间");

// Labels of the settings no reply carries, as the main window's controls name them.
inline constexpr text::Source kDhcpLabel = TRANSLATABLE("fleet", "DHCP开关");
inline constexpr text::Source kSpiDataLabel = TRANSLATABLE("fleet", "SPI端口DAT1");
inline constexpr text::Source kSpiClockLabel = TRANSLATABLE("fleet", "SPI端口CLK/DAT2");
inline constexpr text::Source kBreakTimeLabel = TRANSLATABLE("fleet", "DMX Break时间(BreakT)");
inline constexpr text::Source kBreakDelayLabel = TRANSLATABLE("fleet", "DMX MAB时间(BL)");
inline constexpr text::Source kDmxRefreshLabel = TRANSLATABLE("fleet", "DMX刷新率");
// What the controller holds of them now, and the DHCP switch's two values.
inline constexpr text::Source kNotReported = TRANSLATABLE("fleet", "未知（控制器不报告）");
inline constexpr text::Source kSwitchOn = TRANSLATABLE("fleet", "开");
inline constexpr text::Source kSwitchOff = TRANSLATABLE("fleet", "关");

// Why a file cannot be loaded.
inline constexpr text::Source kNotJson =
    TRANSLATABLE("fleet", "配置文件不是有效的JSON：第 %1 个字节处出错");
inline constexpr text::Source kNumberTooLarge = TRANSLATABLE("fleet", "配置文件中有超出范围的数字");
inline constexpr text::Source kFieldNumberTooLarge =
    TRANSLATABLE("fleet", "配置文件中“%1”的数字超出范围");
inline constexpr text::Source kUnreadable = TRANSLATABLE("fleet", "配置文件无法读取（%1）");
inline constexpr text::Source kNotObject = TRANSLATABLE("fleet", "配置文件的内容应为一个 { } 对象");
inline constexpr text::Source kNotProfile =
    TRANSLATABLE("fleet", "这不是控制器配置文件：“format”应为“artnet-setup profile”");
inline constexpr text::Source kNoVersion = TRANSLATABLE("fleet", "配置文件缺少版本号“version”");
inline constexpr text::Source kVersionNotInteger =
    TRANSLATABLE("fleet", "配置文件的版本号“version”应为整数");
inline constexpr text::Source kUnknownVersion =
    TRANSLATABLE("fleet", "配置文件的版本 %1 无法读取，本软件只能读取版本 1 和 2");
inline constexpr text::Source kMissing = TRANSLATABLE("fleet", "配置文件缺少%1");
inline constexpr text::Source kNotText = TRANSLATABLE("fleet", "%1应为文字");
inline constexpr text::Source kNotInteger = TRANSLATABLE("fleet", "%1应为整数");
inline constexpr text::Source kNotBoolean = TRANSLATABLE("fleet", "%1应为 true 或 false");
inline constexpr text::Source kNotFourIntegers = TRANSLATABLE("fleet", "%1应为4个整数的列表");
inline constexpr text::Source kNameNotGbk = TRANSLATABLE("fleet", "%1含有GBK无法表示的字符");
inline constexpr text::Source kNameHasControl =
    TRANSLATABLE("fleet", "%1含有控制字符（如换行），名称中不能有");
inline constexpr text::Source kNameProgramsOwn =
    TRANSLATABLE("fleet", "%1以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别");
inline constexpr text::Source kNameTooLong =
    TRANSLATABLE("fleet", "%1为 %2 个字节(GBK)，最多 %3 个");
inline constexpr text::Source kOutOfRange = TRANSLATABLE("fleet", "%1为 %2，超出范围 %3--%4");
inline constexpr text::Source kUnknownChip = TRANSLATABLE("fleet", "%1为 %2，不是芯片列表中的代码");
inline constexpr text::Source kUnknownRate = TRANSLATABLE("fleet", "%1为 %2，刷新率只能是 %3");
inline constexpr text::Source kNotAddress =
    TRANSLATABLE("fleet", "%1应为“192.168.1.100”这样的四段地址");
inline constexpr text::Source kFirstOctet =
    TRANSLATABLE("fleet", "%1为 %2，第一段应在 %3--%4 之间");
inline constexpr text::Source kNotMask = TRANSLATABLE("fleet", "%1为 %2，不是有效的子网掩码");
inline constexpr text::Source kMaskNotForAddress =
    TRANSLATABLE("fleet", "%1为 %2，地址 %3 的掩码只能是 %4");
inline constexpr text::Source kWithoutOther = TRANSLATABLE("fleet", "有%1却缺少%2，两者须同时给出");
inline constexpr text::Source kListSeparator = TRANSLATABLE("fleet", "、");

// Patch sheets.
inline constexpr text::Source kMacLabel = TRANSLATABLE("fleet", "MAC地址");
inline constexpr text::Source kAddressLabel = TRANSLATABLE("fleet", "当前IP地址");
inline constexpr text::Source kSheetRowFault = TRANSLATABLE("fleet", "第 %1 行：%2");
inline constexpr text::Source kSheetCellFault = TRANSLATABLE("fleet", "第 %1 行“%2”列：%3");
inline constexpr text::Source kSheetEmpty = TRANSLATABLE("fleet", "设置表是空的");
inline constexpr text::Source kSheetOpenQuote = TRANSLATABLE("fleet", "从这一行开始的引号没有结束");
inline constexpr text::Source kSheetUnknownColumn = TRANSLATABLE(
    "fleet",
    "没有“%1”这一列：列名可以是 serial、mac、address、short_name、long_name、ip、mask、"
    "net、subnet、in1-in4、out1-out4、mode、chip、refresh、dhcp、spi_data、spi_clock、"
    "break_time、break_delay、dmx_refresh");
inline constexpr text::Source kSheetColumnTwice = TRANSLATABLE("fleet", "“%1”列出现了两次");
inline constexpr text::Source kSheetTooManyCells = TRANSLATABLE("fleet", "这一行的格子比列名多");
inline constexpr text::Source kSheetNotJsonArray =
    TRANSLATABLE("fleet", "JSON设置表应为一个 [ ] 数组，每台设备一个 { } 对象");
inline constexpr text::Source kSheetNotJsonObject =
    TRANSLATABLE("fleet", "这一项应为一个 { } 对象");
inline constexpr text::Source kSheetNotCell =
    TRANSLATABLE("fleet", "“%1”应为文字、整数或 true/false");
inline constexpr text::Source kSheetNoKey = TRANSLATABLE(
    "fleet",
    "没有指明是哪台设备：请填 serial（本厂控制器的序列号），或 mac、address（其他厂家的节点）");
inline constexpr text::Source kSheetTwoKeys =
    TRANSLATABLE("fleet", "serial、mac、address 只能填其中一个");
inline constexpr text::Source kSheetNotSerial =
    TRANSLATABLE("fleet", "“%1”不是序列号：应为最多8位数字，如 12345 或 SN:12345");
inline constexpr text::Source kSheetNotMac =
    TRANSLATABLE("fleet", "“%1”不是MAC地址：应为 00:1a:2b:3c:4d:5e 这样的六组十六进制数");
inline constexpr text::Source kSheetNotPortAddress =
    TRANSLATABLE("fleet", "%1为 %2，应为0到15，或 Net:Sub:Uni（如 1:2:5）");
inline constexpr text::Source kSheetOtherSubNet = TRANSLATABLE(
    "fleet", "%1为 %2，与这一行的 Net/Sub-Net（%3/%4）不一致：一台设备的端口共用 Net 和 Sub-Net");
inline constexpr text::Source kSheetMakersOnly =
    TRANSLATABLE("fleet", "%1只能用于本厂的控制器（按 serial 指明的行）");
inline constexpr text::Source kSheetSameBox =
    TRANSLATABLE("fleet", "设备 %1 在第 %2 行已经出现：一台设备只能有一行");
inline constexpr text::Source kSheetSameIp =
    TRANSLATABLE("fleet", "IP地址 %1 与第 %2 行相同：两台设备不能用同一个地址");

inline constexpr text::Source kSheetUnreportedTogether = TRANSLATABLE(
    "fleet",
    "有%1却缺少%2：控制器不报告SPI输出顺序、DMX时序和DHCP，这六项须一起给出，如设置文件中一样");
inline constexpr text::Source kSheetNoSuchPort =
    TRANSLATABLE("fleet", "这台设备的端口%1没有%2方向，无法设置它的Universe");

// A controller's reply carries no mask: the one shown for it is the usual mask of its
// address, and says so.
inline constexpr text::Source kGuessedMask = TRANSLATABLE("fleet", "（按地址推定）");

// The controller list's profile buttons and their questions.
inline constexpr text::Source kSaveProfile = TRANSLATABLE("fleet", "保存设置");
inline constexpr text::Source kLoadProfile = TRANSLATABLE("fleet", "载入设置");
inline constexpr text::Source kWithAddress = TRANSLATABLE("fleet", "包括IP地址");
inline constexpr text::Source kProfileFiles = TRANSLATABLE("fleet", "控制器设置 (*.json)");
inline constexpr text::Source kChooseFirst = TRANSLATABLE("fleet", "请先在列表中选一台控制器");
// Another maker's node has none of the settings a profile holds but its names and addresses.
inline constexpr text::Source kProfilesForControllers =
    TRANSLATABLE("fleet", "设置文件只用于本厂的控制器；其他厂家的节点请用“设置节点…”");
inline constexpr text::Source kNothingToChange =
    TRANSLATABLE("fleet", "控制器 %1 已是这些设置，不需要更改");
inline constexpr text::Source kWouldChange =
    TRANSLATABLE("fleet", "载入后控制器 %1 的这些设置会改变：");
inline constexpr text::Source kChangeLine = TRANSLATABLE("fleet", "%1：%2 → %3");
inline constexpr text::Source kSendThem =
    TRANSLATABLE("fleet", "发送更改命令吗？每条命令后控制器会重启，本软件逐条核对。");
inline constexpr text::Source kProfileSaved = TRANSLATABLE("fleet", "已保存：%1");
inline constexpr text::Source kProfileNotSaved = TRANSLATABLE("fleet", "无法保存 %1：%2");
inline constexpr text::Source kProfileNotRead = TRANSLATABLE("fleet", "无法读取 %1：%2");
inline constexpr text::Source kProfileNotLoaded = TRANSLATABLE("fleet", "无法载入 %1：%2");
// A file far larger than any profile or patch sheet, and one that gives more than that when
// read.
inline constexpr text::Source kFileTooLarge =
    TRANSLATABLE("fleet", "文件有 %1 字节，设置文件和设置表最多 %2 字节");
inline constexpr text::Source kFileGrew =
    TRANSLATABLE("fleet", "读出的内容超过 %1 字节，不会是设置文件或设置表");
// Before a clone, and once it has begun: the controller becomes the manual target.
inline constexpr text::Source kWillBeTarget = TRANSLATABLE(
    "fleet", "载入时控制器 %1 将设为手动目标（勾选“手动指定IP操作”），此后主窗口的命令只发往它。");
inline constexpr text::Source kMadeTarget = TRANSLATABLE(
    "fleet", "控制器 %1 已设为手动目标（已勾选“手动指定IP操作”），主窗口的命令现在只发往它");
// The record's line when settings are cloned onto a controller.
inline constexpr text::Source kKindClone = TRANSLATABLE("fleet", "克隆");
inline constexpr text::Source kCloning =
    TRANSLATABLE("fleet", "设置载入控制器 %1，%2 项更改，%3 条命令");
// The clone's own window, and its line for each command: its number, of how many, its
// name and what the window said about it.
inline constexpr text::Source kCloneWindowTitle = TRANSLATABLE("fleet", "载入设置进度");
inline constexpr text::Source kCloneStep = TRANSLATABLE("fleet", "第 %1/%2 条命令“%3”：%4");
inline constexpr text::Source kCloneDone = TRANSLATABLE("fleet", "设置已全部载入控制器 %1");
inline constexpr text::Source kCloneRunning =
    TRANSLATABLE("fleet", "正在把设置载入控制器，请等它结束后再设置节点");
inline constexpr text::Source kCloseWindow = TRANSLATABLE("fleet", "关闭");
// The check before it saw no reply: the controller was silent, or never asked while DMX
// kept the program from polling.
inline constexpr text::Source kCloneStopped =
    TRANSLATABLE("fleet", "上一条命令未核对到回复，其余命令没有发送");
// A command of the clone did not go: the operator declined it, or it could not be sent.
inline constexpr text::Source kCloneNotSent =
    TRANSLATABLE("fleet", "一条命令没有发出，其余命令也没有发送");

// Setting up a rig from a sheet: the record's lines, and how each box came out.
inline constexpr text::Source kKindSheet = TRANSLATABLE("fleet", "按表设置");
inline constexpr text::Source kSheetBegins =
    TRANSLATABLE("fleet", "设置开始：%1 台已找到的设备，逐台设置");
inline constexpr text::Source kSheetResumed = TRANSLATABLE("fleet", "设置继续");
inline constexpr text::Source kSheetRow = TRANSLATABLE("fleet", "（设置表第 %1 行）");
inline constexpr text::Source kSheetBox = TRANSLATABLE("fleet", "第 %1/%2 台：%3，%4 项更改");
inline constexpr text::Source kSheetCommand = TRANSLATABLE("fleet", "%1 已发往 %2");
inline constexpr text::Source kSheetBoxEnded = TRANSLATABLE("fleet", "%1：%2");
inline constexpr text::Source kSheetStopped =
    TRANSLATABLE("fleet", "设置已停止：%1/%2 台已结束，其余可以继续设置");
inline constexpr text::Source kSheetDone =
    TRANSLATABLE("fleet", "设置结束：%1 台设备，%2 台全部生效，%3 台没有");
inline constexpr text::Source kResultWaiting = TRANSLATABLE("fleet", "等待设置");
inline constexpr text::Source kResultRunning = TRANSLATABLE("fleet", "正在设置");
inline constexpr text::Source kResultTookEffect = TRANSLATABLE("fleet", "全部生效");
inline constexpr text::Source kResultDidNotTake = TRANSLATABLE("fleet", "有设置未生效");
inline constexpr text::Source kResultSilent = TRANSLATABLE("fleet", "没有应答，其余设置没有发送");
inline constexpr text::Source kResultNotSent = TRANSLATABLE("fleet", "命令没有发出");
inline constexpr text::Source kResultRefused = TRANSLATABLE("fleet", "无法设置");
inline constexpr text::Source kResultUnchanged = TRANSLATABLE("fleet", "已是这些设置，无需更改");

// Setting up from a sheet in the controller list: the button, the file dialog, the sheet's
// faults, the preview of its plan, and the progress line under the list.
inline constexpr text::Source kSetUpFromSheet = TRANSLATABLE("fleet", "按表设置…");
inline constexpr text::Source kSheetFiles = TRANSLATABLE("fleet", "设置表 (*.csv *.json)");
inline constexpr text::Source kSheetHasFaults =
    TRANSLATABLE("fleet", "设置表 %1 有以下错误，没有发送任何命令：");
inline constexpr text::Source kSheetPreviewTitle = TRANSLATABLE("fleet", "按表设置：预览");
inline constexpr text::Source kSheetPreviewHeading = TRANSLATABLE(
    "fleet", "设置表找到 %1 台设备，其中 %2 台有更改；开始后逐台设置，每条命令都核对。");
inline constexpr text::Source kSheetPreviewColumn = TRANSLATABLE("fleet", "设备与更改");
inline constexpr text::Source kSheetBoxOfRow = TRANSLATABLE("fleet", "%1（设置表第 %2 行）");
inline constexpr text::Source kSheetCannot = TRANSLATABLE("fleet", "无法设置：%1");
inline constexpr text::Source kSheetRowNotFound =
    TRANSLATABLE("fleet", "设置表第 %1 行：没有找到这台设备");
inline constexpr text::Source kSheetNotListed = TRANSLATABLE("fleet", "%1：不在设置表中");
inline constexpr text::Source kSheetStart = TRANSLATABLE("fleet", "开始设置");
inline constexpr text::Source kSheetCancel = TRANSLATABLE("fleet", "取消");
inline constexpr text::Source kSheetProgress =
    TRANSLATABLE("fleet", "按表设置：%1/%2 台已结束，正在设置 %3");
inline constexpr text::Source kSheetStopping =
    TRANSLATABLE("fleet", "按表设置：%1/%2 台已结束，%3 的核对结束后停止");
inline constexpr text::Source kSheetStop = TRANSLATABLE("fleet", "停止");
inline constexpr text::Source kSheetResume = TRANSLATABLE("fleet", "继续");
// What waits while a sheet's set-up runs, and what a sheet waits for.
inline constexpr text::Source kSheetRunning =
    TRANSLATABLE("fleet", "正在按表设置，请等它结束或停止后再操作");
inline constexpr text::Source kCloneRunningForSheet =
    TRANSLATABLE("fleet", "正在把设置载入控制器，请等它结束后再按表设置");

}  // namespace fleet::texts
