#pragma once
#include <string>
#include <string_view>

namespace KeltoExtension::MyAPIExtention {

// Web answers arrive with CRLF line ends; a missing text reads as empty.
inline std::string CheckCorrect(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

}  // namespace KeltoExtension::MyAPIExtention
