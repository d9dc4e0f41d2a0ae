#include "ui/MonitorGridView.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/Fonts.h"

namespace ui {
namespace {

constexpr int kColumns = dmx::MonitorGrid::kColumns;
constexpr int kRows = dmx::MonitorGrid::kRows;
constexpr int kColumnStep = MonitorGridView::kCellWidth + MonitorGridView::kLine;
constexpr int kRowStep = MonitorGridView::kCellHeight + MonitorGridView::kLine;
// The channel numbers, lime on every row that holds them.
const QColor kLime(0x00, 0xFF, 0x00);

bool IsChannelRow(int row) {
  return row % 2 == 1;
}

}  // namespace

MonitorGridView::MonitorGridView(dmx::MonitorGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), gridFont_(Arial(9)), channelFont_(ArialBlack(8)) {
  const Prepared& empty = prepared({}, false);
  cells_.fill(&empty);
  setAttribute(Qt::WA_OpaquePaintEvent);
  refresh();
}

QRect MonitorGridView::cellRect(int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {kLine + column * kColumnStep, kLine + row * kRowStep, kCellWidth, kCellHeight};
}

QString MonitorGridView::cellText(int column, int row) const {
  return cells_[static_cast<std::size_t>(row * kColumns + column)]->text.text();
}

const MonitorGridView::Prepared& MonitorGridView::prepared(const std::string& text,
                                                           bool channelRow) {
  PreparedTexts& texts = channelRow ? channelTexts_ : gridTexts_;
  const auto found = texts.find(text);
  if (found != texts.end()) return found->second;
  QStaticText laidOut(QString::fromStdString(text));
  laidOut.setTextFormat(Qt::PlainText);
  laidOut.prepare({}, channelRow ? channelFont_ : gridFont_);
  const QSizeF size = laidOut.size();
  const QPointF offset((kCellWidth - size.width()) / 2, (kCellHeight - size.height()) / 2);
  return texts.emplace(text, Prepared{laidOut, offset}).first->second;
}

void MonitorGridView::refresh() {
  QRect changed;
  for (const dmx::MonitorGrid::Cell cell : grid_.TakeChangedCells()) {
    const int index = cell.row * kColumns + cell.column;
    cells_[static_cast<std::size_t>(index)] =
        &prepared(grid_.text(cell.column, cell.row), IsChannelRow(cell.row));
    changed |= cellRect(index);
  }
  if (!changed.isNull()) update(changed);
}

void MonitorGridView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const int width = kColumns * kColumnStep + kLine;
  const int height = kRows * kRowStep + kLine;
  // Cells first, as three areas: the fixed first row and column, the rest; then the lines
  // over them, and the texts last, grouped by font so that the painter switches only once.
  painter.fillRect(rect(), colours.color(QPalette::Base));
  const QColor fixed = colours.color(QPalette::Button);
  painter.fillRect(0, 0, width, kRowStep, fixed);
  painter.fillRect(0, 0, kColumnStep, height, fixed);
  painter.setPen(colours.color(QPalette::Mid));
  for (int column = 0; column <= kColumns; ++column)
    painter.drawLine(column * kColumnStep, 0, column * kColumnStep, height - 1);
  for (int row = 0; row <= kRows; ++row)
    painter.drawLine(0, row * kRowStep, width - 1, row * kRowStep);
  paintTexts(painter, event->region(), true);
  paintTexts(painter, event->region(), false);
}

void MonitorGridView::paintTexts(QPainter& painter, const QRegion& region, bool channelRows) const {
  painter.setFont(channelRows ? channelFont_ : gridFont_);
  painter.setPen(channelRows ? kLime : QColor(Qt::black));
  for (int row = channelRows ? 1 : 0; row < kRows; row += 2) {
    const QRect band(0, kLine + row * kRowStep, width(), kCellHeight);
    if (!region.intersects(band)) continue;
    for (int column = 0; column < kColumns; ++column) {
      const int index = row * kColumns + column;
      const Prepared& cell = *cells_[static_cast<std::size_t>(index)];
      if (cell.text.text().isEmpty()) continue;
      painter.drawStaticText(QPointF(cellRect(index).topLeft()) + cell.offset, cell.text);
    }
  }
}

}  // namespace ui
