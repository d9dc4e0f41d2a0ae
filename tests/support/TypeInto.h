#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

// Types into an edit as the operator does after selecting its text: Latin text key by
// key, Chinese through the input method, which hands the edit whole words.
inline void TypeInto(QLineEdit& line, const QString& text) {
  line.setFocus();
  line.selectAll();
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(&line, c.toLatin1());
    } else {
      QInputMethodEvent composed;
      composed.setCommitString(c);
      QCoreApplication::sendEvent(&line, &composed);
    }
  }
}

}  // namespace testing_support
