#include "ui/Translation.h"

#include <QCoreApplication>

namespace ui {

text::Translator WindowTranslator() {
  return [](const text::Source& source) {
    // The sources are literals of the program: their bytes end with a zero.
    const QString translation =
        QCoreApplication::translate(source.context, std::string(source.text).c_str(), nullptr);
    return translation.toStdString();
  };
}

std::string ShownUtf8(const text::Phrase& phrase) {
  return phrase.in(WindowTranslator());
}

QString Shown(const text::Phrase& phrase) {
  return QString::fromStdString(ShownUtf8(phrase));
}

}  // namespace ui
