#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>

// For benchmarks that run the whole program in their process: its windows and its event
// loop, driven as the operator's clicks would drive them.

// Runs the event loop for `span`, as the program runs while nobody touches it.
inline void RunEventsFor(std::chrono::milliseconds span) {
  QEventLoop loop;
  QTimer::singleShot(span, &loop, &QEventLoop::quit);
  loop.exec();
}

// The program's window with the object name `name`, or nothing.
inline QWidget* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String(name)) return widget;
  return nullptr;
}
