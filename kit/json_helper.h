#pragma once
// Reads a bare JSON array by wrapping it in a one-member record, as the values service sends it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace KeltoExtension::JsonHelper {

// Throws nlohmann::json::exception on malformed text, like every other JSON read.
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
  const std::string wrapped = "{ \"array\": " + std::string(json) + "}";
  return nlohmann::json::parse(wrapped).at("array").get<std::vector<T>>();
}

}  // namespace KeltoExtension::JsonHelper
