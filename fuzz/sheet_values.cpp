// The spreadsheet values service's answer: any body gives a whole sheet or nothing, and every
// key of it can be looked up.
#include "fuzz/fuzz_support.h"
#include "services/remote_config/sheet_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto sheet = API::RemoteConfig::SheetData::FromJson(fuzz::Text(data, size));
  if (!sheet) return 0;
  for (const auto& row : sheet->values) {
    if (row.empty()) continue;
    (void)sheet->GetValue(row[0]);
    (void)sheet->GetValues(row[0]);
  }
  (void)sheet->GetValue("");
  return 0;
}
