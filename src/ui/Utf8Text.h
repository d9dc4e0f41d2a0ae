#pragma once

#include <QString>
#include <string_view>

namespace ui {

// The models and the watch hold their texts as UTF-8.
inline QString Utf8Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui
