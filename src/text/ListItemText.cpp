#include "text/ListItemText.h"

#include <cstdio>

namespace text {
namespace {

std::string ItemText(int value, char open, char close) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%d%c%02X%c", value, open, static_cast<unsigned>(value),
                close);
  return buffer;
}

}  // namespace

std::string ParenItemText(int value) {
  return ItemText(value, '(', ')');
}

std::string BracketItemText(int value) {
  return ItemText(value, '[', ']');
}

}  // namespace text
