<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TForm1</name>
    <message>
        <source>控制器IP:</source>
        <translation>Ctrl. IP:</translation>
    </message>
    <message>
        <source>这里显示目标IP</source>
        <translation>Target IP shows here</translation>
    </message>
    <message>
        <source>手动指定IP操作</source>
        <translation>Manual target IP</translation>
    </message>
    <message>
        <source>请输入IP  :        .         .         .</source>
        <translation>Enter IP:        .         .         .</translation>
    </message>
    <message>
        <source>指定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>网卡列表:</source>
        <translation>Adapters:</translation>
    </message>
    <message>
        <source>&lt;&lt;必须点击选中对应的网卡! 不点可能连不上! </source>
        <translation>&lt;&lt;Click the matching adapter, or no link! </translation>
    </message>
    <message>
        <source>数据包计数：</source>
        <translation>Packets:</translation>
    </message>
    <message>
        <source>提示：多网卡时显示IP会变动或显示瞬间断线是正常的</source>
        <translation>Note: with several adapters, IP changes or brief link drops are normal</translation>
    </message>
    <message>
        <source>Name(控制器名称--可修改, 可点读取按钮读出控制器信息):</source>
        <translation>Name (controller name, editable; press Read to read it from the controller):</translation>
    </message>
    <message>
        <source>长名(Long-64):</source>
        <translation>Long (max 64):</translation>
    </message>
    <message>
        <source>短名(Short-18):</source>
        <translation>Short (max 18):</translation>
    </message>
    <message>
        <source>DMX Input(输入口排序):</source>
        <translation>DMX Input (port order):</translation>
    </message>
    <message>
        <source>DMX Output(输出口排序):</source>
        <translation>DMX Output (port order):</translation>
    </message>
    <message>
        <source>更改.端口/名称</source>
        <translation>Change ports/names</translation>
    </message>
    <message>
        <source>Q-340自动IP设置</source>
        <translation>Q-340 automatic IP settings</translation>
    </message>
    <message>
        <source>读</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>LED SPI端口排序（每个端子680/768/1020/个像素 * 端子数; V4.105以上适用！）</source>
        <translation>LED SPI port order (680/768/1020 px per output × outputs; V4.105 and later!)</translation>
    </message>
    <message>
        <source>控制器IP地址设置</source>
        <translation>Controller IP address</translation>
    </message>
    <message>
        <source>IP 地 址 :        .         .         .</source>
        <translation>IP address:        .         .         .</translation>
    </message>
    <message>
        <source>IP填充2x/192x</source>
        <translation>Fill 2.x / 192.x</translation>
    </message>
    <message>
        <source>子网掩码:          .           .            .</source>
        <translation>Subnet mask:          .           .            .</translation>
    </message>
    <message>
        <source>更改目标IP</source>
        <translation>Change target IP</translation>
    </message>
    <message>
        <source>控制模式设置(老款Q310在面板上设置模式)</source>
        <translation>Control mode (old Q310: set the mode on its front panel)</translation>
    </message>
    <message>
        <source>工作模式:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>刷新率:             (Hz)</source>
        <translation>Rate:             (Hz)</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>高级参数</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>ART-NET 输出测试</source>
        <translation>ART-NET output test</translation>
    </message>
    <message>
        <source>RGB变换测试</source>
        <translation>RGB cycle test</translation>
    </message>
    <message>
        <source>推杆介面</source>
        <translation>Fader console</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>显示DMX值</source>
        <translation>Show DMX values</translation>
    </message>
    <message>
        <source>控制器DMX发送帧率设置（勿乱设置此项,否则灯具不能正常控制）</source>
        <translation>Controller DMX frame rate (change with care, or fixtures misbehave)</translation>
    </message>
    <message>
        <source>刷新率:               Hz</source>
        <translation>Refresh:               Hz</translation>
    </message>
    <message>
        <source>读出的刷新率 (Hz)</source>
        <translation>Refresh rate read back (Hz)</translation>
    </message>
    <message>
        <source>控制器信息</source>
        <translation>Controller identity</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>RGB变换周期 (ms)</source>
        <translation>RGB change period (ms)</translation>
    </message>
    <message>
        <source>Port 1:</source>
        <translation>Port 1:</translation>
    </message>
    <message>
        <source>Port 2:</source>
        <translation>Port 2:</translation>
    </message>
    <message>
        <source>Port 3:</source>
        <translation>Port 3:</translation>
    </message>
    <message>
        <source>Port 4:</source>
        <translation>Port 4:</translation>
    </message>
    <message>
        <source>Net Address:</source>
        <translation>Net Address:</translation>
    </message>
    <message>
        <source>Sub-Net Address:</source>
        <translation>Sub-Net Address:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>WEB-SET</source>
        <translation>WEB-SET</translation>
    </message>
    <message>
        <source>DAT1:</source>
        <translation>DAT1:</translation>
    </message>
    <message>
        <source>CLK/DAT2:</source>
        <translation>CLK/DAT2:</translation>
    </message>
    <message>
        <source>SPI (IC):</source>
        <translation>SPI (IC):</translation>
    </message>
    <message>
        <source>BreakT:</source>
        <translation>BreakT:</translation>
    </message>
    <message>
        <source>BL:</source>
        <translation>BL:</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>  [演示模式: 模拟控制器 %1, 不使用网络]</source>
        <translation>  [Demo mode: simulated controller %1, no network used]</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>本机没有地址为 %1 的网卡；本机的网卡：%2</source>
        <translation>This PC has no adapter with the address %1; its adapters: %2</translation>
    </message>
    <message>
        <source>（没有）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>没有占用UDP端口6454，收不到任何回复，无法查找</source>
        <translation>UDP port 6454 is not held: no reply can arrive, so nothing can be found</translation>
    </message>
    <message>
        <source>出错：%1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>可以载入：%1</source>
        <translation>Can be loaded: %1</translation>
    </message>
    <message>
        <source>%2 秒内没有找到控制器 %1</source>
        <translation>Controller %1 was not found within %2 s</translation>
    </message>
    <message>
        <source>文件中没有DHCP开关、SPI端口排序和DMX时序：回复中没有它们，只有窗口中有</source>
        <translation>The file holds no DHCP switch, SPI order or DMX timing: no reply carries them, only the window holds them</translation>
    </message>
    <message>
        <source>设置表 %1 有错误，什么都没有发送：</source>
        <translation>The sheet %1 has faults; nothing was sent:</translation>
    </message>
    <message>
        <source>%1：%2 项更改</source>
        <translation>%1: %2 change(s)</translation>
    </message>
    <message>
        <source>无法设置：%1</source>
        <translation>Cannot be set up: %1</translation>
    </message>
    <message>
        <source>设置表第 %1 行：没有找到这台设备</source>
        <translation>Sheet row %1: this box was not found</translation>
    </message>
    <message>
        <source>不在设置表中：%1</source>
        <translation>Not in the sheet: %1</translation>
    </message>
    <message>
        <source>这只是预览（--dry-run）：什么都没有发送</source>
        <translation>This was only a preview (--dry-run): nothing was sent</translation>
    </message>
    <message>
        <source>收到中断：正在进行的核对结束后停止（再按一次Ctrl-C立即退出）</source>
        <translation>Interrupted: stopping once the running check has ended (Ctrl-C again quits at once)</translation>
    </message>
    <message>
        <source>%1 秒内没有设置完，停止等待</source>
        <translation>Not finished within %1 s; no longer waiting</translation>
    </message>
    <message>
        <source>以下设备没有全部按表设置好：</source>
        <translation>These boxes are not all set up as the sheet asks:</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>dmx</name>
    <message>
        <source>RGB变换测试</source>
        <translation>RGB cycle test</translation>
    </message>
    <message>
        <source>R-G-B测试中...</source>
        <translation>R-G-B testing...</translation>
    </message>
    <message>
        <source>  RGB测试按钮已按下！请先关闭RGB测试模式！ </source>
        <translation>  The RGB test button is down! Turn the RGB test off first! </translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>显示接收DMX通道值</source>
        <translation>Received DMX channel values</translation>
    </message>
    <message>
        <source>DMX域(端口):</source>
        <translation>Universe:</translation>
    </message>
    <message>
        <source>数据计数器:</source>
        <translation>Packets:</translation>
    </message>
    <message>
        <source>如果接收的数据有停顿现像，请检查路由器/电脑防火墙设置</source>
        <translation>If the received data stalls, check the router / PC firewall settings</translation>
    </message>
    <message>
        <source>ART-NET 输出测试（可测试512个通道, 可选择256个域之一）</source>
        <translation>ART-NET output test (512 channels, any one of 256 universes)</translation>
    </message>
    <message>
        <source>推杆地址通道(组)          </source>
        <translation>Fader channels (groups)          </translation>
    </message>
    <message>
        <source>允许多选</source>
        <translation>Multi-select</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>选定DMX地址</source>
        <translation>Selected ch.</translation>
    </message>
    <message>
        <source>DMX域:</source>
        <translation>Univ:</translation>
    </message>
    <message>
        <source>全输出255</source>
        <translation>All to 255</translation>
    </message>
    <message>
        <source>全输出0</source>
        <translation>All to 0</translation>
    </message>
    <message>
        <source>推杆 %1</source>
        <translation>Fader %1</translation>
    </message>
