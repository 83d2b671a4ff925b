#pragma once
// Easing curves: map the linear progress of a pass (0..1) to the progress of the value.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
  Unset,  // the engine's default ease (kDefaultEase); what a data field that names none holds
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress. Exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on its end
// value; Back and Elastic leave 0..1 in between.
float EaseValue(Ease ease, float t);

// Names as authored in content ("OutBack"); the lookup is case-sensitive.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
