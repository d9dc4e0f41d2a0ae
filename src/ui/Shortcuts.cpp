#include "ui/Shortcuts.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace ui {
namespace {

struct Shortcut {
  const char* control;
  const char* keys;
};

// The letters say what is written where they can: Names, Mode, IP, Pixel port order,
// DHCP, Break. The factory reset has none: it should never be one key away.
constexpr Shortcut kShortcuts[] = {
    {"Read", "Ctrl+R"},      {"btnWriteBytes", "Ctrl+N"},   {"Mode_key", "Ctrl+M"},
    {"SetIP_Key", "Ctrl+I"}, {"btnSet_SPI_Port", "Ctrl+P"}, {"Btn_set_DHCP", "Ctrl+H"},
    {"Button1", "Ctrl+B"},   {"SpeedButton_RGB", "F5"},     {"SpeedBut_Scr", "F6"},
    {"DispIN", "F7"},        {"OpenControllers", "F8"},     {"OpenRecord", "F9"},
};

}  // namespace

void GiveShortcuts(QWidget& window) {
  for (const Shortcut& row : kShortcuts) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(row.control));
    if (button == nullptr) continue;
    const QKeySequence keys(QString::fromLatin1(row.keys));
    button->setShortcut(keys);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text().trimmed(),
                                                     keys.toString(QKeySequence::NativeText)));
  }
}

}  // namespace ui
