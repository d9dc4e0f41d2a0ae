#pragma once

#include <string_view>

// The texts the session shows, exactly as the operators know them, blanks included.
namespace session::texts {

inline constexpr std::string_view kHint = "提示";
inline constexpr std::string_view kSettingError = "提示: 设置错误! ";

inline constexpr std::string_view kWindowCaption =
    " ART-NET 设置与测试软件 V1.39 (2022-12-13)  For:Q-310/320/330/340  单机版";
inline constexpr std::string_view kTargetIpPlaceholder = "这里显示目标IP";
inline constexpr std::string_view kDefaultLongName = "ArtNet DMX512 + SPI. Pro (2010-2028) ";
inline constexpr std::string_view kDefaultShortName = "ArtNet Pro";

// Search and link status.
inline constexpr std::string_view kNoControllerFound = "没有发现控制器! ";
inline constexpr std::string_view kLinkLost = " .......断线!......";
inline constexpr std::string_view kScanningNetwork = " .......扫描网络中......";

// Identity of a controller.
inline constexpr std::string_view kNodeMode = "  <当前为Node节点模式> ART-NET To DMX";
inline constexpr std::string_view kServerMode = "  <当前为Server服务器模式> DMX To ART-NET";
inline constexpr std::string_view kDeviceNotFound = "没有查找到设备!";
inline constexpr std::string_view kSerialPrefix = "SN:";
inline constexpr std::string_view kManufactured = "  出厂时间:";
inline constexpr std::string_view kYear = "年";
inline constexpr std::string_view kMonth = "月";
inline constexpr std::string_view kFirmware = "  固件:V";

// Commands.
inline constexpr std::string_view kCommandSent = " 命令已发送！ ";
inline constexpr std::string_view kLongNameTooLong = " 长名称 超出64个字符！ ";
inline constexpr std::string_view kShortNameTooLong = " 短名称 超出18个字符！ ";
inline constexpr std::string_view kNameNotGbk = " 名称含有GBK无法表示的字符！ ";
inline constexpr std::string_view kNameHasControl = " 名称含有控制字符（如换行）！ ";
inline constexpr std::string_view kShortNameProgramsOwn =
    " 短名称不能以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别！ ";
inline constexpr std::string_view kReadRefused =
    " 没有找到控制器！  不能读取目标参数！ 所有显示框为打开默认的值并非控制器的参数!  ";
inline constexpr std::string_view kDhcpCommandSent = " DHCP命令已发送！ ";
inline constexpr std::string_view kNoControllerNothingDone = " 没有找到控制器！  任何操作无效！  ";
inline constexpr std::string_view kIpChangeSent = " 变更IP命令已发送！  ";
inline constexpr std::string_view kChangeAdapterAddress =
    " 果修改后控制器IP与网卡IP不在同一网段，要修改本机网卡IP地址！ ";
inline constexpr std::string_view kFactoryResetSent = " 恢复出厂命令已执行！ ";
// A command the system did not take: the first line, then why.
inline constexpr std::string_view kCommandNotSent = " 命令没有发出！ ";
inline constexpr std::string_view kSendQueueFull =
    "网卡的发送队列已满（多因网上有不回应的地址），请稍后再试。";
inline constexpr std::string_view kNoRouteToDestination =
    "没有能到达目标地址的网卡，请检查目标IP和所选网卡。";

// Address and mask octets.
inline constexpr std::string_view kRange1To223 = " 无效数值！数值范围:1--223 ";
inline constexpr std::string_view kRange0To255 = " 无效数值！数值范围:0--255 ";
inline constexpr std::string_view kMaskFor2Network =
    "无效的子网掩码设置！！ IP 2.x.x.x段的掩码为:255.0.0.0  ";
inline constexpr std::string_view kMaskFor192Network =
    "无效的子网掩码设置！！ IP 192.168.x.x 段的掩码为:255.255.255.0  ";

// The UDP port held by another program.
inline constexpr std::string_view kPortInUse =
    " UDP端口6454已被其它程序占用，无法接收控制器数据！请关闭其它ART-NET软件后重新打开本软件。 ";
inline constexpr std::string_view kPortHolder = "占用程序: ";

}  // namespace session::texts
