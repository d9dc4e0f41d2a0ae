/*
 * Holds the phrases the watch code records and shows, grouped by where they appear: record kinds,
 * command and setting names, reasons a node's settings are refused, record lines, findings with
 * their actions, the broadcast question, and the labels of the record, controller-list and
 * universe windows. Nearly all are text::Source constants made by TRANSLATABLE under the one
 * context "watch". The arrays are read by position, so their order is part of their meaning.
 * Patterns carry %1 to %3 in the form Fill replaces, and Fill replaces every occurrence of a
 * number, so one value may appear twice.
 */
#pragma once

#include <array>
#include <string_view>

#include "text/Phrase.h"

// The texts of the network doctor, the write check and the operation record, in the
// tool's language. They say what the operator sees happen and what to do about it.
namespace watch::texts {

// Kinds of record line.
inline constexpr text::Source kKindCommand = TRANSLATABLE("watch", "命令");
inline constexpr text::Source kKindCheck = TRANSLATABLE("watch", "核对");
inline constexpr text::Source kKindFinding = TRANSLATABLE("watch", "诊断");
inline constexpr text::Source kKindOperation = TRANSLATABLE("watch", "操作");
inline constexpr text::Source kKindNetwork = TRANSLATABLE("watch", "网络");

// Commands, by the control that sends them.
inline constexpr text::Source kNodeConfig = TRANSLATABLE("watch", "更改.端口/名称");
// One label covers both the ports and the name, because the control that sends this command
// changes them together.
inline constexpr text::Source kWorkMode = TRANSLATABLE("watch", "更改控制模式");
inline constexpr text::Source kSpiOrder = TRANSLATABLE("watch", "更改SPI端口排序");
inline constexpr text::Source kDmxTiming = TRANSLATABLE("watch", "更改高级参数(DMX时序)");
inline constexpr text::Source kDhcpSet = TRANSLATABLE("watch", "更改DHCP/WEB设置");
// A read rather than a change, yet it is named among the commands because it is sent to the
// controller in the same way.
inline constexpr text::Source kDhcpQuery = TRANSLATABLE("watch", "读取DHCP/WEB设置");
inline constexpr text::Source kIpProgram = TRANSLATABLE("watch", "更改目标IP");
inline constexpr text::Source kFactoryReset = TRANSLATABLE("watch", "恢复出厂设置");
// Another maker's node, by the standard packets.
inline constexpr text::Source kNodeAddress = TRANSLATABLE("watch", "设置节点(ArtAddress)");
// The standard-packet commands carry the Art-Net packet's name in brackets, so the record shows
// which packet went to the other maker's node.
inline constexpr text::Source kNodeIpProgram = TRANSLATABLE("watch", "设置节点IP(ArtIpProg)");

// Settings a reply carries.
inline constexpr text::Source kShortName = TRANSLATABLE("watch", "短名称");
inline constexpr text::Source kLongName = TRANSLATABLE("watch", "长名称");
// Net and Sub-Net are written in English even in the source language, as Art-Net's own names for
// the upper parts of a Port-Address.
inline constexpr text::Source kNet = TRANSLATABLE("watch", "Net");
inline constexpr text::Source kSubNet = TRANSLATABLE("watch", "Sub-Net");
inline constexpr text::Source kInPort = TRANSLATABLE("watch", "输入端口");
inline constexpr text::Source kOutPort = TRANSLATABLE("watch", "输出端口");
inline constexpr text::Source kPixelIc = TRANSLATABLE("watch", "像素芯片");
inline constexpr text::Source kRefresh = TRANSLATABLE("watch", "刷新率");
inline constexpr text::Source kWorkModeField = TRANSLATABLE("watch", "工作模式");
inline constexpr text::Source kIpAddress = TRANSLATABLE("watch", "IP地址");
inline constexpr text::Source kIndicators = TRANSLATABLE("watch", "指示灯");
// The four indicator texts match the four values of the two indicator bits in an ArtPollReply's
// Status1: unknown, locate, mute and normal.
inline constexpr text::Source kIndicatorsLocate = TRANSLATABLE("watch", "定位(闪烁)");
inline constexpr text::Source kIndicatorsMute = TRANSLATABLE("watch", "熄灭");
inline constexpr text::Source kIndicatorsNormal = TRANSLATABLE("watch", "正常");
inline constexpr text::Source kIndicatorsUnknown = TRANSLATABLE("watch", "未知");
// Settings a reply does not carry.
inline constexpr text::Source kSpiPorts = TRANSLATABLE("watch", "DAT1/CLK1排序");
inline constexpr text::Source kDmxTimingFields = TRANSLATABLE("watch", "Break/MAB时间与DMX刷新率");
inline constexpr text::Source kDhcpWeb = TRANSLATABLE("watch", "DHCP/WEB开关");
inline constexpr text::Source kMask = TRANSLATABLE("watch", "子网掩码");
inline constexpr text::Source kFactoryAddress = TRANSLATABLE("watch", "出厂地址");
inline constexpr text::Source kFactoryPixelIc = TRANSLATABLE("watch", "像素芯片(出厂设定)");
// Settings sent, as the record names them beside their values.
inline constexpr text::Source kSpiData = TRANSLATABLE("watch", "DAT1");
inline constexpr text::Source kSpiClock = TRANSLATABLE("watch", "CLK/DAT2");
inline constexpr text::Source kBreakTime = TRANSLATABLE("watch", "BreakT");
inline constexpr text::Source kBreakDelay = TRANSLATABLE("watch", "BL");
inline constexpr text::Source kDmxRefresh = TRANSLATABLE("watch", "DMX刷新率");
inline constexpr text::Source kDhcp = TRANSLATABLE("watch", "DHCP");
inline constexpr text::Source kWeb = TRANSLATABLE("watch", "WEB");
// On and off render the values of the DHCP and web switches.
inline constexpr text::Source kOn = TRANSLATABLE("watch", "开");
inline constexpr text::Source kOff = TRANSLATABLE("watch", "关");

// Why a node's settings are not sent.
inline constexpr text::Source kNotOtherMakersNode =
    TRANSLATABLE("watch", "这是本厂的控制器，请在主窗口中设置");
inline constexpr text::Source kNodeNameEmpty = TRANSLATABLE("watch", "节点名称不能为空");
// The Art-Net name fields hold single bytes, so characters outside ASCII are refused for another
// maker's node.
inline constexpr text::Source kNodeNameNotAscii =
    TRANSLATABLE("watch", "其他厂家节点的名称只能用英文字母、数字和符号(ASCII)");
// The limits of 17 and 63 follow the Art-Net name fields of 18 and 64 bytes, each keeping one byte
// for the terminating zero.
inline constexpr text::Source kNodeShortNameTooLong = TRANSLATABLE("watch", "短名称最多17个字符");
inline constexpr text::Source kNodeLongNameTooLong = TRANSLATABLE("watch", "长名称最多63个字符");
// Net 0 to 127 is seven bits, and Sub-Net and each port's universe, 0 to 15, are four bits each: 7
// + 4 + 4 gives the 15 bits of a Port-Address.
inline constexpr text::Source kNodeNetRange = TRANSLATABLE("watch", "Net应为0到127");
// A node that does not show 15-bit Port-Address support keeps Net at 0, so only its Sub-Net and
// universes can change.
inline constexpr text::Source kNodeNetFixed =
    TRANSLATABLE("watch", "此节点不支持15位端口地址，它的Net只能为0");
inline constexpr text::Source kNodeSubNetRange = TRANSLATABLE("watch", "Sub-Net应为0到15");
inline constexpr text::Source kNodeUniverseRange = TRANSLATABLE("watch", "端口的Universe应为0到15");
// Given when the node's reply does not show that it accepts ArtIpProg; the dialog's statement form
// is kNodeNoIpTip.
inline constexpr text::Source kNodeTakesNoIp =
    TRANSLATABLE("watch", "此节点没有表明可以从网络设置IP地址(ArtIpProg)");
inline constexpr text::Source kNodeIpInvalid =
    TRANSLATABLE("watch", "IP地址或子网掩码无效，或该地址不能用于主机");
inline constexpr text::Source kNodeNothingToChange = TRANSLATABLE("watch", "没有要更改的设置");

// Record lines.
inline constexpr text::Source kCsvHeader = TRANSLATABLE("watch", "时间,类别,内容");
// The arrow carries its own spaces on both sides, so it joins a command to where it went without
// added padding.
inline constexpr text::Source kTo = TRANSLATABLE("watch", " → ");
inline constexpr text::Source kController = TRANSLATABLE("watch", "控制器");
// A serial reads the same in every language.
inline constexpr std::string_view kSerial = "SN:";
inline constexpr text::Source kNoController = TRANSLATABLE("watch", "未识别到控制器");
inline constexpr text::Source kSendFailed = TRANSLATABLE("watch", "发送失败：");
inline constexpr text::Source kTookEffect = TRANSLATABLE("watch", "已生效");
// A new address took effect: the controller answered there.
inline constexpr text::Source kTookEffectAt = TRANSLATABLE("watch", "已生效：控制器已在 %1 回复");
// The strip's offer once it has.
inline constexpr text::Source kTargetMoved = TRANSLATABLE("watch", "以 %1 为目标");
// These pieces are made to be joined directly: kDidNotTake ends in a comma, kExpected begins with
// a space and kFound begins with a comma.
inline constexpr text::Source kDidNotTake = TRANSLATABLE("watch", "未生效，");
inline constexpr text::Source kExpected = TRANSLATABLE("watch", " 应为");
inline constexpr text::Source kFound = TRANSLATABLE("watch", "，实为");
inline constexpr text::Source kNoReply = TRANSLATABLE("watch", "控制器未回复");
// %1 is the number of seconds the check waited, shown inside full-width brackets.
inline constexpr text::Source kWithinSeconds = TRANSLATABLE("watch", "（等待 %1 秒）");
// When no poll went out during the wait, silence says nothing, so the check ends as neither taken
// nor unanswered; the text tells the operator that polling stops while DMX is being sent.
inline constexpr text::Source kNotPolled = TRANSLATABLE(
    "watch", "未核对：等待期间本软件没有轮询控制器（正在发送DMX时不轮询），无从得知它是否回复");
// A node's answer to ArtIpProg.
inline constexpr text::Source kIpProgReplyTookEffect =
    TRANSLATABLE("watch", "节点的ArtIpProgReply确认已生效");
// The three ArtIpProgReply outcomes: confirmed, reporting the change not taken, or no reply at
// all.
inline constexpr text::Source kIpProgReplyDidNotTake =
    TRANSLATABLE("watch", "节点的ArtIpProgReply表明未生效，");
inline constexpr text::Source kNoIpProgReply = TRANSLATABLE("watch", "节点未回复ArtIpProgReply");
inline constexpr text::Source kNode = TRANSLATABLE("watch", "节点");
inline constexpr text::Source kRepliedAgain = TRANSLATABLE("watch", "控制器已重新回复");
inline constexpr text::Source kNotVerifiable =
    TRANSLATABLE("watch", "已发送，回复中不含此项，无法核对：");
// A full-width semicolon between the several settings of one record line.
inline constexpr text::Source kSeparator = TRANSLATABLE("watch", "；");
// Between a command and the values it sent.
inline constexpr text::Source kValuesFollow = TRANSLATABLE("watch", "：");
// What the operator did beside the commands, and what the network did.
inline constexpr text::Source kReadFromController = TRANSLATABLE("watch", "读取 ← %1");
// The arrow points from the controller named by %1 toward the program, the opposite way to kTo.
inline constexpr text::Source kReadRefusedLine =
    TRANSLATABLE("watch", "读取未执行：没有找到控制器");
inline constexpr text::Source kAdapterChosen = TRANSLATABLE("watch", "选择网卡 %1");
inline constexpr text::Source kRgbTest = TRANSLATABLE("watch", "RGB变换测试");
inline constexpr text::Source kConsoleTest = TRANSLATABLE("watch", "推杆介面");
// %1 takes kRgbTest or kConsoleTest, for the starts and stops that dmxTests records.
inline constexpr text::Source kTestStarted = TRANSLATABLE("watch", "%1 开始");
inline constexpr text::Source kTestStopped = TRANSLATABLE("watch", "%1 停止");
inline constexpr text::Source kAppeared = TRANSLATABLE("watch", "出现：%1");
inline constexpr text::Source kWentQuiet = TRANSLATABLE("watch", "已无回复：%1");
inline constexpr text::Source kCameBack = TRANSLATABLE("watch", "重新回复：%1");
// An ideographic enumeration comma, for joining several names in one line.
inline constexpr text::Source kListSeparator = TRANSLATABLE("watch", "、");

// Findings: a cause, then the one action that mends it.
inline constexpr text::Source kCauseActionSeparator = TRANSLATABLE("watch", "：");
inline constexpr text::Source kNoAdapter = TRANSLATABLE("watch", "没有已连接的网卡");
inline constexpr text::Source kNoAdapterAction =
    TRANSLATABLE("watch", "请插好网线并启用网卡，稍候本软件会自动找到它");
// 6454 is the UDP port Art-Net uses; another program holding it is an outcome of binding at
// start-up, and the port is only bound again after a restart.
inline constexpr text::Source kPortHeld = TRANSLATABLE("watch", "UDP端口6454被其他程序占用");
inline constexpr text::Source kPortHeldAction =
    TRANSLATABLE("watch", "请关闭该程序，再重新启动本软件");
inline constexpr text::Source kOffNetwork =
    TRANSLATABLE("watch", "控制器 %1 不在所选网卡 %2 的网段");
inline constexpr text::Source kPickAdapter = TRANSLATABLE("watch", "请在网卡列表中选择 %1");
// %1 and %2 are an address and mask for the PC; the alternative moves the controller, with %3
// naming the adapter whose network it should join.
inline constexpr text::Source kSetPcAddress =
    TRANSLATABLE("watch", "请把网卡IP设为 %1, 掩码 %2；或用“更改目标IP”把控制器改到 %3 的网段");
// Raised when no answer has come within kSilentAfter, six seconds, of choosing an adapter; the two
// actions below take a controller's factory IP as %1.
inline constexpr text::Source kSilent = TRANSLATABLE("watch", "所选网卡 %1 上没有控制器回复");
inline constexpr text::Source kSilentPickAdapter =
    TRANSLATABLE("watch", "出厂IP为 %1 的控制器请在网卡列表中选择 %2");
inline constexpr text::Source kSilentSetPc =
    TRANSLATABLE("watch", "出厂IP为 %1 的控制器请把网卡IP设为 %2, 掩码 %3");
// %2 and %3 describe the interface the reply came in on, as found through the arrival-interface
// callback, and %4 is the adapter chosen.
inline constexpr text::Source kOtherAdapter =
    TRANSLATABLE("watch", "控制器 %1 的回复从网卡 %2 (%3) 到达，不是所选的 %4");
// A self-assigned address in the link-local range and a DHCP address share one action,
// kFixedAddressAction.
inline constexpr text::Source kLinkLocal =
    TRANSLATABLE("watch", "所选网卡 %1 是系统自动分配的临时地址，不是固定IP");
inline constexpr text::Source kDynamic =
    TRANSLATABLE("watch", "所选网卡 %1 的地址由DHCP分配，随时可能改变");
inline constexpr text::Source kFixedAddressAction =
    TRANSLATABLE("watch", "直连控制器时请给网卡设固定IP，如 192.168.1.88, 掩码 255.255.255.0");
// %1 is how many controllers answer and %2 lists them; a broadcast command reaches all of them.
inline constexpr text::Source kSeveral = TRANSLATABLE("watch", "有 %1 台控制器在回复 (%2)");
inline constexpr text::Source kSeveralAction =
    TRANSLATABLE("watch", "发往广播地址的命令每台都会执行：请一次只接一台，或勾选“手动指定IP操作”");
// %1 is the receive buffer given to the socket, in kilobytes. The action raises the Linux cap
// rmem_max to 8388608 bytes, 8 MiB, which needs root, then restarts so the socket asks again.
inline constexpr text::Source kSmallBuffer =
    TRANSLATABLE("watch", "系统只给了 %1 KB 接收缓冲区，繁忙的网络上会丢包");
inline constexpr text::Source kSmallBufferAction =
    TRANSLATABLE("watch", "请以root运行 sysctl -w net.core.rmem_max=8388608，再重新启动本软件");

// The question before a command goes to a broadcast address that several controllers hear.
inline constexpr text::Source kBroadcastCaption = TRANSLATABLE("watch", "发往多台控制器");
// %3, the count of controllers heard within the last minute, appears twice and Fill puts the same
// number in both places; with four controllers, both read 4. %1 is the command's name and %2 the
// broadcast address.
inline constexpr text::Source kBroadcastQuestion =
    TRANSLATABLE("watch",
                 "“%1”将发往广播地址 %2，最近一分钟有 %3 台控制器在回复，它们都会执行。\n\n"
                 "要发给全部 %3 台吗？\n选“否”什么也不发送；也可以在控制器列表中选一台作为目标。");
inline constexpr text::Source kPickFromList = TRANSLATABLE("watch", "从控制器列表选择");
inline constexpr text::Source kYes = TRANSLATABLE("watch", "是");
inline constexpr text::Source kNo = TRANSLATABLE("watch", "否");
// Recorded when the operator declines the broadcast question; %1 repeats the count asked about.
inline constexpr text::Source kWithheld =
    TRANSLATABLE("watch", "未发送：操作员没有同意发给 %1 台控制器");

// The record's window and the strip under the main window.
inline constexpr text::Source kRecordButton = TRANSLATABLE("watch", "操作记录");
// The same words as the button, kept as a separate constant so the two can be translated apart.
inline constexpr text::Source kRecordWindowTitle = TRANSLATABLE("watch", "操作记录");
inline constexpr text::Source kCurrentFindings = TRANSLATABLE("watch", "当前诊断");
inline constexpr text::Source kNoFindings = TRANSLATABLE("watch", "未发现网络设置问题");
// %1 counts the findings beyond those the strip shows.
inline constexpr text::Source kMoreFindings = TRANSLATABLE("watch", "（另有 %1 项，见操作记录）");
inline constexpr text::Source kRecordHeading = TRANSLATABLE("watch", "记录");
inline constexpr text::Source kSaveRecord = TRANSLATABLE("watch", "保存记录");
// The record saves as text by default; kCsvFiles offers the form whose first row is kCsvHeader,
// with time, kind and content columns.
inline constexpr text::Source kDefaultRecordFile = TRANSLATABLE("watch", "操作记录.txt");
inline constexpr text::Source kTextFiles = TRANSLATABLE("watch", "文本文件 (*.txt)");
inline constexpr text::Source kCsvFiles = TRANSLATABLE("watch", "CSV 文件 (*.csv)");
inline constexpr text::Source kSavedTo = TRANSLATABLE("watch", "已保存：%1");
// %1 is the file name and %2 the reason, which may be one of the texts below.
inline constexpr text::Source kNotSaved = TRANSLATABLE("watch", "无法保存 %1：%2");
// Why a name cannot be written or read when it is not a file at all.
inline constexpr text::Source kIsFolder = TRANSLATABLE("watch", "这是文件夹，不是文件");
// Together with kIsFolder, these cover the POSIX file types that are not regular files: FIFO,
// device and socket.
inline constexpr text::Source kIsFifo = TRANSLATABLE("watch", "这是管道（FIFO），不是文件");
inline constexpr text::Source kIsDevice = TRANSLATABLE("watch", "这是设备，不是文件");
inline constexpr text::Source kIsSocket = TRANSLATABLE("watch", "这是套接字，不是文件");

// The controller list.
inline constexpr text::Source kListTitle = TRANSLATABLE("watch", "控制器列表");
inline constexpr text::Source kListButton = TRANSLATABLE("watch", "控制器列表");
inline constexpr text::Source kRefreshList = TRANSLATABLE("watch", "刷新");
inline constexpr text::Source kTarget = TRANSLATABLE("watch", "设为目标");
// The twenty column headings, in the order the columns are filled.
inline constexpr std::array<text::Source, 20> kColumns{
    TRANSLATABLE("watch", "序列号"),      TRANSLATABLE("watch", "IP地址"),
    TRANSLATABLE("watch", "状态"),        TRANSLATABLE("watch", "短名称"),
    TRANSLATABLE("watch", "长名称"),      TRANSLATABLE("watch", "工作模式"),
    TRANSLATABLE("watch", "芯片/刷新率"), TRANSLATABLE("watch", "Net/Sub-Net"),
    TRANSLATABLE("watch", "输入端口"),    TRANSLATABLE("watch", "输出端口"),
    TRANSLATABLE("watch", "固件"),        TRANSLATABLE("watch", "出厂日期"),
    TRANSLATABLE("watch", "端口数"),      TRANSLATABLE("watch", "最后回复"),
    TRANSLATABLE("watch", "MAC地址"),     TRANSLATABLE("watch", "绑定序号"),
    TRANSLATABLE("watch", "设备类型"),    TRANSLATABLE("watch", "OEM/ESTA代码"),
    TRANSLATABLE("watch", "端口地址"),    TRANSLATABLE("watch", "端口状态"),
};
// An Art-Net node's kind, by the Style code of its reply; the maker's controllers use the
// code for their work mode instead.
inline constexpr std::array<text::Source, 7> kNodeStyles{
    TRANSLATABLE("watch", "节点"),       TRANSLATABLE("watch", "控台"),
    TRANSLATABLE("watch", "媒体服务器"), TRANSLATABLE("watch", "路由器"),
    TRANSLATABLE("watch", "备份设备"),   TRANSLATABLE("watch", "配置工具"),
    TRANSLATABLE("watch", "可视化软件")};
// A port of a node and its Port-Address: its number, then "1:2:5 (293)".
inline constexpr text::Source kOutputPort = TRANSLATABLE("watch", "输出%1 %2");
// The example Port-Address 1:2:5 is Net 1, Sub-Net 2 and universe 5: 1×256 + 2×16 + 5 = 293.
inline constexpr text::Source kInputPort = TRANSLATABLE("watch", "输入%1 %2");
// What a port's GoodInput and GoodOutput bits say, after the port's number.
inline constexpr text::Source kPortStatus = TRANSLATABLE("watch", "端口%1：%2");
inline constexpr text::Source kDataReceived = TRANSLATABLE("watch", "收到数据");
inline constexpr text::Source kReceiveErrors = TRANSLATABLE("watch", "接收错误");
inline constexpr text::Source kDataSent = TRANSLATABLE("watch", "输出数据");
inline constexpr text::Source kMerging = TRANSLATABLE("watch", "合并中");
inline constexpr text::Source kShortCircuit = TRANSLATABLE("watch", "DMX短路");
// The view of every universe on the wire.
inline constexpr text::Source kUniverseWindowTitle = TRANSLATABLE("watch", "全部DMX域");
inline constexpr text::Source kUniverseButton = TRANSLATABLE("watch", "全部DMX域");
// Seven columns per universe; sequence errors count frames whose ArtDmx Sequence is out of order.
inline constexpr std::array<text::Source, 7> kUniverseColumns{
    TRANSLATABLE("watch", "端口地址"), TRANSLATABLE("watch", "发送者"),
    TRANSLATABLE("watch", "帧/秒"),    TRANSLATABLE("watch", "序号错误"),
    TRANSLATABLE("watch", "通道数"),   TRANSLATABLE("watch", "最后一帧"),
    TRANSLATABLE("watch", "合并")};
inline constexpr text::Source kSecondsAgo = TRANSLATABLE("watch", "%1 秒前");
// %1 is the number of senders merged into one universe.
inline constexpr text::Source kMergedSenders = TRANSLATABLE("watch", "%1 个发送者合并");
inline constexpr text::Source kLevelsHeading =
    TRANSLATABLE("watch", "选中的DMX域的通道值（变化的通道高亮显示）");
// Three views of a channel's 0 to 255 level: 128 reads as 128, about 50 percent, or 80 in
// hexadecimal.
inline constexpr std::array<text::Source, 3> kLevelFormats{TRANSLATABLE("watch", "十进制"),
                                                           TRANSLATABLE("watch", "百分比"),
                                                           TRANSLATABLE("watch", "十六进制")};
// Naming and addressing another maker's node from the list.
inline constexpr text::Source kSetUpNode = TRANSLATABLE("watch", "设置节点…");
// %1 names the node being set up.
inline constexpr text::Source kSetUpNodeTitle = TRANSLATABLE("watch", "设置节点 %1");
inline constexpr text::Source kChooseNodeFirst =
    TRANSLATABLE("watch", "请先在列表中选一个其他厂家的节点");
// %1 is the port's number; kNodePortIn and kNodePortOut mark its direction.
inline constexpr text::Source kNodePort = TRANSLATABLE("watch", "端口%1 Universe");
inline constexpr text::Source kNodePortIn = TRANSLATABLE("watch", "输入");
inline constexpr text::Source kNodePortOut = TRANSLATABLE("watch", "输出");
// Locate asks the node to flash its indicators, the state kIndicatorsLocate names in its reply.
inline constexpr text::Source kNodeLocate = TRANSLATABLE("watch", "定位：让节点的指示灯闪烁");
inline constexpr text::Source kNodeSetIp = TRANSLATABLE("watch", "设置IP地址(ArtIpProg)");
// These say as plain statements in the dialog what kNodeNetFixed and kNodeTakesNoIp say as
// refusals.
inline constexpr text::Source kNodeNetFixedTip =
    TRANSLATABLE("watch", "此节点不支持15位端口地址，Net固定为0");
inline constexpr text::Source kNodeNoIpTip =
    TRANSLATABLE("watch", "此节点没有表明可以从网络设置IP地址");
inline constexpr text::Source kNodeSend = TRANSLATABLE("watch", "发送");
inline constexpr text::Source kNodeCancel = TRANSLATABLE("watch", "取消");
// Each setting goes only to this node's own address, and the result of each check appears in the
// record once the node replies again.
inline constexpr text::Source kNodeSentNote = TRANSLATABLE(
    "watch", "每项设置只发给此节点的地址；节点再次回复后，本软件核对每项是否生效，结果见记录。");
// The list as a CSV file.
inline constexpr text::Source kExportList = TRANSLATABLE("watch", "导出CSV");
inline constexpr text::Source kDefaultListFile = TRANSLATABLE("watch", "控制器列表.csv");
inline constexpr text::Source kConflict = TRANSLATABLE("watch", "IP冲突");
inline constexpr text::Source kQuiet = TRANSLATABLE("watch", "已无回复");
// A dash fills the serial column when a row has no serial.
inline constexpr text::Source kNoSerial = TRANSLATABLE("watch", "—");

}  // namespace watch::texts
