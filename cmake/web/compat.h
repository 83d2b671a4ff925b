#pragma once
// Emscripten's libc++ is version 13: the C++20 pieces our sources use that it lacks, in its place.
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace std {

// Floating-point from_chars came in libc++ 17. Same contract for what our readers pass: no
// leading space or '+', no hex unless asked; the value is left alone on failure.
namespace web_compat {
template <class T, class Parse>
from_chars_result FromChars(const char* first, const char* last, T& value, chars_format format,
                            Parse parse) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const bool hexAsked = format == chars_format::hex;
  if (p == last || !(isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' ||
                     *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, errc::invalid_argument};
  if (!hexAsked && last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    value = 0;  // as from_chars: "0x1" reads the 0 and stops at the x
    return {p + 1, errc{}};
  }
  std::string text(first, last);
  if (hexAsked) text.insert(static_cast<size_t>(p - first), "0x");
  char* end = nullptr;
  errno = 0;
  const T parsed = parse(text.c_str(), &end);
  const size_t used = static_cast<size_t>(end - text.c_str()) - (hexAsked ? 2 : 0);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + used, errc::result_out_of_range};
  value = parsed;
  return {first + used, errc{}};
}
}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return web_compat::FromChars(first, last, value, format, &strtof);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return web_compat::FromChars(first, last, value, format, &strtod);
}

}  // namespace std
#endif