</context>
<context>
    <name>fleet</name>
    <message>
        <source>“%1”（%2）</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>出厂时间</source>
        <translation>Date of manufacture</translation>
    </message>
    <message>
        <source>配置文件不是有效的JSON：第 %1 个字节处出错</source>
        <translation>The settings file is not valid JSON: error at byte %1</translation>
    </message>
    <message>
        <source>配置文件中有超出范围的数字</source>
        <translation>The settings file holds a number beyond any range</translation>
    </message>
    <message>
        <source>配置文件中“%1”的数字超出范围</source>
        <translation>The number of “%1” in the settings file is beyond any range</translation>
    </message>
    <message>
        <source>配置文件无法读取（%1）</source>
        <translation>The settings file cannot be read (%1)</translation>
    </message>
    <message>
        <source>配置文件的内容应为一个 { } 对象</source>
        <translation>The settings file must hold one { } object</translation>
    </message>
    <message>
        <source>这不是控制器配置文件：“format”应为“artnet-setup profile”</source>
        <translation>This is not a controller settings file: “format” must be “artnet-setup profile”</translation>
    </message>
    <message>
        <source>配置文件缺少版本号“version”</source>
        <translation>The settings file has no version number “version”</translation>
    </message>
    <message>
        <source>配置文件的版本号“version”应为整数</source>
        <translation>The version number “version” of the settings file must be an integer</translation>
    </message>
    <message>
        <source>配置文件的版本 %1 无法读取，本软件只能读取版本 1 和 2</source>
        <translation>Version %1 of the settings file cannot be read; this program reads versions 1 and 2 only</translation>
    </message>
    <message>
        <source>配置文件缺少%1</source>
        <translation>The settings file has no %1</translation>
    </message>
    <message>
        <source>%1应为文字</source>
        <translation>%1 must be text</translation>
    </message>
    <message>
        <source>%1应为整数</source>
        <translation>%1 must be an integer</translation>
    </message>
    <message>
        <source>%1应为4个整数的列表</source>
        <translation>%1 must be a list of 4 integers</translation>
    </message>
    <message>
        <source>%1含有GBK无法表示的字符</source>
        <translation>%1 has characters that GBK cannot represent</translation>
    </message>
    <message>
        <source>%1含有控制字符（如换行），名称中不能有</source>
        <translation>%1 has control characters (such as a line break); a name cannot have them</translation>
    </message>
    <message>
        <source>%1以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别</source>
        <translation>%1 begins as this program&apos;s own name does: the controller would no longer be recognised</translation>
    </message>
    <message>
        <source>%1为 %2 个字节(GBK)，最多 %3 个</source>
        <translation>%1 is %2 bytes long (GBK); at most %3 are allowed</translation>
    </message>
    <message>
        <source>%1为 %2，超出范围 %3--%4</source>
        <translation>%1 is %2, outside the range %3--%4</translation>
    </message>
    <message>
        <source>%1为 %2，不是芯片列表中的代码</source>
        <translation>%1 is %2, not a code in the chip list</translation>
    </message>
    <message>
        <source>%1为 %2，刷新率只能是 %3</source>
        <translation>%1 is %2; the refresh rate can only be one of %3</translation>
    </message>
    <message>
        <source>%1应为“192.168.1.100”这样的四段地址</source>
        <translation>%1 must be a four-part address such as “192.168.1.100”</translation>
    </message>
    <message>
        <source>%1为 %2，第一段应在 %3--%4 之间</source>
        <translation>%1 is %2; its first part must be within %3--%4</translation>
    </message>
    <message>
        <source>%1为 %2，不是有效的子网掩码</source>
        <translation>%1 is %2, not a valid subnet mask</translation>
    </message>
    <message>
        <source>%1为 %2，地址 %3 的掩码只能是 %4</source>
        <translation>%1 is %2; the mask of address %3 can only be %4</translation>
    </message>
    <message>
        <source>有%1却缺少%2，两者须同时给出</source>
        <translation>%1 is given without %2; both must be given together</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（按地址推定）</source>
        <translation> (inferred from the address)</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>载入设置</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>包括IP地址</source>
        <translation>Include IP address</translation>
    </message>
    <message>
        <source>控制器设置 (*.json)</source>
        <translation>Controller settings (*.json)</translation>
    </message>
    <message>
        <source>请先在列表中选一台控制器</source>
        <translation>Choose a controller in the list first</translation>
    </message>
    <message>
        <source>控制器 %1 已是这些设置，不需要更改</source>
        <translation>Controller %1 already has these settings; nothing needs to change</translation>
    </message>
    <message>
        <source>载入后控制器 %1 的这些设置会改变：</source>
        <translation>Loading the file changes these settings of controller %1:</translation>
    </message>
    <message>
        <source>%1：%2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>发送更改命令吗？每条命令后控制器会重启，本软件逐条核对。</source>
        <translation>Send the commands? The controller restarts after each command; this program checks them one by one.</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>无法载入 %1：%2</source>
        <translation>Cannot load %1: %2</translation>
    </message>
    <message>
        <source>克隆</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>设置载入控制器 %1，%2 项更改，%3 条命令</source>
        <translation>Loading settings into controller %1: changes %2, commands %3</translation>
    </message>
    <message>
        <source>上一条命令未核对到回复，其余命令没有发送</source>
        <translation>No reply was seen after the last command; the remaining commands were not sent</translation>
    </message>
    <message>
        <source>一条命令没有发出，其余命令也没有发送</source>
        <translation>A command did not go; the remaining commands were not sent either</translation>
    </message>
    <message>
        <source>%1应为 true 或 false</source>
        <translation>%1 should be true or false</translation>
    </message>
    <message>
        <source>DHCP开关</source>
        <translation>DHCP switch</translation>
    </message>
    <message>
        <source>SPI端口DAT1</source>
        <translation>SPI output DAT1</translation>
    </message>
    <message>
        <source>SPI端口CLK/DAT2</source>
        <translation>SPI output CLK/DAT2</translation>
    </message>
    <message>
        <source>DMX Break时间(BreakT)</source>
        <translation>DMX break time (BreakT)</translation>
    </message>
    <message>
        <source>DMX MAB时间(BL)</source>
        <translation>DMX mark after break (BL)</translation>
    </message>
    <message>
        <source>DMX刷新率</source>
        <translation>DMX refresh rate</translation>
    </message>
    <message>
        <source>未知（控制器不报告）</source>
        <translation>unknown (the controller does not report it)</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>载入时控制器 %1 将设为手动目标（勾选“手动指定IP操作”），此后主窗口的命令只发往它。</source>
        <translation>Loading makes controller %1 the manual target (“Manual target IP” ticked): the main window&apos;s commands then go to it alone.</translation>
    </message>
    <message>
        <source>控制器 %1 已设为手动目标（已勾选“手动指定IP操作”），主窗口的命令现在只发往它</source>
        <translation>Controller %1 is now the manual target (“Manual target IP” ticked): the main window&apos;s commands go to it alone</translation>
    </message>
    <message>
        <source>载入设置进度</source>
        <translation>Loading settings</translation>
    </message>
    <message>
        <source>第 %1/%2 条命令“%3”：%4</source>
        <translation>Command %1/%2 “%3”: %4</translation>
    </message>
    <message>
        <source>设置已全部载入控制器 %1</source>
        <translation>All settings loaded into controller %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正在把设置载入控制器，请等它结束后再设置节点</source>
        <translation>Settings are being loaded into a controller: set up the node once that has ended</translation>
    </message>
    <message>
        <source>设置文件只用于本厂的控制器；其他厂家的节点请用“设置节点…”</source>
        <translation>Settings files are for our controllers only; for another maker&apos;s node use “Set up node…”</translation>
    </message>
    <message>
        <source>MAC地址</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>当前IP地址</source>
        <translation>current IP address</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>第 %1 行“%2”列：%3</source>
        <translation>Row %1, column “%2”: %3</translation>
    </message>
    <message>
        <source>设置表是空的</source>
        <translation>The sheet is empty</translation>
    </message>
    <message>
        <source>从这一行开始的引号没有结束</source>
        <translation>A quote that starts on this row never ends</translation>
    </message>
    <message>
        <source>没有“%1”这一列：列名可以是 serial、mac、address、short_name、long_name、ip、mask、net、subnet、in1-in4、out1-out4、mode、chip、refresh、dhcp、spi_data、spi_clock、break_time、break_delay、dmx_refresh</source>
        <translation>There is no column “%1”: the columns can be serial, mac, address, short_name, long_name, ip, mask, net, subnet, in1-in4, out1-out4, mode, chip, refresh, dhcp, spi_data, spi_clock, break_time, break_delay, dmx_refresh</translation>
    </message>
    <message>
        <source>“%1”列出现了两次</source>
        <translation>Column “%1” is there twice</translation>
    </message>
    <message>
        <source>这一行的格子比列名多</source>
        <translation>This row has more cells than there are column names</translation>
    </message>
    <message>
        <source>JSON设置表应为一个 [ ] 数组，每台设备一个 { } 对象</source>
        <translation>A JSON sheet must be one [ ] array with one { } object per box</translation>
    </message>
    <message>
        <source>这一项应为一个 { } 对象</source>
        <translation>This entry must be a { } object</translation>
    </message>
    <message>
        <source>“%1”应为文字、整数或 true/false</source>
        <translation>“%1” must be text, an integer, or true/false</translation>
    </message>
    <message>
        <source>没有指明是哪台设备：请填 serial（本厂控制器的序列号），或 mac、address（其他厂家的节点）</source>
        <translation>No box is named: fill in serial (for our controllers), or mac or address (for other makers&apos; nodes)</translation>
    </message>
    <message>
        <source>serial、mac、address 只能填其中一个</source>
        <translation>Fill in only one of serial, mac and address</translation>
    </message>
    <message>
        <source>“%1”不是序列号：应为最多8位数字，如 12345 或 SN:12345</source>
        <translation>“%1” is no serial number: it must be up to 8 digits, such as 12345 or SN:12345</translation>
    </message>
    <message>
        <source>“%1”不是MAC地址：应为 00:1a:2b:3c:4d:5e 这样的六组十六进制数</source>
        <translation>“%1” is no MAC address: it must be six pairs of hexadecimal digits such as 00:1a:2b:3c:4d:5e</translation>
    </message>
    <message>
        <source>%1为 %2，应为0到15，或 Net:Sub:Uni（如 1:2:5）</source>
        <translation>%1 is %2; it must be 0 to 15, or Net:Sub:Uni (such as 1:2:5)</translation>
    </message>
    <message>
        <source>%1为 %2，与这一行的 Net/Sub-Net（%3/%4）不一致：一台设备的端口共用 Net 和 Sub-Net</source>
        <translation>%1 is %2, which does not agree with this row&apos;s Net/Sub-Net (%3/%4): the ports of a box share their Net and Sub-Net</translation>
    </message>
    <message>
        <source>%1只能用于本厂的控制器（按 serial 指明的行）</source>
        <translation>%1 is for our controllers only (rows that name a serial)</translation>
    </message>
    <message>
        <source>设备 %1 在第 %2 行已经出现：一台设备只能有一行</source>
        <translation>Box %1 is already on row %2: a box can have one row only</translation>
    </message>
    <message>
        <source>IP地址 %1 与第 %2 行相同：两台设备不能用同一个地址</source>
        <translation>IP address %1 is the same as on row %2: two boxes cannot have one address</translation>
    </message>
    <message>
        <source>这台设备的端口%1没有%2方向，无法设置它的Universe</source>
        <translation>Port %1 of this box has no %2 direction: its universe cannot be set</translation>
    </message>
    <message>
        <source>有%1却缺少%2：控制器不报告SPI输出顺序、DMX时序和DHCP，这六项须一起给出，如设置文件中一样</source>
        <translation>%1 is given without %2: the controllers do not report the SPI order, the DMX timing and DHCP, so these six go together, as in a settings file</translation>
    </message>
    <message>
        <source>按表设置</source>
        <translation>Sheet set-up</translation>
    </message>
    <message>
        <source>（设置表第 %1 行）</source>
        <translation> (sheet row %1)</translation>
    </message>
    <message>
        <source>第 %1/%2 台：%3，%4 项更改</source>
        <translation>Box %1/%2: %3, %4 change(s)</translation>
    </message>
    <message>
        <source>%1 已发往 %2</source>
        <translation>%1 sent to %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>等待设置</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>正在设置</source>
        <translation>Being set up</translation>
    </message>
    <message>
        <source>全部生效</source>
        <translation>All took effect</translation>
    </message>
    <message>
        <source>有设置未生效</source>
        <translation>Some settings did not take effect</translation>
    </message>
    <message>
        <source>没有应答，其余设置没有发送</source>
        <translation>No answer; the rest was not sent</translation>
    </message>
    <message>
        <source>命令没有发出</source>
        <translation>A command did not go</translation>
    </message>
    <message>
        <source>无法设置</source>
        <translation>Cannot be set up</translation>
    </message>
    <message>
        <source>设置开始：%1 台已找到的设备，逐台设置</source>
        <translation>Set-up begins: %1 boxes found, one at a time</translation>
    </message>
    <message>
        <source>设置继续</source>
        <translation>Set-up resumed</translation>
    </message>
    <message>
        <source>设置已停止：%1/%2 台已结束，其余可以继续设置</source>
        <translation>Set-up stopped: %1/%2 boxes finished; the rest can be resumed</translation>
    </message>
    <message>
        <source>设置结束：%1 台设备，%2 台全部生效，%3 台没有</source>
        <translation>Set-up finished: %1 devices, %2 took effect, %3 did not</translation>
    </message>
    <message>
        <source>已是这些设置，无需更改</source>
        <translation>Already so; nothing to change</translation>
    </message>
    <message>
        <source>按表设置…</source>
        <translation>Set up from sheet…</translation>
    </message>
    <message>
        <source>设置表 (*.csv *.json)</source>
        <translation>Patch sheets (*.csv *.json)</translation>
    </message>
    <message>
        <source>设置表 %1 有以下错误，没有发送任何命令：</source>
        <translation>The sheet %1 has these faults; nothing was sent:</translation>
    </message>
    <message>
        <source>按表设置：预览</source>
        <translation>Set up from sheet: preview</translation>
    </message>
    <message>
        <source>设置表找到 %1 台设备，其中 %2 台有更改；开始后逐台设置，每条命令都核对。</source>
        <translation>The sheet found %1 boxes, %2 of them with changes. Once started, they are set up one at a time, each command checked.</translation>
    </message>
    <message>
        <source>设备与更改</source>
        <translation>Boxes and changes</translation>
    </message>
    <message>
        <source>%1（设置表第 %2 行）</source>
        <translation>%1 (sheet row %2)</translation>
    </message>
    <message>
        <source>无法设置：%1</source>
        <translation>Cannot be set up: %1</translation>
    </message>
    <message>
        <source>设置表第 %1 行：没有找到这台设备</source>
        <translation>Sheet row %1: no such box was found</translation>
    </message>
    <message>
        <source>%1：不在设置表中</source>
        <translation>%1: not in the sheet</translation>
    </message>
    <message>
        <source>开始设置</source>
        <translation>Start set-up</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>按表设置：%1/%2 台已结束，正在设置 %3</source>
        <translation>Sheet set-up: %1/%2 boxes finished, setting up %3</translation>
    </message>
    <message>
        <source>按表设置：%1/%2 台已结束，%3 的核对结束后停止</source>
        <translation>Sheet set-up: %1/%2 boxes finished; stopping once the check of %3 has ended</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>正在按表设置，请等它结束或停止后再操作</source>
        <translation>A sheet set-up is running: wait until it has finished or stop it first</translation>
    </message>
    <message>
        <source>正在把设置载入控制器，请等它结束后再按表设置</source>
        <translation>Settings are being loaded into a controller: set up from the sheet once that has ended</translation>
    </message>
    <message>
        <source>文件有 %1 字节，设置文件和设置表最多 %2 字节</source>
        <translation>The file has %1 bytes; settings files and sheets have at most %2</translation>
    </message>
    <message>
        <source>读出的内容超过 %1 字节，不会是设置文件或设置表</source>
        <translation>More than %1 bytes were read from it; no settings file or sheet is that large</translation>
    </message>
