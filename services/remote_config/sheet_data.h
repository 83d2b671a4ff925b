#pragma once
// A sheet of key/value rows as the spreadsheet values service answers it, or as a local sheet
// under content ("Datas/Sheets/..."): the first cell of a row is its key.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

namespace API::RemoteConfig {

class SheetData : public engine::DataAsset {
 public:
  std::string range;
  std::string majorDimension;
  std::vector<std::vector<std::string>> values;

  // The second cell of the first row of at least two cells keyed `key`; empty when none.
  std::string GetValue(std::string_view key) const;
  // The cells after the key of every row of at least three cells keyed `key`, in row order.
  std::vector<std::string> GetValues(std::string_view key) const;

  // The service's answer; nothing when the body is not such an object, so no caller ever sees
  // half a sheet.
  static std::unique_ptr<SheetData> FromJson(std::string_view body);

  static void Reflect(engine::Reflector<SheetData>& r) {
    r.Field("range", &SheetData::range)
        .Field("majorDimension", &SheetData::majorDimension)
        .Field("values", &SheetData::values);
  }
};

}  // namespace API::RemoteConfig
