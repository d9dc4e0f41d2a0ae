#include "app/Remembered.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "ui/WindowPlacement.h"

namespace app {
namespace {

const QString kLanguage = QStringLiteral("language");
const QString kAdapter = QStringLiteral("adapter");

QString PlaceKey(const QWidget& window) {
  return QStringLiteral("windows/") + window.objectName();
}

QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas << screen->availableGeometry();
  return areas;
}

}  // namespace

std::optional<Language> Remembered::language() const {
  return LanguageNamed(settings_.value(kLanguage).toString().toStdString());
}

void Remembered::rememberLanguage(Language language) {
  settings_.setValue(kLanguage,
                     language == Language::English ? QStringLiteral("en") : QStringLiteral("zh"));
}

void Remembered::placeWindows(SetupProgram& program) const {
  const QList<QRect> screens = AvailableAreas();
  for (QWidget* window : program.windows()) {
    const QRect place = settings_.value(PlaceKey(*window)).toRect();
    if (!place.isValid() || !ui::CanOpenAt(place, screens)) continue;
    // A window of fixed size keeps its own; the others take theirs back.
    if (window->minimumSize() != window->maximumSize()) window->resize(place.size());
    window->move(place.topLeft());
  }
}

void Remembered::chooseAdapter(SetupProgram& program) const {
  const QString adapter = settings_.value(kAdapter).toString();
  if (!adapter.isEmpty()) program.chooseAdapter(adapter.toStdString());
}

void Remembered::rememberWindows(const SetupProgram& program) {
  for (const QWidget* window : program.windows()) {
    // A window never shown has no place of its own yet.
    if (!window->testAttribute(Qt::WA_WState_Created)) continue;
    settings_.setValue(PlaceKey(*window), QRect(window->pos(), window->size()));
  }
  settings_.sync();
}

void Remembered::rememberAdapter(const SetupProgram& program) {
  settings_.setValue(kAdapter, QString::fromStdString(program.chosenAdapter()));
  settings_.sync();
}

}  // namespace app
