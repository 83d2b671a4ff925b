#pragma once
// Text a user gave, echoed in a message: control bytes escaped, so a stray escape sequence
// cannot drive the terminal, and cut short, so a megabyte line or a 300-digit number stays one
// readable line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline std::string Printable(std::string_view text, size_t maxBytes = 40) {
  size_t n = text.size() > maxBytes ? maxBytes : text.size();
  // Cut before a UTF-8 sequence rather than through it.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text.substr(0, n)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += c;
    }
  }
  if (n < text.size()) out += "...";
  return out;
}

}  // namespace engine