</context>
<context>
    <name>session</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>提示: 设置错误! </source>
        <translation>Note: setting error! </translation>
    </message>
    <message>
        <source> ART-NET 设置与测试软件 V1.39 (2022-12-13)  For:Q-310/320/330/340  单机版</source>
        <translation> ART-NET Setup and Test V1.39 (2022-12-13)  For:Q-310/320/330/340  Standalone</translation>
    </message>
    <message>
        <source>这里显示目标IP</source>
        <translation>Target IP shows here</translation>
    </message>
    <message>
        <source>没有发现控制器! </source>
        <translation>No controller found! </translation>
    </message>
    <message>
        <source> .......断线!......</source>
        <translation> .......Link lost!......</translation>
    </message>
    <message>
        <source> .......扫描网络中......</source>
        <translation> .......Scanning the network......</translation>
    </message>
    <message>
        <source>  &lt;当前为Node节点模式&gt; ART-NET To DMX</source>
        <translation>  &lt;Now in Node mode&gt; ART-NET To DMX</translation>
    </message>
    <message>
        <source>  &lt;当前为Server服务器模式&gt; DMX To ART-NET</source>
        <translation>  &lt;Now in Server mode&gt; DMX To ART-NET</translation>
    </message>
    <message>
        <source>没有查找到设备!</source>
        <translation>No device found!</translation>
    </message>
    <message>
        <source>  出厂时间:</source>
        <translation>  Made: </translation>
    </message>
    <message>
        <source>年</source>
        <translation>-</translation>
    </message>
    <message>
        <source>月</source>
        <translation> </translation>
    </message>
    <message>
        <source>  固件:V</source>
        <translation> Firmware: V</translation>
    </message>
    <message>
        <source> 命令已发送！ </source>
        <translation> Command sent! </translation>
    </message>
    <message>
        <source> 长名称 超出64个字符！ </source>
        <translation> The long name is longer than 64 characters! </translation>
    </message>
    <message>
        <source> 短名称 超出18个字符！ </source>
        <translation> The short name is longer than 18 characters! </translation>
    </message>
    <message>
        <source> 名称含有GBK无法表示的字符！ </source>
        <translation> The name has characters that GBK cannot represent! </translation>
    </message>
    <message>
        <source> 名称含有控制字符（如换行）！ </source>
        <translation> The name has control characters (such as a line break)! </translation>
    </message>
    <message>
        <source> 短名称不能以“ART-NET模”开头：这是本软件自己的名称，控制器将无法识别！ </source>
        <translation> The short name cannot begin as this program&apos;s own name does: the controller would no longer be recognised! </translation>
    </message>
    <message>
        <source> 没有找到控制器！  不能读取目标参数！ 所有显示框为打开默认的值并非控制器的参数!  </source>
        <translation> No controller found!  Cannot read the target&apos;s settings! All boxes show the defaults loaded at start-up, not the controller&apos;s settings!  </translation>
    </message>
    <message>
        <source> DHCP命令已发送！ </source>
        <translation> DHCP command sent! </translation>
    </message>
    <message>
        <source> 没有找到控制器！  任何操作无效！  </source>
        <translation> No controller found!  No operation has any effect!  </translation>
    </message>
    <message>
        <source> 变更IP命令已发送！  </source>
        <translation> Change IP command sent!  </translation>
    </message>
    <message>
        <source> 果修改后控制器IP与网卡IP不在同一网段，要修改本机网卡IP地址！ </source>
        <translation> If the controller&apos;s new IP is not on the same network as the adapter&apos;s IP, change this PC&apos;s adapter IP address! </translation>
    </message>
    <message>
        <source> 恢复出厂命令已执行！ </source>
        <translation> Factory reset command carried out! </translation>
    </message>
    <message>
        <source> 命令没有发出！ </source>
        <translation> Command not sent! </translation>
    </message>
    <message>
        <source>网卡的发送队列已满（多因网上有不回应的地址），请稍后再试。</source>
        <translation>The adapter&apos;s send queue is full (mostly because of addresses on the network that do not answer). Try again shortly.</translation>
    </message>
    <message>
        <source>没有能到达目标地址的网卡，请检查目标IP和所选网卡。</source>
        <translation>No adapter reaches the target address. Check the target IP and the chosen adapter.</translation>
    </message>
    <message>
        <source> 无效数值！数值范围:1--223 </source>
        <translation> Invalid value! Range: 1--223 </translation>
    </message>
    <message>
        <source> 无效数值！数值范围:0--255 </source>
        <translation> Invalid value! Range: 0--255 </translation>
    </message>
    <message>
        <source>无效的子网掩码设置！！ IP 2.x.x.x段的掩码为:255.0.0.0  </source>
        <translation>Invalid subnet mask!! The subnet mask of the IP 2.x.x.x network is: 255.0.0.0  </translation>
    </message>
    <message>
        <source>无效的子网掩码设置！！ IP 192.168.x.x 段的掩码为:255.255.255.0  </source>
        <translation>Invalid subnet mask!! The subnet mask of the IP 192.168.x.x network is: 255.255.255.0  </translation>
    </message>
    <message>
        <source> UDP端口6454已被其它程序占用，无法接收控制器数据！请关闭其它ART-NET软件后重新打开本软件。 </source>
        <translation> UDP port 6454 is held by another program; controller data cannot be received! Close the other ART-NET software, then open this program again. </translation>
    </message>
    <message>
        <source>占用程序: </source>
        <translation>Held by: </translation>
    </message>
    <message>
        <source>使用方法：(例如：控制器出厂默认IP：192.168.1.100 ; 掩码:255.255.255.0)</source>
        <translation>How to use: (example: controller factory IP: 192.168.1.100 ; subnet mask: 255.255.255.0)</translation>
    </message>
    <message>
        <source>          [不同型号出厂默认IP不同！请查看盒子标签。]</source>
        <translation>          [Factory IPs differ between models! See the label on the box.]</translation>
    </message>
    <message>
        <source>1、手动设置网卡IP地址为:192.168.1.88  [控制器与电脑直连时，不能使用自动获取IP!]</source>
        <translation>1. Set the adapter&apos;s IP address by hand to: 192.168.1.88  [With the controller cabled straight to the PC, do not use an automatic IP!]</translation>
    </message>
    <message>
        <source>2、手动设置网卡掩码为:255.255.255.0, --&gt;&apos;确定&apos; </source>
        <translation>2. Set the adapter&apos;s subnet mask by hand to: 255.255.255.0, --&gt;&apos;OK&apos; </translation>
    </message>
    <message>
        <source>3、网卡列表”选中刚才设置的网卡如IP 192.168.1.88</source>
        <translation>3. In the adapter list, choose the adapter just set up, e.g. IP 192.168.1.88</translation>
    </message>
    <message>
        <source>当连接正常时会显示ART-NET控制器SN号;</source>
        <translation>When the connection works, the ART-NET controller&apos;s SN is shown;</translation>
    </message>
    <message>
        <source>注意：读出SN号时更改参数才有效) 设置成功会重启控制器;</source>
        <translation>Note: changes only take effect once the SN has been read; a successful setting restarts the controller;</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Net Address与Sub-Net Address尽量不要改，不匹配会连不上！</source>
        <translation>Better leave Net Address and Sub-Net Address as they are: if they do not match, nothing connects!</translation>
    </message>
    <message>
        <source>提示: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>node    是节点模式：卡侬头输出DMX信号--&gt;控制灯具; </source>
        <translation>node   is Node mode: the XLR sockets output DMX --&gt; to control the fixtures; </translation>
    </message>
    <message>
        <source>Server是服务器模式：卡侬头输入DMX信号,转成ART-NET信号通过网线传到电脑3D软件;</source>
        <translation>Server is Server mode: the XLR sockets take DMX in, turned into ART-NET and sent over the network cable to the PC&apos;s 3D software;</translation>
    </message>
    <message>
        <source>DMX Output端口可设为相同域输出，控制器相当于信号放大器使用 </source>
        <translation>DMX Output ports can be set to the same universe: the controller then works as a signal amplifier </translation>
    </message>
    <message>
        <source>DMX Output端口/域超过16个时，请把“Sub-Net Address”增加1 </source>
        <translation>With more than 16 DMX Output ports/universes, increase “Sub-Net Address” by 1 </translation>
    </message>
    <message>
        <source>          例如 Prot1=00, Sub-Net Address=1时，表示第17口，如此类推十六进制 </source>
        <translation>          e.g. Port1=00 with Sub-Net Address=1 means port 17, and so on, in hexadecimal </translation>
    </message>
    <message>
        <source>使用MA或珍珠2004模拟器时,必须要把控制器IP改为2.0.0.x网段，掩码255.0.0.0</source>
        <translation>With the MA or Pearl 2004 simulator, the controller IP must be changed to the 2.0.0.x network, subnet mask 255.0.0.0</translation>
    </message>
    <message>
        <source>   这是系统固定使用此2网段输出的，非盒子问题。老虎控台无IP段限制</source>
        <translation>   Those systems always output on this 2.x network; it is not a fault of the box. Tiger consoles have no network limit</translation>
    </message>
    <message>
        <source>最后再提醒！控制器与电脑网卡IP必须在同一网段、掩码相同才能连接上！</source>
        <translation>A last reminder! The controller and the PC&apos;s adapter must be on the same network with the same subnet mask to connect!</translation>
    </message>
    <message>
        <source>当设置完后，请把本测试设置软件关掉！否则会占用其它软件的使用！</source>
        <translation>When you are done, close this set-up and test program! Otherwise it keeps other software from working!</translation>
    </message>
    <message>
        <source>Q-320盒子选项中&apos;BOX直连&apos;为两个以上的ART－NET盒子直接连接（不经电脑）； </source>
        <translation>Q-320: the option &apos;BOX link&apos; connects two or more ART-NET boxes directly (without a PC); </translation>
    </message>
    <message>
        <source>Q-320盒子一台设为服务器模式发送ART-NET信号，其它1台或多台可以接收此盒信号 </source>
        <translation>Set one Q-320 box to Server mode to send ART-NET; one or more other boxes can receive it </translation>
    </message>
    <message>
        <source>此功能用在一些不方便布DMX信线而有网线的地方。 </source>
        <translation>This is for places where a DMX cable is hard to run but a network cable is there. </translation>
    </message>
    <message>
        <source>Q-330控制器出厂默认IP：2.0.0.100 ; 掩码:255.0.0.0)</source>
        <translation>Q-330 controller factory IP: 2.0.0.100 ; subnet mask: 255.0.0.0</translation>
    </message>
    <message>
        <source>1、手动设置网卡IP地址为:2.0.0.88  [直连不能使用自动获取IP!]</source>
        <translation>1. Set the adapter&apos;s IP address by hand to: 2.0.0.88  [Cabled straight to the PC: no automatic IP!]</translation>
    </message>
    <message>
        <source>2、手动设置网卡掩码为:255.0.0.0, --&gt;&apos;确定&apos; </source>
        <translation>2. Set the adapter&apos;s subnet mask by hand to: 255.0.0.0, --&gt;&apos;OK&apos; </translation>
    </message>
    <message>
        <source>1_Node 节点模式</source>
        <translation>1_Node mode</translation>
    </message>
    <message>
        <source>2_Server服务器模式</source>
        <translation>2_Server mode</translation>
    </message>
    <message>
        <source>3_Node与Server同时工作-单口专用</source>
        <translation>3_Node+Server, 1 port only</translation>
    </message>
    <message>
        <source>4_Node&amp;RS485单口专用</source>
        <translation>4_Node&amp;RS485, 1 port only</translation>
    </message>
    <message>
        <source>5_订制专用1--非专用勿设</source>
        <translation>5_Custom 1--not for general use</translation>
    </message>
    <message>
        <source>6_订制专用2--非专用勿设</source>
        <translation>6_Custom 2--not for general use</translation>
    </message>
    <message>
        <source>选择SPI口信号;出厂WS2812 Hig speed</source>
        <translation>Choose SPI signal; factory WS2812 High speed</translation>
    </message>
    <message>
        <source>1_WS2801  双数据线灯带</source>
        <translation>1_WS2801  2-wire (data+clock) strip</translation>
    </message>
    <message>
        <source>2_P9813   双数据线灯带</source>
        <translation>2_P9813   2-wire (data+clock) strip</translation>
    </message>
    <message>
        <source>3_WS2812/13_2倍速率340点-点少速高-极少用</source>
        <translation>3_WS2812/13_2x rate 340 px-fewer px, faster-rarely used</translation>
    </message>
    <message>
        <source>4_WS2812/13/15/18_1360高速</source>
        <translation>4_WS2812/13/15/18_1360 high speed</translation>
    </message>
    <message>
        <source>5_WS2811_1903_16703_1360低速</source>
        <translation>5_WS2811_1903_16703_1360 low speed</translation>
    </message>
    <message>
        <source>6_GS8206_1360 H(V4.301以上版本)</source>
        <translation>6_GS8206_1360 H(V4.301 and later)</translation>
    </message>
    <message>
        <source>7_TM1814_WRGB(V4.36以上版本)</source>
        <translation>7_TM1814_WRGB(V4.36 and later)</translation>
    </message>
    <message>
        <source>8_800Kb_Hig_RGBW(V4.362以上版本)</source>
        <translation>8_800Kb_Hig_RGBW(V4.362 and later)</translation>
    </message>
    <message>
        <source>9_400Kb_Low_RGBW(V4.362以上版本)</source>
        <translation>9_400Kb_Low_RGBW(V4.362 and later)</translation>
    </message>
    <message>
        <source>10_预留订制-010专用(V4.37以上版本)</source>
        <translation>10_Reserved custom-010 only(V4.37 and later)</translation>
    </message>
    <message>
        <source>11_预留订制-011专用(V4.37以上版本)</source>
        <translation>11_Reserved custom-011 only(V4.37 and later)</translation>
    </message>
    <message>
        <source>BOX直连-专用(无需经电脑多盒子网线直连)</source>
        <translation>BOX link-only (boxes cabled directly, no PC)</translation>
    </message>
