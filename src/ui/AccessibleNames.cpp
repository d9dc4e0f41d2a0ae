#include "ui/AccessibleNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace ui {
namespace {

// A control and the captions its name is made of: a group's title or a label, then
// optionally a label inside that group; `part` numbers the four edits of an address.
struct NamedAfter {
  const char* control;
  const char* caption;
  const char* detail = nullptr;
  int part = 0;
};

constexpr NamedAfter kNames[] = {
    {"IP_InPut", "Label5"},
    {"Hip_0", "Label_sdisip", nullptr, 1},
    {"Hip_1", "Label_sdisip", nullptr, 2},
    {"Hip_2", "Label_sdisip", nullptr, 3},
    {"Hip_3", "Label_sdisip", nullptr, 4},
    {"Sel_IP", "Label4"},
    {"Edit_LongName", "Label15"},
    {"Edit_ShortName", "Label16"},
    {"ComboBox_In_Port1", "GroupBox2", "Label6"},
    {"ComboBox_In_Port2", "GroupBox2", "Label7"},
    {"ComboBox_In_Port3", "GroupBox2", "Label8"},
    {"ComboBox_In_Port4", "GroupBox2", "Label9"},
    {"ComboBox_Out_Port1", "GroupBox3", "Label10"},
    {"ComboBox_Out_Port2", "GroupBox3", "Label11"},
    {"ComboBox_Out_Port3", "GroupBox3", "Label12"},
    {"ComboBox_Out_Port4", "GroupBox3", "Label13"},
    {"ComboBox_NetAddress", "GroupBox4"},
    {"ComboBox_SubNetAddress", "GroupBox5"},
    {"ComboBox_DAT1", "LabelDat1"},
    {"ComboBox_CLK1", "LabelClk1"},
    {"IP_0", "Label14", nullptr, 1},
    {"IP_1", "Label14", nullptr, 2},
    {"IP_2", "Label14", nullptr, 3},
    {"IP_3", "Label14", nullptr, 4},
    {"MASK_0", "Label17", nullptr, 1},
    {"MASK_1", "Label17", nullptr, 2},
    {"MASK_2", "Label17", nullptr, 3},
    {"MASK_3", "Label17", nullptr, 4},
    {"ComboBox_WorkStyle", "Label23"},
    {"SEL_SPI_IC", "Label21"},
    {"ComboBox_Refresh", "Label22"},
    {"BreakTimeComboBox", "LabelBreakTime"},
    {"BreakDelayComboBox", "LabelBreakDelay"},
    {"DMX_Refresh_ComboBox", "LabelDmxRefresh"},
};

QString CaptionOf(const QWidget& window, const char* name) {
  const QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
  Q_ASSERT_X(widget != nullptr, "NameMainControls", name);
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return CaptionName(label->text());
  if (const auto* group = qobject_cast<const QGroupBox*>(widget))
    return CaptionName(group->title());
  return {};
}

}  // namespace

QString CaptionName(const QString& caption) {
  // Three blanks in a row start the room left for the edits.
  static const QRegularExpression room(QStringLiteral("\\s{3}.*$"));
  static const QRegularExpression colon(QStringLiteral("\\s*[:：]?\\s*$"));
  QString name = caption;
  name.remove(room);
  name.remove(colon);
  return name.trimmed();
}

void NameMainControls(QWidget& window) {
  for (const NamedAfter& row : kNames) {
    QString name = CaptionOf(window, row.caption);
    if (row.detail != nullptr) name += QLatin1Char(' ') + CaptionOf(window, row.detail);
    if (row.part != 0) name += QStringLiteral(" %1/4").arg(row.part);
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(row.control));
    Q_ASSERT_X(control != nullptr, "NameMainControls", row.control);
    control->setAccessibleName(name);
  }
}

}  // namespace ui
