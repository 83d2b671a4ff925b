#pragma once
// The level-select sample: a level record, a list of them, and the cell that shows a level's
// number.
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace KeltoExtension::GUI {

struct SelectLevelItemData {
  int id = 0;
  static void Reflect(engine::Reflector<SelectLevelItemData>& r) {
    r.Field("id", &SelectLevelItemData::id);
  }
};

class ListSelectLevelItemData : public engine::DataAsset {
 public:
  std::vector<SelectLevelItemData> datas;
  static void Reflect(engine::Reflector<ListSelectLevelItemData>& r) {
    r.Field("datas", &ListSelectLevelItemData::datas);
  }
};

class SelectLevelItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> levelText;
  void SetUp(const SelectLevelItemData& data);
  static void Reflect(engine::Reflector<SelectLevelItem>& r) {
    r.Field("levelText", &SelectLevelItem::levelText);
  }
};

}  // namespace KeltoExtension::GUI
