/*
 * Looks up trimmed cells by row key and builds a sheet from a JSON body. Lookups scan the rows in
 * order and compare the trimmed first cell with the key exactly as passed, so a key with outer
 * spaces matches nothing.
 */
#include "services/remote_config/sheet_data.h"

#include <nlohmann/json.hpp>

namespace API::RemoteConfig {

namespace {
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}
}  // namespace

std::string SheetData::GetValue(std::string_view key) const {
  for (const auto& row : values)
    if (row.size() >= 2 && Trim(row[0]) == key) return Trim(row[1]);
  return {};
}

// With rows {"k","a"} and {"k","b","c"} the result for "k" is "b", "c": the two-cell row belongs
// to GetValue alone.
std::vector<std::string> SheetData::GetValues(std::string_view key) const {
  std::vector<std::string> out;
  for (const auto& row : values)
    if (row.size() >= 3 && Trim(row[0]) == key)
      for (size_t i = 1; i < row.size(); ++i) out.push_back(Trim(row[i]));
  return out;
}

std::unique_ptr<SheetData> SheetData::FromJson(std::string_view body) {
  // The last argument turns off exceptions: malformed text yields a discarded value, which the
  // object check then rejects.
  const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return nullptr;
  auto sheet = std::make_unique<SheetData>();
  // An absent name is accepted and leaves the field empty; only a value of another type fails the
  // whole sheet.
  auto text = [&](const char* name, std::string& into) {
    if (!j.contains(name)) return true;
    if (!j[name].is_string()) return false;
    into = j[name].get<std::string>();
    return true;
  };
  if (!text("range", sheet->range) || !text("majorDimension", sheet->majorDimension))
    return nullptr;
  if (j.contains("values")) {
    if (!j["values"].is_array()) return nullptr;
    for (const auto& row : j["values"]) {
      if (!row.is_array()) return nullptr;
      auto& cells = sheet->values.emplace_back();
      for (const auto& cell : row) {
        if (!cell.is_string()) return nullptr;
        cells.push_back(cell.get<std::string>());
      }
    }
  }
  return sheet;
}

}  // namespace API::RemoteConfig
