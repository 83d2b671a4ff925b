#pragma once
// The screens the flow and the player open, by class name through the screen manager: the
// screens depend on the flow, never the reverse. What the flow hands a screen goes through the
// small interfaces below, which those screens implement.
#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {
class Sprite;
}

namespace FlowScreens {
inline constexpr std::string_view kPlay = "PlayGUIZ";
inline constexpr std::string_view kCurrency = "CurrencyGUIZ";
inline constexpr std::string_view kStart = "StartGUIZ";
inline constexpr std::string_view kMap = "MapGUIZ";
inline constexpr std::string_view kLoadWorld = "LoadWorldGUIZ";
inline constexpr std::string_view kCheckPointReward = "CheckPointCGUIZ";
inline constexpr std::string_view kFlash = "FlashGUIZ";
inline constexpr std::string_view kRestartGame = "RestartGameGUIZ";
inline constexpr std::string_view kRevive = "ReviveGUIZ";
inline constexpr std::string_view kRip = "RipGUIZ";
inline constexpr std::string_view kGift = "GiftGUIZ";
}  // namespace FlowScreens

// A popup that pays a reward it is told before it shows.
class RewardPopupZ {
 public:
  virtual ~RewardPopupZ() = default;
  virtual void SetUp(int reward) = 0;
};

// A screen that covers a sudden change: `change` runs while the screen hides the world.
class CoverScreenZ {
 public:
  virtual ~CoverScreenZ() = default;
  virtual void Fade(std::function<void()> change) = 0;
};

// What an offer shows; `id` is also the advert placement of its get button.
struct GiftOfferZ {
  std::string id, name, description;
  int price = 0;
  const engine::ui::Sprite* avatar = nullptr;
};

// A popup that grants an offer: `success` runs once, when the advert (or the coins) paid.
class GiftScreenZ {
 public:
  virtual ~GiftScreenZ() = default;
  virtual void SetUp(const std::string& id, const std::string& name, const std::string& description,
                     int price, const engine::ui::Sprite* avatar, bool canBuy,
                     std::function<void()> success) = 0;
};
