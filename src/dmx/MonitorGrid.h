#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dmx {

// The texts of the input monitor's 33 x 33 grid, row 0 and column 0 fixed. The grid keeps
// track of the cells whose text changed, so that the window repaints those and no others:
// a refresh rewrites 528 cells about 33 times a second, and most keep their text.
class MonitorGrid {
 public:
  static constexpr int kColumns = 33;
  static constexpr int kRows = 33;

  struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
  };

  const std::string& text(int column, int row) const;
  // A text equal to the cell's present one leaves the cell unchanged.
  void setText(int column, int row, std::string_view value);

  // The cells whose text changed since the last call, row by row, left to right.
  std::vector<Cell> TakeChangedCells();

 private:
  static std::size_t IndexOf(int column, int row);

  std::array<std::string, kColumns * kRows> texts_{};
  std::array<bool, kColumns * kRows> changed_{};
};

}  // namespace dmx
