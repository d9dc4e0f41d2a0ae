#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace ui {

// Writes `contents` to `path` whole or not at all: a full disk or a failed write never
// leaves half a file where an older one stood. Returns why it failed, or nothing.
std::optional<QString> WriteWholeFile(const QString& path, std::string_view contents);

}  // namespace ui
