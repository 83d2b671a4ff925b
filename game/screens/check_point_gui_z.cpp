/*
 * Runs the popup that brings the next locked skin closer. Open counts itself in the stored prefs,
 * may ask for a rating, then picks a skin for SetUpSkin, which adds one step of progress, unlocks
 * the skin once it qualifies and animates the bar and label from the old share to the new. GetSkin
 * trades an advert for ownership, while Next leaves without it.
 */
#include "game/screens/check_point_gui_z.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/store/store.h"
#include "engine/tween/tween_system.h"
#include "game/flow/app_remote_datas_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/screens/close_after_inter.h"
#include "kit/game_extensions.h"
#include "services/ads/ad_manager.h"

namespace {
// Halves go to the even neighbour, as the label has always read.
std::string Percent(float fraction) {
  // A fraction of 0.125 is 12.5 and reads 12%, while 0.375 is 37.5 and reads 38%. This relies on
  // the default rounding mode.
  return fmt::format("{0}%", static_cast<long>(std::nearbyint(fraction * 100.f)));
}
}  // namespace

void CheckPointGUIZ::Reflect(engine::Reflector<CheckPointGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("nextButton", &CheckPointGUIZ::nextButton)
      .Field("getSkinButton", &CheckPointGUIZ::getSkinButton)
      .Field("skinGroup", &CheckPointGUIZ::skinGroup)
      .Field("noSkinGroup", &CheckPointGUIZ::noSkinGroup)
      .Field("skinImages", &CheckPointGUIZ::skinImages)
      .Field("skinProgressImage", &CheckPointGUIZ::skinProgressImage)
      .Field("skinProgressText", &CheckPointGUIZ::skinProgressText)
      .Field("coinText", &CheckPointGUIZ::coinText);
}

int CheckPointGUIZ::OpenCount() { return engine::Prefs::GetInt(OPEN_COUNT_KEY, 0); }
void CheckPointGUIZ::SetOpenCount(int value) { engine::Prefs::SetInt(OPEN_COUNT_KEY, value); }

void CheckPointGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* b = nextButton.Get()) Listen(b->onClick, [this] { Next(); });
  if (auto* b = getSkinButton.Get()) Listen(b->onClick, [this] { GetSkin(); });
}

void CheckPointGUIZ::Open() {
  BasePauseGUI::Open();
  // Raised before the check below, so this opening counts too: with LevelShowRate at 3, the third
  // opening already asks.
  SetOpenCount(OpenCount() + 1);
  if (const AppRemoteDatasZ* remote = AppRemoteDatasZ::Ins();
      remote && remote->UseRate && OpenCount() >= remote->LevelShowRate)
    KeltoExtension::GameExtensions::RateApp();
  const DataManagerZ* data = DataManagerZ::Ins();
  ShopDataZ* locked = data && data->ShopSkins ? data->ShopSkins->LockedSkin() : nullptr;
  // A locked item of another type casts to null and takes the same path as having no locked skin.
  nextSkin = dynamic_cast<SkinDataZ*>(locked);
  SetUpSkin(nextSkin);
  if (auto* t = coinText.Get()) t->SetText(fmt::format("+{0}", 100));
}

void CheckPointGUIZ::OnDestroy() {
  // The label's tween writes to shownPercent_ through a raw pointer and its OnUpdate captures
  // this, so it must not outlive the popup.
  KillTweens();
  BasePauseGUI::OnDestroy();
}

void CheckPointGUIZ::KillTweens() {
  fillTween_.Kill();
  textTween_.Kill();
}

void CheckPointGUIZ::SetUpSkin(SkinDataZ* skin) {
  if (auto* g = skinGroup.Get()) g->SetActive(skin != nullptr);
  if (auto* g = noSkinGroup.Get()) g->SetActive(skin == nullptr);
  engine::ui::Button* getButton = getSkinButton.Get();
  if (!skin) {
    if (getButton) getButton->gameObject().SetActive(false);
    return;
  }
  // Tweens left from an earlier opening would go on writing to the same fill and label.
  KillTweens();
  // Read before the step is added, since this is where the animation starts; the second read gives
  // its end.
  const float from = skin->UnlockPercent();
  engine::ui::Image* fill = skinProgressImage.Get();
  if (fill) fill->SetFillAmount(from);
  if (auto* t = skinProgressText.Get()) t->SetText(Percent(from));
  // The step is recorded at once, so closing the popup in the middle of the animation loses no
  // progress.
  skin->SetUnlockProgress(skin->UnlockProgress() + 1);
  const float to = skin->UnlockPercent();
  auto& tweens = engine::TweenSystem::Current();
  // Real time: the popup holds the game paused.
  if (fill) {
    // Held as a Ref and tested at each step, so the tween skips an image that has been destroyed.
    engine::Ref<engine::ui::Image> image = fill;
    fillTween_ = tweens
                     .To<float>([image] { return image ? image->fillAmount() : 0.f; },
                                [image](float v) {
                                  if (image) image->SetFillAmount(v);
                                },
                                to, 0.5f)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .SetTimeSource(engine::TimeSource::Real);
  }
  // Asked after the step is added, so the opening that completes the progress also offers the
  // skin.
  const bool canUnlock = skin->CanUnlock();
  if (getButton) getButton->gameObject().SetActive(canUnlock);
  // Unlocking does not give the skin away: GetSkin calls Own only after a successful advert.
  if (canUnlock) skin->Unlock();
  for (auto& image : skinImages)
    if (auto* i = image.Get()) i->SetSprite(skin->Avatar);
  // Set before the tween is made, so the label starts from the old share and not from where an
  // earlier run ended.
  shownPercent_ = from;
  textTween_ = tweens.To<float>(&shownPercent_, to, 0.5f)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(this)
                   .SetTimeSource(engine::TimeSource::Real)
                   .OnUpdate([this] {
                     if (auto* t = skinProgressText.Get()) t->SetText(Percent(shownPercent_));
                   });
}

void CheckPointGUIZ::Next() { CloseAfterNextInter(*this); }

void CheckPointGUIZ::GetSkin() {
  auto* ads = API::Ads::AdManager::Ins();
  if (!ads || !nextSkin) return;
  engine::Ref<CheckPointGUIZ> self = this;
  // Copied so that the callback grants the skin the advert was requested for, even if nextSkin
  // changes meanwhile.
  SkinDataZ* skin = nextSkin;
  ads->ShowRewardedVideo("get_skin_" + skin->ID, [self, skin](bool success) {
    if (!success || !self) return;
    skin->Own("");
    self->Close();
  });
}
