#include "ui/UniverseLevelsModel.h"

#include <QBrush>
#include <QColor>

#include "ui/Utf8Text.h"

namespace ui {
namespace {

const QColor kChanged{0xFF, 0xE0, 0x80};
const QColor kBeyondFrame{0xE0, 0xE0, 0xE0};

}  // namespace

int UniverseLevelsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || streams_.empty() ? 0 : kRows;
}

int UniverseLevelsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(streams_.size()) * kColumnsPerUniverse;
}

QVariant UniverseLevelsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const std::size_t block = static_cast<std::size_t>(index.column() / kColumnsPerUniverse);
  if (block >= streams_.size()) return {};
  const watch::UniverseStream& stream = traffic_.streams()[streams_[block]];
  const auto channel = static_cast<std::size_t>(index.row() * kColumnsPerUniverse +
                                                index.column() % kColumnsPerUniverse);
  switch (role) {
    case Qt::DisplayRole:
      return channel < stream.channels ? Utf8Text(watch::LevelText(stream.levels[channel], format_))
                                       : QVariant();
    case Qt::ToolTipRole:
      return QString::number(channel + 1);
    case Qt::BackgroundRole: {
      if (channel >= stream.channels) return QBrush(kBeyondFrame);
      // Changed within about the last second of frames.
      const auto recent = static_cast<std::uint64_t>(std::max(1.0, stream.framesPerSecond));
      const std::uint64_t changed = stream.changedInFrame[channel];
      if (changed != 0 && stream.frames - changed < recent) return QBrush(kChanged);
      return {};
    }
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignCenter);
    default:
      return {};
  }
}

QVariant UniverseLevelsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section * kColumnsPerUniverse + 1;
  const std::size_t block = static_cast<std::size_t>(section / kColumnsPerUniverse);
  if (block >= streams_.size()) return {};
  // Each block's first column names its universe; the others count the channel in the row.
  if (section % kColumnsPerUniverse == 0)
    return Utf8Text(watch::UniverseHeading(traffic_.streams()[streams_[block]]));
  return QStringLiteral("+%1").arg(section % kColumnsPerUniverse);
}

void UniverseLevelsModel::show(std::vector<std::size_t> streams, watch::LevelFormat format) {
  beginResetModel();
  streams_ = std::move(streams);
  format_ = format;
  endResetModel();
}

void UniverseLevelsModel::refresh() {
  if (streams_.empty()) return;
  emit dataChanged(index(0, 0), index(kRows - 1, columnCount() - 1));
}

}  // namespace ui
