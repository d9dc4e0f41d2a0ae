#pragma once

#include <array>

#include "text/Phrase.h"

// The guidance beside the controls: how to set up the PC's adapter for a controller at its
// factory address, what the modes mean, and the pitfalls operators meet. The blank lines
// and the blanks at the ends of lines are part of the text as the operators know it.
namespace session::texts {

inline constexpr std::array<text::Source, 31> kGuidanceLines{
    TRANSLATABLE("session",
                 "使用方法：(例如：控制器出厂默认IP：192.168.1.100 ; 掩码:255.255.255.0)"),
    TRANSLATABLE("session", "          [不同型号出厂默认IP不同！请查看盒子标签。]"),
    TRANSLATABLE("session",
                 "1、手动设置网卡IP地址为:192.168.1.88  [控制器与电脑直连时，不能使用自动获取IP!]"),
    TRANSLATABLE("session", "2、手动设置网卡掩码为:255.255.255.0, -->'确定' "),
    TRANSLATABLE("session", "3、网卡列表”选中刚才设置的网卡如IP 192.168.1.88"),
    TRANSLATABLE("session", "当连接正常时会显示ART-NET控制器SN号;"),
    TRANSLATABLE("session", "注意：读出SN号时更改参数才有效) 设置成功会重启控制器;"),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session", "Net Address与Sub-Net Address尽量不要改，不匹配会连不上！"),
    TRANSLATABLE("session", "提示: "),
    TRANSLATABLE("session", "node    是节点模式：卡侬头输出DMX信号-->控制灯具; "),
    TRANSLATABLE("session",
                 "Server是服务器模式：卡侬头输入DMX信号,转成ART-NET信号通过网线传到电脑3D软件;"),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session", "DMX Output端口可设为相同域输出，控制器相当于信号放大器使用 "),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session", "DMX Output端口/域超过16个时，请把“Sub-Net Address”增加1 "),
    TRANSLATABLE("session",
                 "          例如 Prot1=00, Sub-Net Address=1时，表示第17口，如此类推十六进制 "),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session",
                 "使用MA或珍珠2004模拟器时,必须要把控制器IP改为2.0.0.x网段，掩码255.0.0.0"),
    TRANSLATABLE("session", "   这是系统固定使用此2网段输出的，非盒子问题。老虎控台无IP段限制"),
    TRANSLATABLE("session", "最后再提醒！控制器与电脑网卡IP必须在同一网段、掩码相同才能连接上！"),
    TRANSLATABLE("session", "当设置完后，请把本测试设置软件关掉！否则会占用其它软件的使用！"),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session",
                 "Q-320盒子选项中'BOX直连'为两个以上的ART－NET盒子直接连接（不经电脑）； "),
    TRANSLATABLE("session",
                 "Q-320盒子一台设为服务器模式发送ART-NET信号，其它1台或多台可以接收此盒信号 "),
    TRANSLATABLE("session", "此功能用在一些不方便布DMX信线而有网线的地方。 "),
    TRANSLATABLE("session", " "),
    TRANSLATABLE("session", "Q-330控制器出厂默认IP：2.0.0.100 ; 掩码:255.0.0.0)"),
    TRANSLATABLE("session", "1、手动设置网卡IP地址为:2.0.0.88  [直连不能使用自动获取IP!]"),
    TRANSLATABLE("session", "2、手动设置网卡掩码为:255.0.0.0, -->'确定' "),
};

}  // namespace session::texts
