#pragma once

// What a window shows in words, read back from its widgets: to find a text left in the
// wrong language, and a caption its control is too small for.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace testing_support {

// A text and the control that shows it, by object name (or class where it has none).
struct ShownText {
  QString control;
  QString text;
};

inline QString ControlName(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                       : widget.objectName();
}

// Every text `window` and its controls show or can show: the title, captions, the entries
// of lists, edits, the headers and cells of tables.
inline std::vector<ShownText> ShownTexts(const QWidget& window) {
  std::vector<ShownText> texts{{ControlName(window), window.windowTitle()}};
  const auto add = [&](const QWidget& widget, const QString& text) {
    if (!text.isEmpty()) texts.push_back({ControlName(widget), text});
  };
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(*label, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      add(*button, button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(*group, group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) add(*edit, edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
      add(*memo, memo->toPlainText());
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i)
        add(*list, list->itemText(i));
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      const QAbstractItemModel* model = view->model();
      if (model == nullptr) continue;
      for (int column = 0; column < model->columnCount(); ++column) {
        add(*view, model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row)
          add(*view, model->index(row, column).data().toString());
      }
    }
  }
  return texts;
}

// Whether `text` holds a Chinese character or Chinese punctuation.
inline bool HasChinese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

// The widest line of `text` in `widget`'s font.
inline int TextWidth(const QWidget& widget, const QString& text) {
  const QFontMetrics metrics(widget.font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The visible captions of `window` that do not fit their control: labels that do not wrap,
// buttons and check boxes, group box titles, and the entry a list shows.
inline std::vector<ShownText> CutCaptions(const QWidget& window) {
  std::vector<ShownText> cut;
  const auto check = [&](const QWidget& widget, const QString& text, int room) {
    if (!text.isEmpty() && TextWidth(widget, text) > room)
      cut.push_back({ControlName(widget), text});
  };
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (!label->wordWrap()) check(*label, label->text(), label->contentsRect().width());
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
      if (box->sizeHint().width() > box->width()) cut.push_back({ControlName(*box), box->text()});
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      // The face's frame and a little air on each side.
      check(*button, button->text(), button->width() - 8);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      check(*group, group->title(), group->width() - 12);
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      // The arrow takes about 20 pixels at the right.
      check(*list, list->currentText(), list->width() - 24);
    }
  }
  return cut;
}

}  // namespace testing_support
