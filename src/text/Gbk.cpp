#include "text/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace text {
namespace {

// Code page 936 as Windows defines it: GBK plus the euro sign at 0x80.
constexpr const char* kGbk = "CP936";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of `in` as it can into `out`; returns 0 or the errno that stopped it.
  // `in` and `out` are advanced past what was converted and written.
  int convert(std::string_view& in, std::string& out) {
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    const std::size_t start = out.size();
    out.resize(start + in.size() * 3 + 4);
    char* outPtr = out.data() + start;
    std::size_t outLeft = out.size() - start;
    const std::size_t result = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    in.remove_prefix(in.size() - inLeft);
    return error;
  }

 private:
  iconv_t handle_;
};

// Number of bytes of the UTF-8 sequence that starts with `lead`, or 0 for a byte that
// cannot start one.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool ContinuationBytes(std::string_view bytes) {
  for (const char byte : bytes) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  Converter converter(kGbk, "UTF-8");
  std::string gbk;
  if (converter.convert(utf8, gbk) != 0) return std::nullopt;
  return gbk;
}

std::string GbkToUtf8(std::string_view gbk) {
  Converter converter("UTF-8", kGbk);
  std::string utf8;
  while (!gbk.empty()) {
    const int error = converter.convert(gbk, utf8);
    if (error == 0) break;
    utf8 += kReplacement;
    // EILSEQ: this byte does not start a valid character; go on with the next one, which
    // may be the start of a valid character itself. EINVAL: a lead byte cut off at the end.
    gbk.remove_prefix(error == EILSEQ ? 1 : gbk.size());
  }
  return utf8;
}

std::string GbkToUtf8(std::span<const std::uint8_t> gbk) {
  return GbkToUtf8(std::string_view(reinterpret_cast<const char*>(gbk.data()), gbk.size()));
}

std::size_t GbkByteCount(std::string_view utf8) {
  Converter converter(kGbk, "UTF-8");
  std::size_t count = 0;
  std::string scratch;
  while (!utf8.empty()) {
    std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8.front()));
    if (length == 0 || length > utf8.size() || !ContinuationBytes(utf8.substr(1, length - 1))) {
      length = 1;
    }
    std::string_view character = utf8.substr(0, length);
    scratch.clear();
    count += converter.convert(character, scratch) == 0 ? scratch.size() : 1;
    utf8.remove_prefix(length);
  }
  return count;
}

}  // namespace text
