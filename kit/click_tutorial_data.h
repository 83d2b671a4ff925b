#pragma once
// Where a click tutorial's hole sits, step by step, as authored; kept as data only.
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"

namespace KeltoExtension {

struct ClickTutorialData {
  engine::Vector2 AnchoredPosition{0, 0}, AnchorMin{0, 0}, AnchorMax{0, 0}, SizeDelta{0, 0};
  static void Reflect(engine::Reflector<ClickTutorialData>& r) {
    r.Field("AnchoredPosition", &ClickTutorialData::AnchoredPosition)
        .Field("AnchorMin", &ClickTutorialData::AnchorMin)
        .Field("AnchorMax", &ClickTutorialData::AnchorMax)
        .Field("SizeDelta", &ClickTutorialData::SizeDelta);
  }
};

class ListClickTutorialData : public engine::DataAsset {
 public:
  std::vector<ClickTutorialData> Steps;
  static void Reflect(engine::Reflector<ListClickTutorialData>& r) {
    r.Field("Steps", &ListClickTutorialData::Steps);
  }
};

}  // namespace KeltoExtension
