#pragma once

#include <array>
#include <string_view>

// The texts of the network doctor, the write check and the operation record, in the
// tool's language. They say what the operator sees happen and what to do about it.
namespace watch::texts {

// Kinds of record line.
inline constexpr std::string_view kKindCommand = "命令";
inline constexpr std::string_view kKindCheck = "核对";
inline constexpr std::string_view kKindFinding = "诊断";
inline constexpr std::string_view kKindOperation = "操作";
inline constexpr std::string_view kKindNetwork = "网络";

// Commands, by the control that sends them.
inline constexpr std::string_view kNodeConfig = "更改.端口/名称";
inline constexpr std::string_view kWorkMode = "更改控制模式";
inline constexpr std::string_view kSpiOrder = "更改SPI端口排序";
inline constexpr std::string_view kDmxTiming = "更改高级参数(DMX时序)";
inline constexpr std::string_view kDhcpSet = "更改DHCP/WEB设置";
inline constexpr std::string_view kDhcpQuery = "读取DHCP/WEB设置";
inline constexpr std::string_view kIpProgram = "更改目标IP";
inline constexpr std::string_view kFactoryReset = "恢复出厂设置";

// Settings a reply carries.
inline constexpr std::string_view kShortName = "短名称";
inline constexpr std::string_view kLongName = "长名称";
inline constexpr std::string_view kNet = "Net";
inline constexpr std::string_view kSubNet = "Sub-Net";
inline constexpr std::string_view kInPort = "输入端口";
inline constexpr std::string_view kOutPort = "输出端口";
inline constexpr std::string_view kPixelIc = "像素芯片";
inline constexpr std::string_view kRefresh = "刷新率";
inline constexpr std::string_view kWorkModeField = "工作模式";
inline constexpr std::string_view kIpAddress = "IP地址";
// Settings a reply does not carry.
inline constexpr std::string_view kSpiPorts = "DAT1/CLK1排序";
inline constexpr std::string_view kDmxTimingFields = "Break/MAB时间与DMX刷新率";
inline constexpr std::string_view kDhcpWeb = "DHCP/WEB开关";
inline constexpr std::string_view kMask = "子网掩码";
inline constexpr std::string_view kFactoryAddress = "出厂地址";
inline constexpr std::string_view kFactoryPixelIc = "像素芯片(出厂设定)";
// Settings sent, as the record names them beside their values.
inline constexpr std::string_view kSpiData = "DAT1";
inline constexpr std::string_view kSpiClock = "CLK/DAT2";
inline constexpr std::string_view kBreakTime = "BreakT";
inline constexpr std::string_view kBreakDelay = "BL";
inline constexpr std::string_view kDmxRefresh = "DMX刷新率";
inline constexpr std::string_view kDhcp = "DHCP";
inline constexpr std::string_view kWeb = "WEB";
inline constexpr std::string_view kOn = "开";
inline constexpr std::string_view kOff = "关";

// Record lines.
inline constexpr std::string_view kCsvHeader = "时间,类别,内容";
inline constexpr std::string_view kTo = " → ";
inline constexpr std::string_view kController = "控制器";
inline constexpr std::string_view kSerial = "SN:";
inline constexpr std::string_view kNoController = "未识别到控制器";
inline constexpr std::string_view kSendFailed = "发送失败：";
inline constexpr std::string_view kTookEffect = "已生效";
// A new address took effect: the controller answered there.
inline constexpr std::string_view kTookEffectAt = "已生效：控制器已在 %1 回复";
// The strip's offer once it has.
inline constexpr std::string_view kTargetMoved = "以 %1 为目标";
inline constexpr std::string_view kDidNotTake = "未生效，";
inline constexpr std::string_view kExpected = " 应为";
inline constexpr std::string_view kFound = "，实为";
inline constexpr std::string_view kNoReply = "控制器未回复";
inline constexpr std::string_view kWithinSeconds = "（等待 %1 秒）";
inline constexpr std::string_view kNotPolled =
    "未核对：等待期间本软件没有轮询控制器（正在发送DMX时不轮询），无从得知它是否回复";
inline constexpr std::string_view kRepliedAgain = "控制器已重新回复";
inline constexpr std::string_view kNotVerifiable = "已发送，回复中不含此项，无法核对：";
inline constexpr std::string_view kSeparator = "；";
// Between a command and the values it sent.
inline constexpr std::string_view kValuesFollow = "：";
// What the operator did beside the commands, and what the network did.
inline constexpr std::string_view kReadFromController = "读取 ← %1";
inline constexpr std::string_view kReadRefusedLine = "读取未执行：没有找到控制器";
inline constexpr std::string_view kAdapterChosen = "选择网卡 %1";
inline constexpr std::string_view kRgbTest = "RGB变换测试";
inline constexpr std::string_view kConsoleTest = "推杆介面";
inline constexpr std::string_view kTestStarted = "%1 开始";
inline constexpr std::string_view kTestStopped = "%1 停止";
inline constexpr std::string_view kAppeared = "出现：%1";
inline constexpr std::string_view kWentQuiet = "已无回复：%1";
inline constexpr std::string_view kCameBack = "重新回复：%1";
inline constexpr std::string_view kListSeparator = "、";

// Findings: a cause, then the one action that mends it.
inline constexpr std::string_view kCauseActionSeparator = "：";
inline constexpr std::string_view kNoAdapter = "没有已连接的网卡";
inline constexpr std::string_view kNoAdapterAction = "请插好网线并启用网卡，稍候本软件会自动找到它";
inline constexpr std::string_view kPortHeld = "UDP端口6454被其他程序占用";
inline constexpr std::string_view kPortHeldAction = "请关闭该程序，再重新启动本软件";
inline constexpr std::string_view kOffNetwork = "控制器 %1 不在所选网卡 %2 的网段";
inline constexpr std::string_view kPickAdapter = "请在网卡列表中选择 %1";
inline constexpr std::string_view kSetPcAddress =
    "请把网卡IP设为 %1, 掩码 %2；或用“更改目标IP”把控制器改到 %3 的网段";
inline constexpr std::string_view kSilent = "所选网卡 %1 上没有控制器回复";
inline constexpr std::string_view kSilentPickAdapter = "出厂IP为 %1 的控制器请在网卡列表中选择 %2";
inline constexpr std::string_view kSilentSetPc = "出厂IP为 %1 的控制器请把网卡IP设为 %2, 掩码 %3";
inline constexpr std::string_view kOtherAdapter =
    "控制器 %1 的回复从网卡 %2 (%3) 到达，不是所选的 %4";
inline constexpr std::string_view kLinkLocal = "所选网卡 %1 是系统自动分配的临时地址，不是固定IP";
inline constexpr std::string_view kDynamic = "所选网卡 %1 的地址由DHCP分配，随时可能改变";
inline constexpr std::string_view kFixedAddressAction =
    "直连控制器时请给网卡设固定IP，如 192.168.1.88, 掩码 255.255.255.0";
inline constexpr std::string_view kSeveral = "有 %1 台控制器在回复 (%2)";
inline constexpr std::string_view kSeveralAction =
    "发往广播地址的命令每台都会执行：请一次只接一台，或勾选“手动指定IP操作”";
inline constexpr std::string_view kSmallBuffer = "系统只给了 %1 KB 接收缓冲区，繁忙的网络上会丢包";
inline constexpr std::string_view kSmallBufferAction =
    "请以root运行 sysctl -w net.core.rmem_max=8388608，再重新启动本软件";

// The question before a command goes to a broadcast address that several controllers hear.
inline constexpr std::string_view kBroadcastCaption = "发往多台控制器";
inline constexpr std::string_view kBroadcastQuestion =
    "“%1”将发往广播地址 %2，最近一分钟有 %3 台控制器在回复，它们都会执行。\n\n"
    "要发给全部 %3 台吗？\n选“否”什么也不发送；也可以在控制器列表中选一台作为目标。";
inline constexpr std::string_view kPickFromList = "从控制器列表选择";
inline constexpr std::string_view kYes = "是";
inline constexpr std::string_view kNo = "否";
inline constexpr std::string_view kWithheld = "未发送：操作员没有同意发给 %1 台控制器";

// The record's window and the strip under the main window.
inline constexpr std::string_view kRecordButton = "操作记录";
inline constexpr std::string_view kRecordWindowTitle = "操作记录";
inline constexpr std::string_view kCurrentFindings = "当前诊断";
inline constexpr std::string_view kNoFindings = "未发现网络设置问题";
inline constexpr std::string_view kMoreFindings = "（另有 %1 项，见操作记录）";
inline constexpr std::string_view kRecordHeading = "记录";
inline constexpr std::string_view kSaveRecord = "保存记录";
inline constexpr std::string_view kDefaultRecordFile = "操作记录.txt";
inline constexpr std::string_view kTextFiles = "文本文件 (*.txt)";
inline constexpr std::string_view kCsvFiles = "CSV 文件 (*.csv)";
inline constexpr std::string_view kSavedTo = "已保存：%1";
inline constexpr std::string_view kNotSaved = "无法保存 %1：%2";
// Why a name cannot be written or read when it is not a file at all.
inline constexpr std::string_view kIsFolder = "这是文件夹，不是文件";
inline constexpr std::string_view kIsFifo = "这是管道（FIFO），不是文件";
inline constexpr std::string_view kIsDevice = "这是设备，不是文件";
inline constexpr std::string_view kIsSocket = "这是套接字，不是文件";

// The controller list.
inline constexpr std::string_view kListTitle = "控制器列表";
inline constexpr std::string_view kListButton = "控制器列表";
inline constexpr std::string_view kRefreshList = "刷新";
inline constexpr std::string_view kTarget = "设为目标";
inline constexpr std::array<std::string_view, 14> kColumns{
    "序列号",      "IP地址",   "状态",     "短名称", "长名称",   "工作模式", "芯片/刷新率",
    "Net/Sub-Net", "输入端口", "输出端口", "固件",   "出厂日期", "端口数",   "最后回复"};
inline constexpr std::string_view kConflict = "IP冲突";
inline constexpr std::string_view kQuiet = "已无回复";
inline constexpr std::string_view kNoSerial = "—";

}  // namespace watch::texts
