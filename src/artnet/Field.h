#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace artnet {

// A field of a packet image: where it starts and how many bytes it takes.
struct Field {
  std::size_t offset;
  std::size_t width;

  constexpr std::size_t end() const { return offset + width; }
};

// True when the fields, in the order given, follow each other without gap or overlap
// from offset 0 and end exactly at `size`: a layout table that covers every byte once.
template <std::size_t Count>
constexpr bool Tiles(const std::array<Field, Count>& fields, std::size_t size) {
  std::size_t next = 0;
  for (const Field& field : fields) {
    if (field.offset != next || field.width == 0) return false;
    next = field.end();
  }
  return next == size;
}

// The bytes of a zero-terminated text held in a fixed field: up to the first zero byte, or
// the whole field when it has none.
inline std::span<const std::uint8_t> ZeroTerminated(std::span<const std::uint8_t> field) {
  return field.first(
      static_cast<std::size_t>(std::find(field.begin(), field.end(), 0) - field.begin()));
}

// A fixed-size packet image. The bytes live for as long as the image and keep their last
// value: a writer changes only the fields it is given.
template <std::size_t Size>
class ByteImage {
 public:
  static constexpr std::size_t kSize = Size;

  const std::array<std::uint8_t, Size>& bytes() const { return bytes_; }

  std::uint8_t at(Field field) const {
    assert(field.width == 1 && field.end() <= Size);
    return bytes_[field.offset];
  }

  std::span<const std::uint8_t> view(Field field) const {
    assert(field.end() <= Size);
    return std::span<const std::uint8_t>(bytes_).subspan(field.offset, field.width);
  }

  void put(Field field, std::uint8_t value) {
    assert(field.width == 1 && field.end() <= Size);
    bytes_[field.offset] = value;
  }

  // Writes exactly the field's width.
  void put(Field field, std::span<const std::uint8_t> value) {
    assert(value.size() == field.width && field.end() <= Size);
    std::copy(value.begin(), value.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(field.offset));
  }

  // Writes at most the field's width of `value` and fills the rest of the field with zero.
  void putPadded(Field field, std::span<const std::uint8_t> value) {
    assert(field.end() <= Size);
    const std::size_t count = std::min(value.size(), field.width);
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(field.offset);
    std::copy_n(value.begin(), count, start);
    std::fill(start + static_cast<std::ptrdiff_t>(count),
              start + static_cast<std::ptrdiff_t>(field.width), std::uint8_t{0});
  }

  // Takes over the first bytes of a received datagram; bytes it does not reach become zero,
  // so a short datagram never leaves bytes of an earlier one behind.
  void assign(std::span<const std::uint8_t> datagram) { putPadded(Field{0, Size}, datagram); }

 private:
  std::array<std::uint8_t, Size> bytes_{};
};

}  // namespace artnet