</context>
<context>
    <name>watch</name>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>DMX刷新率</source>
        <translation>DMX refresh</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>读取 ← %1</source>
        <translation>Read ← %1</translation>
    </message>
    <message>
        <source>读取未执行：没有找到控制器</source>
        <translation>Read not done: no controller found</translation>
    </message>
    <message>
        <source>选择网卡 %1</source>
        <translation>Adapter chosen: %1</translation>
    </message>
    <message>
        <source>RGB变换测试</source>
        <translation>RGB cycle test</translation>
    </message>
    <message>
        <source>推杆介面</source>
        <translation>Fader console</translation>
    </message>
    <message>
        <source>%1 开始</source>
        <translation>%1 started</translation>
    </message>
    <message>
        <source>%1 停止</source>
        <translation>%1 stopped</translation>
    </message>
    <message>
        <source>出现：%1</source>
        <translation>Appeared: %1</translation>
    </message>
    <message>
        <source>已无回复：%1</source>
        <translation>Gone quiet: %1</translation>
    </message>
    <message>
        <source>重新回复：%1</source>
        <translation>Answers again: %1</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>核对</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>更改.端口/名称</source>
        <translation>Change ports/names</translation>
    </message>
    <message>
        <source>更改控制模式</source>
        <translation>Change control mode</translation>
    </message>
    <message>
        <source>更改SPI端口排序</source>
        <translation>Change SPI port order</translation>
    </message>
    <message>
        <source>更改高级参数(DMX时序)</source>
        <translation>Change advanced settings (DMX timing)</translation>
    </message>
    <message>
        <source>更改DHCP/WEB设置</source>
        <translation>Change DHCP/WEB settings</translation>
    </message>
    <message>
        <source>读取DHCP/WEB设置</source>
        <translation>Read DHCP/WEB settings</translation>
    </message>
    <message>
        <source>更改目标IP</source>
        <translation>Change target IP</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>短名称</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>长名称</source>
        <translation>Long name</translation>
    </message>
    <message>
        <source>输入端口</source>
        <translation>In port #</translation>
    </message>
    <message>
        <source>输出端口</source>
        <translation>Out port #</translation>
    </message>
    <message>
        <source>像素芯片</source>
        <translation>Pixel chip</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>工作模式</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>DAT1/CLK1排序</source>
        <translation>DAT1/CLK1 order</translation>
    </message>
    <message>
        <source>Break/MAB时间与DMX刷新率</source>
        <translation>Break/MAB time and DMX refresh rate</translation>
    </message>
    <message>
        <source>DHCP/WEB开关</source>
        <translation>DHCP/WEB switch</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>出厂地址</source>
        <translation>Factory address</translation>
    </message>
    <message>
        <source>像素芯片(出厂设定)</source>
        <translation>Pixel chip (factory setting)</translation>
    </message>
    <message>
        <source>时间,类别,内容</source>
        <translation>Time,Kind,Text</translation>
    </message>
    <message>
        <source> → </source>
        <translation> → </translation>
    </message>
    <message>
        <source>控制器</source>
        <translation>controller</translation>
    </message>
    <message>
        <source>未识别到控制器</source>
        <translation>no controller identified</translation>
    </message>
    <message>
        <source>发送失败：</source>
        <translation>send failed: </translation>
    </message>
    <message>
        <source>已生效</source>
        <translation>took effect</translation>
    </message>
    <message>
        <source>已生效：控制器已在 %1 回复</source>
        <translation>took effect: the controller answered at %1</translation>
    </message>
    <message>
        <source>以 %1 为目标</source>
        <translation>Make %1 the target</translation>
    </message>
    <message>
        <source>未生效，</source>
        <translation>did not take effect — </translation>
    </message>
    <message>
        <source> 应为</source>
        <translation> should be </translation>
    </message>
    <message>
        <source>，实为</source>
        <translation> but is </translation>
    </message>
    <message>
        <source>控制器未回复</source>
        <translation>no reply from the controller</translation>
    </message>
    <message>
        <source>（等待 %1 秒）</source>
        <translation> (waited %1 s)</translation>
    </message>
    <message>
        <source>未核对：等待期间本软件没有轮询控制器（正在发送DMX时不轮询），无从得知它是否回复</source>
        <translation>not checked: the program did not poll the controller while waiting (it does not poll while sending DMX), so whether it answered is unknown</translation>
    </message>
    <message>
        <source>控制器已重新回复</source>
        <translation>replied again</translation>
    </message>
    <message>
        <source>已发送，回复中不含此项，无法核对：</source>
        <translation>sent, but not in the reply, so not checked: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>没有已连接的网卡</source>
        <translation>No network adapter is connected</translation>
    </message>
    <message>
        <source>请插好网线并启用网卡，稍候本软件会自动找到它</source>
        <translation>plug in the network cable and enable the adapter; this program will find it shortly</translation>
    </message>
    <message>
        <source>UDP端口6454被其他程序占用</source>
        <translation>UDP port 6454 is held by another program</translation>
    </message>
    <message>
        <source>请关闭该程序，再重新启动本软件</source>
        <translation>close that program, then start this program again</translation>
    </message>
    <message>
        <source>控制器 %1 不在所选网卡 %2 的网段</source>
        <translation>Controller %1 is not on the network of the chosen adapter %2</translation>
    </message>
    <message>
        <source>请在网卡列表中选择 %1</source>
        <translation>choose %1 in the adapter list</translation>
    </message>
    <message>
        <source>请把网卡IP设为 %1, 掩码 %2；或用“更改目标IP”把控制器改到 %3 的网段</source>
        <translation>set the adapter IP to %1, subnet mask %2; or use “Change target IP” to move the controller to the network of %3</translation>
    </message>
    <message>
        <source>所选网卡 %1 上没有控制器回复</source>
        <translation>No controller replies on the chosen adapter %1</translation>
    </message>
    <message>
        <source>出厂IP为 %1 的控制器请在网卡列表中选择 %2</source>
        <translation>for a controller at factory IP %1, choose %2 in the adapter list</translation>
    </message>
    <message>
        <source>出厂IP为 %1 的控制器请把网卡IP设为 %2, 掩码 %3</source>
        <translation>for a controller at factory IP %1, set the adapter IP to %2, subnet mask %3</translation>
    </message>
    <message>
        <source>控制器 %1 的回复从网卡 %2 (%3) 到达，不是所选的 %4</source>
        <translation>The reply of controller %1 arrives on adapter %2 (%3), not on the chosen %4</translation>
    </message>
    <message>
        <source>所选网卡 %1 是系统自动分配的临时地址，不是固定IP</source>
        <translation>The chosen adapter %1 has a temporary address the system gave itself, not a fixed IP</translation>
    </message>
    <message>
        <source>所选网卡 %1 的地址由DHCP分配，随时可能改变</source>
        <translation>The address of the chosen adapter %1 is leased by DHCP and may change at any time</translation>
    </message>
    <message>
        <source>直连控制器时请给网卡设固定IP，如 192.168.1.88, 掩码 255.255.255.0</source>
        <translation>for a controller cabled straight to the PC, give the adapter a fixed IP, such as 192.168.1.88, subnet mask 255.255.255.0</translation>
    </message>
    <message>
        <source>有 %1 台控制器在回复 (%2)</source>
        <translation>%1 controllers are replying (%2)</translation>
    </message>
    <message>
        <source>发往广播地址的命令每台都会执行：请一次只接一台，或勾选“手动指定IP操作”</source>
        <translation>each of them carries out a command sent to a broadcast address; connect only one at a time, or tick “Manual target IP”</translation>
    </message>
    <message>
        <source>系统只给了 %1 KB 接收缓冲区，繁忙的网络上会丢包</source>
        <translation>The system gives only a %1 KB receive buffer; packets will be lost on a busy network</translation>
    </message>
    <message>
        <source>请以root运行 sysctl -w net.core.rmem_max=8388608，再重新启动本软件</source>
        <translation>as root, run sysctl -w net.core.rmem_max=8388608, then start this program again</translation>
    </message>
    <message>
        <source>发往多台控制器</source>
        <translation>To several controllers</translation>
    </message>
    <message>
        <source>“%1”将发往广播地址 %2，最近一分钟有 %3 台控制器在回复，它们都会执行。

