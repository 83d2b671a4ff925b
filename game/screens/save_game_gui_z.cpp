/*
 * Runs a timed offer that ends in one of two ways: an advert watched to success calls the
 * subclass's Accept, while a decline or an expired ring leads to the death screen. Both buttons
 * stop the count-down before they do anything else, so it cannot also decline. The subclasses at
 * the end supply just the advert placement and the reward.
 */
#include "game/screens/save_game_gui_z.h"

#include "engine/tween/tween_system.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/screens/rip_gui_z.h"
#include "gui/gui_controller.h"
#include "services/ads/ad_manager.h"

namespace {
// Gives the room part of the placement name, empty when there is no gameplay manager.
std::string RoomID() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->CurrentRoomID() : std::string();
}
}  // namespace

void SaveGameGUIZ::Reflect(engine::Reflector<SaveGameGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>()
      .Field("acceptButton", &SaveGameGUIZ::acceptButton)
      .Field("noThanksButton", &SaveGameGUIZ::noThanksButton)
      .Field("progressImage", &SaveGameGUIZ::progressImage)
      .Field("timeWait", &SaveGameGUIZ::timeWait);
}

void SaveGameGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* b = acceptButton.Get()) Listen(b->onClick, [this] { OnClickReviveButton(); });
  if (auto* b = noThanksButton.Get()) Listen(b->onClick, [this] { OnClickNoThanksButton(); });
}

void SaveGameGUIZ::Open() {
  BasePauseGUI::Open();
  // A count-down left from an earlier opening would still decline this new offer when it ran out.
  progressTween.Kill();
  engine::Ref<engine::ui::Image> ring = progressImage;
  // The ring starts full and empties evenly: with timeWait 5 it stands at 0.6 after two seconds.
  if (engine::ui::Image* image = ring.Get()) image->SetFillAmount(1);
  engine::Ref<SaveGameGUIZ> self = this;
  // On real time: the game is paused while the offer counts down.
  progressTween = engine::TweenSystem::Current()
                      .To<float>([ring] { return ring ? ring->fillAmount() : 0.0f; },
                                 [ring](float v) {
                                   if (ring) ring->SetFillAmount(v);
                                 },
                                 0.0f, timeWait)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this)
                      .SetTimeSource(engine::TimeSource::Real)
                      .OnComplete([self] {
                        if (self) self->Deny();
                      });
}

void SaveGameGUIZ::OnClickReviveButton() {
  // Without this the ring could run out during the advert and open the death screen behind it.
  progressTween.Kill();
  auto* ads = API::Ads::AdManager::Ins();
  if (!ads) return;
  engine::Ref<SaveGameGUIZ> self = this;
  // A refused or failed advert leaves the offer open, its count-down stopped.
  ads->ShowRewardedVideo(AdsPlacement(), [self](bool success) {
    if (!success || !self) return;
    self->Accept();
    if (self) self->Close();
  });
}

void SaveGameGUIZ::OnClickNoThanksButton() {
  progressTween.Kill();
  Deny();
}

// Shared by the decline button and the end of the count-down.
void SaveGameGUIZ::Deny() {
  Close();
  KeltoExtension::GUI::GUIController::Ins()->Open<RipGUIZ>();
}

std::string ReviveGUIZ::AdsPlacement() const { return "revive_" + RoomID(); }

void ReviveGUIZ::Accept() {
  Close();
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->Revive();
}

std::string SkipGUIZ::AdsPlacement() const { return "skip_level_" + RoomID(); }

// Moves on to the next room instead of reviving in the current one.
void SkipGUIZ::Accept() {
  Close();
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) gm->NextRoom();
}
