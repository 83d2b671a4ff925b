#pragma once
// A booster's button on the play screen (free, coins or an advert to switch it on, and its time
// left while it runs) and the stand-alone badge that only shows the time left.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/screens/count_down_z.h"
#include "game/screens/reward_button_z.h"

namespace engine {
class GameObject;
}
class BoosterZ;

class BoosterButtonZ : public engine::Component {
 public:
  BoosterZ* booster = nullptr;
  engine::Ref<RewardButtonZ> rewardButton;
  engine::Ref<engine::ui::Image> bgImage, avatarImage;
  engine::Ref<CountDownGroupZ> countDown;
  engine::Ref<engine::GameObject> useGroup, unuseGroup;
  const engine::ui::Sprite* useBG = nullptr;
  const engine::ui::Sprite* normalBG = nullptr;
  bool isUse = false;

  void Start() override;
  void ToggleUse(bool use);
  void OnClickUse();
  void OnUpdateState(BoosterZ* changed, bool use);

  static void Reflect(engine::Reflector<BoosterButtonZ>& r);
};

class BoosterCountDownZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> avatar;
  BoosterZ* booster = nullptr;
  engine::Ref<CountDownGroupZ> countDown;

  void Start() override;
  void ToggleUse(bool use);
  void OnUpdateState(BoosterZ* changed, bool use);

  static void Reflect(engine::Reflector<BoosterCountDownZ>& r);
};
