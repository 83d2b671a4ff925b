#pragma once
#include <string>
#include <string_view>

namespace KeltoExtension::StringExtension {

// `s` repeated `n` times; empty when n is not positive.
std::string Loop(std::string_view s, int n);
// Pads with `fill` repeated (maxLength - length of s) times, before or after.
std::string FillBefore(std::string_view s, std::string_view fill, int maxLength);
std::string FillAfter(std::string_view s, std::string_view fill, int maxLength);

}  // namespace KeltoExtension::StringExtension