要发给全部 %3 台吗？
选“否”什么也不发送；也可以在控制器列表中选一台作为目标。</source>
        <translation>“%1” goes to the broadcast address %2: %3 controllers have replied in the last minute, and every one of them will carry it out.

Send it to all of them?
“No” sends nothing; you can also choose one controller in the Controller list as the target.</translation>
    </message>
    <message>
        <source>从控制器列表选择</source>
        <translation>Choose from Controller list</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>未发送：操作员没有同意发给 %1 台控制器</source>
        <translation>not sent: the operator did not agree to send it to %1 controllers</translation>
    </message>
    <message>
        <source>操作记录</source>
        <translation>Operation record</translation>
    </message>
    <message>
        <source>当前诊断</source>
        <translation>Current findings</translation>
    </message>
    <message>
        <source>未发现网络设置问题</source>
        <translation>No network set-up problem found</translation>
    </message>
    <message>
        <source>（另有 %1 项，见操作记录）</source>
        <translation> (%1 more, see the Operation record)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>保存记录</source>
        <translation>Save record</translation>
    </message>
    <message>
        <source>操作记录.txt</source>
        <translation>operation-record.txt</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>这是文件夹，不是文件</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>这是管道（FIFO），不是文件</source>
        <translation>It is a FIFO (named pipe), not a file</translation>
    </message>
    <message>
        <source>这是设备，不是文件</source>
        <translation>It is a device, not a file</translation>
    </message>
    <message>
        <source>这是套接字，不是文件</source>
        <translation>It is a socket, not a file</translation>
    </message>
    <message>
        <source>控制器列表</source>
        <translation>Controller list</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>设为目标</source>
        <translation>Set as target</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>芯片/刷新率</source>
        <translation>Chip/Refresh</translation>
    </message>
    <message>
        <source>Net/Sub-Net</source>
        <translation>Net/Sub-Net</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>端口数</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>最后回复</source>
        <translation>Last reply</translation>
    </message>
    <message>
        <source>IP冲突</source>
        <translation>IP conflict</translation>
    </message>
    <message>
        <source>已无回复</source>
        <translation>Gone quiet</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Sub-Net</source>
        <translation>Sub-Net</translation>
    </message>
    <message>
        <source>DAT1</source>
        <translation>DAT1</translation>
    </message>
    <message>
        <source>CLK/DAT2</source>
        <translation>CLK/DAT2</translation>
    </message>
    <message>
        <source>BreakT</source>
        <translation>BreakT</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>WEB</source>
        <translation>WEB</translation>
    </message>
    <message>
        <source>MAC地址</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>绑定序号</source>
        <translation>Bind index</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>OEM/ESTA代码</source>
        <translation>OEM/ESTA codes</translation>
    </message>
    <message>
        <source>端口地址</source>
        <translation>Port-Addresses</translation>
    </message>
    <message>
        <source>端口状态</source>
        <translation>Port status</translation>
    </message>
    <message>
        <source>节点</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>控台</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>媒体服务器</source>
        <translation>Media server</translation>
    </message>
    <message>
        <source>路由器</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>备份设备</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>配置工具</source>
        <translation>Configuration tool</translation>
    </message>
    <message>
        <source>可视化软件</source>
        <translation>Visualiser</translation>
    </message>
    <message>
        <source>输出%1 %2</source>
        <translation>Out%1 %2</translation>
    </message>
    <message>
        <source>输入%1 %2</source>
        <translation>In%1 %2</translation>
    </message>
    <message>
        <source>端口%1：%2</source>
        <translation>Port %1: %2</translation>
    </message>
    <message>
        <source>收到数据</source>
        <translation>data received</translation>
    </message>
    <message>
        <source>接收错误</source>
        <translation>receive errors</translation>
    </message>
    <message>
        <source>输出数据</source>
        <translation>sending data</translation>
    </message>
    <message>
        <source>合并中</source>
        <translation>merging</translation>
    </message>
    <message>
        <source>DMX短路</source>
        <translation>DMX short circuit</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>控制器列表.csv</source>
        <translation>controller list.csv</translation>
    </message>
    <message>
        <source>全部DMX域</source>
        <translation>All universes</translation>
    </message>
    <message>
        <source>发送者</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>帧/秒</source>
        <translation>Frames/s</translation>
    </message>
    <message>
        <source>序号错误</source>
        <translation>Sequence errors</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>最后一帧</source>
        <translation>Last frame</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merging</translation>
    </message>
    <message>
        <source>%1 秒前</source>
        <translation>%1 s ago</translation>
    </message>
    <message>
        <source>%1 个发送者合并</source>
        <translation>%1 senders merging</translation>
    </message>
    <message>
        <source>选中的DMX域的通道值（变化的通道高亮显示）</source>
        <translation>Levels of the chosen universes (channels that change are highlighted)</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>设置节点(ArtAddress)</source>
        <translation>Set up node (ArtAddress)</translation>
    </message>
    <message>
        <source>设置节点IP(ArtIpProg)</source>
        <translation>Set node IP (ArtIpProg)</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <source>定位(闪烁)</source>
        <translation>locate (flashing)</translation>
    </message>
    <message>
        <source>熄灭</source>
        <translation>off</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>这是本厂的控制器，请在主窗口中设置</source>
        <translation>This is one of our controllers: set it up in the main window</translation>
    </message>
    <message>
        <source>节点名称不能为空</source>
        <translation>A node name cannot be empty</translation>
    </message>
    <message>
        <source>其他厂家节点的名称只能用英文字母、数字和符号(ASCII)</source>
        <translation>Names of other makers&apos; nodes can only use English letters, digits and symbols (ASCII)</translation>
    </message>
    <message>
        <source>短名称最多17个字符</source>
        <translation>A short name has at most 17 characters</translation>
    </message>
    <message>
        <source>长名称最多63个字符</source>
        <translation>A long name has at most 63 characters</translation>
    </message>
    <message>
        <source>Net应为0到127</source>
        <translation>Net must be 0 to 127</translation>
    </message>
    <message>
        <source>此节点不支持15位端口地址，它的Net只能为0</source>
        <translation>This node has no 15-bit Port-Addresses: its Net can only be 0</translation>
    </message>
    <message>
        <source>Sub-Net应为0到15</source>
        <translation>Sub-Net must be 0 to 15</translation>
    </message>
    <message>
        <source>端口的Universe应为0到15</source>
        <translation>A port&apos;s universe must be 0 to 15</translation>
    </message>
    <message>
        <source>此节点没有表明可以从网络设置IP地址(ArtIpProg)</source>
        <translation>This node does not say it can take an IP address from the network (ArtIpProg)</translation>
    </message>
    <message>
        <source>IP地址或子网掩码无效，或该地址不能用于主机</source>
        <translation>The IP address or subnet mask is not valid, or the address cannot be a host&apos;s</translation>
    </message>
    <message>
        <source>没有要更改的设置</source>
        <translation>Nothing to change</translation>
    </message>
    <message>
        <source>节点的ArtIpProgReply确认已生效</source>
        <translation>the node&apos;s ArtIpProgReply confirms it took effect</translation>
    </message>
    <message>
        <source>节点的ArtIpProgReply表明未生效，</source>
        <translation>the node&apos;s ArtIpProgReply shows it did not take effect: </translation>
    </message>
    <message>
        <source>节点未回复ArtIpProgReply</source>
        <translation>the node sent no ArtIpProgReply</translation>
    </message>
    <message>
        <source>设置节点…</source>
        <translation>Set up node…</translation>
    </message>
    <message>
        <source>设置节点 %1</source>
        <translation>Set up node %1</translation>
    </message>
    <message>
        <source>请先在列表中选一个其他厂家的节点</source>
        <translation>Choose another maker&apos;s node in the list first</translation>
    </message>
    <message>
        <source>端口%1 Universe</source>
        <translation>Port %1 universe</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>定位：让节点的指示灯闪烁</source>
        <translation>Locate: flash the node&apos;s indicators</translation>
    </message>
    <message>
        <source>设置IP地址(ArtIpProg)</source>
        <translation>Set IP address (ArtIpProg)</translation>
    </message>
    <message>
        <source>此节点不支持15位端口地址，Net固定为0</source>
        <translation>This node has no 15-bit Port-Addresses: its Net stays 0</translation>
    </message>
    <message>
        <source>此节点没有表明可以从网络设置IP地址</source>
        <translation>This node does not say it can take an IP address from the network</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>每项设置只发给此节点的地址；节点再次回复后，本软件核对每项是否生效，结果见记录。</source>
        <translation>Each setting goes to this node&apos;s address alone; once the node answers again, this program checks that each took effect, and the record says so.</translation>
    </message>
</context>
</TS>
