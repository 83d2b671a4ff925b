/*
 * Repeats text, and pads by prepending or appending such a repeat.
 */
#include "kit/string_extension.h"

namespace KeltoExtension::StringExtension {

std::string Loop(std::string_view s, int n) {
  std::string out;
  // Must precede the cast below, which would turn a negative count into a huge size.
  if (n <= 0) return out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string FillBefore(std::string_view s, std::string_view fill, int maxLength) {
  // "7" filled with "0" to 3 gives "007"; longer text comes back uncut.
  return Loop(fill, maxLength - static_cast<int>(s.size())) + std::string(s);
}

std::string FillAfter(std::string_view s, std::string_view fill, int maxLength) {
  return std::string(s) + Loop(fill, maxLength - static_cast<int>(s.size()));
}

}  // namespace KeltoExtension::StringExtension
