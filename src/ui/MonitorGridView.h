#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <string>
#include <unordered_map>

#include "dmx/MonitorGrid.h"

namespace ui {

// The input monitor's 33 x 33 table of channel numbers and levels, painted in one pass
// from texts it keeps ready to draw. It shows the grid model and nothing else: which
// universe and which values are the monitor's business.
class MonitorGridView final : public QWidget {
 public:
  static constexpr int kCellWidth = 25;
  static constexpr int kCellHeight = 14;
  static constexpr int kLine = 1;

  explicit MonitorGridView(dmx::MonitorGrid& grid, QWidget* parent = nullptr);

  // Takes over the texts the model changed since the last call and asks for one repaint
  // of the cells they cover; no change, no repaint.
  void refresh();

  // The text the view draws in a cell.
  QString cellText(int column, int row) const;
  // Where cell `index` (row by row, left to right) is drawn, lines excluded.
  static QRect cellRect(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kCells = dmx::MonitorGrid::kColumns * dmx::MonitorGrid::kRows;

  // A text laid out once in one font and then shared by every cell that shows it: the
  // grid only ever holds "CH", "Val" and the numbers 0 to 512, and laying a text out
  // costs far more than drawing it.
  struct Prepared {
    QStaticText text;
    QPointF offset;  // from a cell's corner to where the text is drawn centred
  };
  using PreparedTexts = std::unordered_map<std::string, Prepared>;

  const Prepared& prepared(const std::string& text, bool channelRow);
  void paintTexts(QPainter& painter, const QRegion& region, bool channelRows) const;

  dmx::MonitorGrid& grid_;
  QFont gridFont_;
  QFont channelFont_;
  PreparedTexts gridTexts_;
  PreparedTexts channelTexts_;
  std::array<const Prepared*, kCells> cells_{};
};

}  // namespace ui
