/*
 * Gives the game's data records a common base of ID, texts, picture and sort number, filled from
 * content through Reflect. Derived records name this class as their base in their own Reflect to
 * take in these fields.
 */
#pragma once
// Identified record: the ID keys every stored flag of the record.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/ui/sprite.h"

// Editor grouping labels; authoring only.
namespace BaseDataConst {
inline constexpr const char* INFORS = "Infors";
inline constexpr const char* INFORS_ID = "Infors/ID";
inline constexpr const char* INFORS_NAME = "Infors/Name";
inline constexpr const char* INFORS_DESCRIPTION = "Infors/Description";
}  // namespace BaseDataConst

class BaseData : public engine::DataAsset {
 public:
  // Changing it cuts the record off from flags already saved under the old ID.
  std::string ID;
  std::string Name;
  std::string Description;
  const engine::ui::Sprite* Avatar = nullptr;
  int32_t SortPriority = 0;

  // An exact, case-sensitive match; two records with empty IDs count as the same.
  bool HasSameID(const BaseData& other) const { return ID == other.ID; }
  bool HasSameID(std::string_view id) const { return ID == id; }

  static void Reflect(engine::Reflector<BaseData>& r) {
    r.Field("ID", &BaseData::ID)
        .Field("Name", &BaseData::Name)
        .Field("Description", &BaseData::Description)
        .Field("Avatar", &BaseData::Avatar)
        .Field("SortPriority", &BaseData::SortPriority);
  }
};
