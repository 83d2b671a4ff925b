#pragma once
// The checkpoint popup that shows how far the next locked skin is from unlocking, moves it one
// step on each opening and offers it for a rewarded advert once it can be unlocked.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/data/skin_data_z.h"
#include "gui/base_pause_gui.h"

class CheckPointGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  static constexpr const char* kGuiSubPath = "Popup";
  static constexpr const char* OPEN_COUNT_KEY = "clear_stage_open_count";

  engine::Ref<engine::ui::Button> nextButton, getSkinButton;
  engine::Ref<engine::GameObject> skinGroup, noSkinGroup;
  std::vector<engine::Ref<engine::ui::Image>> skinImages;
  engine::Ref<engine::ui::Image> skinProgressImage;
  engine::Ref<engine::ui::Text> skinProgressText, coinText;
  SkinDataZ* nextSkin = nullptr;

  static int OpenCount();
  static void SetOpenCount(int value);

  static void Reflect(engine::Reflector<CheckPointGUIZ>& r);
  void SetUp() override;
  void Open() override;
  void OnDestroy() override;
  void SetUpSkin(SkinDataZ* skin);
  void Next();
  void GetSkin();

 private:
  void KillTweens();
  engine::Tween fillTween_, textTween_;
  float shownPercent_ = 0;
};
