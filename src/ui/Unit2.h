#pragma once

#include <QWidget>

namespace ui {

// The DMX input monitor window. Created hidden at start; closing it only hides it.
class TForm2 final : public QWidget {
 public:
  TForm2();
};

}  // namespace ui
