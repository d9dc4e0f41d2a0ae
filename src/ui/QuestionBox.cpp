#include "ui/QuestionBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/Translation.h"
#include "ui/Utf8Text.h"
#include "watch/Texts.h"

namespace ui {

bool QuestionBox::sendToAll(const text::Phrase& text) {
  bool yes = false;
  bool pick = false;
  boxes_.showAlone([&] {
    QMessageBox box(QMessageBox::Warning, Shown(watch::texts::kBroadcastCaption), Shown(text));
    box.setObjectName(QStringLiteral("BroadcastQuestion"));
    QPushButton* yesButton = box.addButton(Shown(watch::texts::kYes), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(Shown(watch::texts::kNo), QMessageBox::NoRole);
    QPushButton* pickButton =
        box.addButton(Shown(watch::texts::kPickFromList), QMessageBox::ActionRole);
    yesButton->setObjectName(QStringLiteral("Yes"));
    noButton->setObjectName(QStringLiteral("No"));
    pickButton->setObjectName(QStringLiteral("PickFromList"));
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    yes = box.clickedButton() == yesButton;
    pick = box.clickedButton() == pickButton;
  });
  if (pick && openList_) openList_();
  return yes;
}

}  // namespace ui
