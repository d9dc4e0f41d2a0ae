#include "ui/PlaceInBlanks.h"

#include <QFontMetrics>
#include <QLabel>

namespace ui {
namespace {

// Shorter runs are the blanks between words, not room for a control.
constexpr int kShortestRun = 3;
// Keeps a control clear of the separators on either side.
constexpr int kClearance = 2;

struct Span {
  int left;
  int right;
};

std::vector<Span> BlankRuns(const QString& text, const QFontMetrics& metrics) {
  std::vector<Span> runs;
  int start = -1;
  for (int i = 0; i <= text.size(); ++i) {
    const bool blank = i < text.size() && text[i] == QLatin1Char(' ');
    if (blank && start < 0) start = i;
    if (!blank && start >= 0) {
      if (i - start >= kShortestRun)
        runs.push_back(
            {metrics.horizontalAdvance(text.left(start)), metrics.horizontalAdvance(text.left(i))});
      start = -1;
    }
  }
  return runs;
}

}  // namespace

void PlaceInBlanks(const QLabel& label, const std::vector<QWidget*>& controls) {
  const QFontMetrics metrics(label.font());
  const std::vector<Span> runs = BlankRuns(label.text(), metrics);
  const int textEnd = metrics.horizontalAdvance(label.text());
  Span span{textEnd, textEnd};
  for (std::size_t k = 0; k < controls.size(); ++k) {
    if (k < runs.size()) {
      span = runs[k];
    } else {
      const int width = span.right - span.left;
      span = {textEnd, textEnd + width};
    }
    controls[k]->setGeometry(label.x() + span.left + kClearance, label.y(),
                             span.right - span.left - 2 * kClearance, label.height());
  }
}

}  // namespace ui
