#pragma once

#include <string_view>

#include "text/Phrase.h"

// The texts the session shows, exactly as the operators know them, blanks included. The
// default names are written to the controller as they stand: they are never translated.
namespace session::texts {

inline constexpr text::Source kHint = TRANSLATABLE("session", "提示");
inline constexpr text::Source kSettingError = TRANSLATABLE("session", "提示: 设置错误! ");

inline constexpr text::Source kWindowCaption = TRANSLATABLE(
    "session", " ART-NET 设置与测试软件 V1.39 (2022-12-13)  For:Q-310/320/330/340  单机版");
inline constexpr text::Source kTargetIpPlaceholder = TRANSLATABLE("session", "这里显示目标IP");
inline constexpr std::string_view kDefaultLongName = "ArtNet DMX512 + SPI. Pro (2010-2028) ";
inline constexpr std::string_view kDefaultShortName = "ArtNet Pro";

// Search and link status.
inline constexpr text::Source kNoControllerFound = TRANSLATABLE("session", "没有发现控制器! ");
inline constexpr text::Source kLinkLost = TRANSLATABLE("session", " .......断线!......");
inline constexpr text::Source kScanningNetwork =
    TRANSLATABLE("session", " .......扫描网络中......");

// Identity of a controller.
inline constexpr text::Source kNodeMode =
    TRANSLATABLE("session", "  <当前为Node节点模式> ART-NET To DMX");
inline constexpr text::Source kServerMode =
    TRANSLATABLE("session", "  <当前为Server服务器模式> DMX To ART-NET");
inline constexpr text::Source kDeviceNotFound = TRANSLATABLE("session", "没有查找到设备!");
// A serial reads the same in every language.
inline constexpr std::string_view kSerialPrefix = "SN:";
inline constexpr text::Source kManufactured = TRANSLATABLE("session", "  出厂时间:");
inline constexpr text::Source kYear = TRANSLATABLE("session", "年");
inline constexpr text::Source kMonth = TRANSLATABLE("session", "月");
inline constexpr text::Source kFirmware = TRANSLATABLE("session", "  固件:V");

// Commands.
inline constexpr text::Source kCommandSent = TRANSLATABLE("session", " 命令已发送！ ");
inline constexpr text::Source kLongNameTooLong = TRANSLATABLE("session", " 长名称 超出64个字符！ ");
inline constexpr text::Source kShortNameTooLong =
    TRANSLATABLE("session", " 短名称 超出18个字符！ ");
inline constexpr text::Source kNameNotGbk =
    TRANSLATABLE("session", " 名称含有GBK无法表示的字符！ ");
inline constexpr text::Source kNameHasControl =
    TRANSLATABLE("session", " 名称含有控制字符（如换行）！ ");
inline constexpr text::Source kShortNameProgramsOwn = TRANSLATABLE(
    "session", " 短名称不能以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别！ ");
inline constexpr text::Source kReadRefused = TRANSLATABLE(
    "session", " 没有找到控制器！  不能读取目标参数！ 所有显示框为打开默认的值并非控制器的参数!  ");
inline constexpr text::Source kDhcpCommandSent = TRANSLATABLE("session", " DHCP命令已发送！ ");
inline constexpr text::Source kNoControllerNothingDone =
    TRANSLATABLE("session", " 没有找到控制器！  任何操作无效！  ");
inline constexpr text::Source kIpChangeSent = TRANSLATABLE("session", " 变更IP命令已发送！  ");
inline constexpr text::Source kChangeAdapterAddress =
    TRANSLATABLE("session", " 果修改后控制器IP与网卡IP不在同一网段，要修改本机网卡IP地址！ ");
inline constexpr text::Source kFactoryResetSent = TRANSLATABLE("session", " 恢复出厂命令已执行！ ");
// A command the system did not take: the first line, then why.
inline constexpr text::Source kCommandNotSent = TRANSLATABLE("session", " 命令没有发出！ ");
inline constexpr text::Source kSendQueueFull =
    TRANSLATABLE("session", "网卡的发送队列已满（多因网上有不回应的地址），请稍后再试。");
inline constexpr text::Source kNoRouteToDestination =
    TRANSLATABLE("session", "没有能到达目标地址的网卡，请检查目标IP和所选网卡。");

// Address and mask octets.
inline constexpr text::Source kRange1To223 = TRANSLATABLE("session", " 无效数值！数值范围:1--223 ");
inline constexpr text::Source kRange0To255 = TRANSLATABLE("session", " 无效数值！数值范围:0--255 ");
inline constexpr text::Source kMaskFor2Network =
    TRANSLATABLE("session", "无效的子网掩码设置！！ IP 2.x.x.x段的掩码为:255.0.0.0  ");
inline constexpr text::Source kMaskFor192Network =
    TRANSLATABLE("session", "无效的子网掩码设置！！ IP 192.168.x.x 段的掩码为:255.255.255.0  ");

// The UDP port held by another program.
inline constexpr text::Source kPortInUse = TRANSLATABLE(
    "session",
    " UDP端口6454已被其它程序占用，无法接收控制器数据！请关闭其它ART-NET软件后重新打开本软件。 ");
inline constexpr text::Source kPortHolder = TRANSLATABLE("session", "占用程序: ");

}  // namespace session::texts
