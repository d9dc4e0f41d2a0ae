#include "ui/QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/Texts.h"

namespace ui {

bool QuestionBox::sendToAll(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, Translated(watch::texts::kBroadcastCaption),
                  Utf8Text(text));
  box.setObjectName(QStringLiteral("BroadcastQuestion"));
  QPushButton* yes = box.addButton(Translated(watch::texts::kYes), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated(watch::texts::kNo), QMessageBox::NoRole);
  QPushButton* pick =
      box.addButton(Translated(watch::texts::kPickFromList), QMessageBox::ActionRole);
  yes->setObjectName(QStringLiteral("Yes"));
  no->setObjectName(QStringLiteral("No"));
  pick->setObjectName(QStringLiteral("PickFromList"));
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  if (box.clickedButton() == pick && openList_) openList_();
  return box.clickedButton() == yes;
}

}  // namespace ui
