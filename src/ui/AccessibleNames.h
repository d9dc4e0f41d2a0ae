#pragma once

#include <QString>

class QWidget;

namespace ui {

// What a caption says once the blanks and dots that make room for the edits placed on it,
// and its closing colon, are gone: "IP 地 址 :        .         ." is "IP 地 址".
QString CaptionName(const QString& caption);

// Names each edit and list of the main window after the caption the operator reads beside
// it, so that a screen reader says what the control is for: the octet edits as the part of
// the address they hold ("子网掩码 2/4"), the port lists with their group ("DMX Output(输出口
// 排序) Port 3"). The captions are already in the operator's language; the few controls
// without a caption carry their names in Devovuza.ui.
void NameMainControls(QWidget& window);

}  // namespace ui
