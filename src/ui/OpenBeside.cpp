#include "ui/OpenBeside.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "ui/WindowPlacement.h"

namespace ui {
namespace {

// Places its window as it is about to show for the first time, then lets go.
class PlaceOnFirstShow final : public QObject {
 public:
  PlaceOnFirstShow(QWidget& window, const QWidget& main) : QObject(&window), main_(main) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto& window = static_cast<QWidget&>(*watched);
    window.removeEventFilter(this);
    deleteLater();
    // Put in its place already (where it stood in the last run): it stays there.
    if (window.testAttribute(Qt::WA_Moved)) return false;
    const QScreen* screen = main_.screen();
    if (screen == nullptr) return false;
    // The window manager puts the same frame around both windows.
    const QSize frame = main_.frameGeometry().size() - main_.size();
    QList<QRect> others;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
      if (other != &window && other != &main_ && other->isVisible())
        others << other->frameGeometry();
    }
    const QRect place = PlaceBeside(screen->availableGeometry(), main_.frameGeometry(),
                                    window.size() + frame, others);
    window.resize(place.size() - frame);
    window.move(place.topLeft());
    return false;
  }

 private:
  const QWidget& main_;
};

}  // namespace

void OpenBeside(QWidget& window, const QWidget& main) {
  window.installEventFilter(new PlaceOnFirstShow(window, main));
}

}  // namespace ui
