#pragma once
// Reads a sheet of key/value rows for tooling, from the spreadsheet values service over the web
// or from a local sheet in content. The service's address and key are the application's
// settings "sheet_host" and "sheet_api_key"; no log line carries the key.
#include <functional>
#include <string>
#include <string_view>

#include "services/remote_config/sheet_data.h"

namespace API::RemoteConfig {

class SheetReader {
 public:
  using Callback = std::function<void(const SheetData&)>;

  // The address with the key; only for the request itself.
  static std::string GetLink(std::string_view apiKey, std::string_view sheetID,
                             std::string_view sheetName);
  // The same address with the key left out, for logs.
  static std::string GetLinkForLog(std::string_view sheetID, std::string_view sheetName);
  // The application's settings.
  static std::string ApiKey();

  // GETs the sheet; `callback` runs on a later frame with the whole sheet. A failed request or
  // a body that is not a sheet logs an error and the callback never runs.
  static void ReadFromSheet(std::string_view apiKey, std::string_view sheetID,
                            std::string_view sheetName, Callback callback);
  // A sheet kept under content ("Datas/Sheets/Values"), with the same rows.
  static const SheetData* ReadFromContent(std::string_view path);
  static void OpenLink(std::string_view apiKey, std::string_view sheetID,
                       std::string_view sheetName);
};

}  // namespace API::RemoteConfig
