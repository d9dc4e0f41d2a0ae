#pragma once

#include <QWidget>

namespace ui {

// The fader console window. Created hidden at start; closing it only hides it.
class TForm3 final : public QWidget {
 public:
  TForm3();
};

}  // namespace ui
