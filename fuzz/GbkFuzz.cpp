// Arbitrary bytes into the GBK decoder, as a controller's name fields bring them, and the
// same bytes as typed text into the encoder, under AddressSanitizer and
// UndefinedBehaviorSanitizer. Besides not failing, the conversions must keep the promises of
// text/Gbk.h, checked here.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "text/Gbk.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "GBK conversion broke its promise: %s\n", promise);
  std::abort();
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
// above U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
      smallest = 0x10000;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Decoding: each U+FFFD in the text stands for one byte the decoder refused (an invalid
// byte, or a lead byte cut off at the end), and every stretch between them encodes back to
// exactly the bytes it was decoded from. So walking the text, stretch by stretch, must
// retrace the input byte for byte.
void CheckDecoding(std::span<const std::uint8_t> gbk) {
  const std::string utf8 = text::GbkToUtf8(gbk);
  Require(IsUtf8(utf8), "the decoded text is well-formed UTF-8");
  const std::string_view bytes(reinterpret_cast<const char*>(gbk.data()), gbk.size());
  std::size_t at = 0;
  std::string_view rest = utf8;
  for (;;) {
    const std::size_t mark = rest.find(kReplacement);
    const std::string_view stretch = rest.substr(0, mark);
    const auto encoded = text::Utf8ToGbk(stretch);
    Require(encoded.has_value(), "what the decoder read as valid encodes back");
    Require(bytes.substr(at).starts_with(*encoded), "valid bytes come back as they were");
    at += encoded->size();
    if (mark == std::string_view::npos) break;
    Require(at < bytes.size(), "a replacement stands for a byte of the input");
    Require(static_cast<unsigned char>(bytes[at]) >= 0x80, "an ASCII byte is never refused");
    ++at;
    rest.remove_prefix(mark + kReplacement.size());
  }
  Require(at == bytes.size(), "the whole input is accounted for");
  if (utf8.find(kReplacement) == std::string::npos) {
    Require(text::GbkByteCount(utf8) == gbk.size(),
            "the byte count of a valid text is its GBK length");
  }
}

// Encoding typed text: no "?" put in for a character GBK lacks, and a text that encodes
// decodes back to itself.
void CheckEncoding(std::string_view typed) {
  const std::size_t count = text::GbkByteCount(typed);
  Require(count <= typed.size(), "a character never counts more GBK bytes than UTF-8 bytes");
  const auto encoded = text::Utf8ToGbk(typed);
  if (!encoded) return;
  Require(IsUtf8(typed), "only well-formed UTF-8 encodes");
  Require(std::count(encoded->begin(), encoded->end(), '?') ==
              std::count(typed.begin(), typed.end(), '?'),
          "no question mark is put in");
  Require(text::GbkToUtf8(*encoded) == typed, "encoded text decodes back to itself");
  Require(count == encoded->size(), "the byte count is the GBK length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckDecoding(bytes);
  CheckEncoding(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
