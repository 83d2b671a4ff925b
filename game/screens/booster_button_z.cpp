/*
 * Drives two widgets from one broadcast, BoosterManagerZ::OnUpdateBoosterState. The button gives
 * its reward button an id and a price, and asks the manager to use the booster when that button
 * reports success. The look changes only when the manager's broadcast comes back. The badge has no
 * click path and just follows the same broadcast.
 */
#include "game/screens/booster_button_z.h"

#include "engine/core/game_object.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"

namespace {
// Compares by ID, not by address, so two objects with one ID count as the same booster. A null on
// either side never matches, which lets the handlers read booster->TimeUse without a check of
// their own.
bool Same(const BoosterZ* a, const BoosterZ* b) { return a && b && a->ID == b->ID; }
}  // namespace

void BoosterButtonZ::Reflect(engine::Reflector<BoosterButtonZ>& r) {
  r.Field("booster", &BoosterButtonZ::booster)
      .Field("rewardButton", &BoosterButtonZ::rewardButton)
      .Field("bgImage", &BoosterButtonZ::bgImage)
      .Field("avatarImage", &BoosterButtonZ::avatarImage)
      .Field("countDown", &BoosterButtonZ::countDown)
      .Field("useGroup", &BoosterButtonZ::useGroup)
      .Field("unuseGroup", &BoosterButtonZ::unuseGroup)
      .Field("useBG", &BoosterButtonZ::useBG)
      .Field("normalBG", &BoosterButtonZ::normalBG);
}

void BoosterButtonZ::Start() {
  if (engine::ui::Image* image = avatarImage.Get(); image && booster)
    image->SetSprite(booster->Avatar);
  Listen(BoosterManagerZ::OnUpdateBoosterState,
         [this](BoosterZ* changed, bool use) { OnUpdateState(changed, use); });
  ToggleUse(false);
  RewardButtonZ* reward = rewardButton.Get();
  // The id and the price come from the booster, so both objects are needed from here on; the state
  // listener above works without them.
  if (!reward || !booster) return;
  Listen(reward->OnGetSucess, [this] { OnClickUse(); });
  reward->SetID("use_booster_" + booster->ID);
  reward->SetPrice(booster->Price);
}

void BoosterButtonZ::ToggleUse(bool use) {
  isUse = use;
  if (engine::ui::Image* bg = bgImage.Get()) bg->SetSprite(use ? useBG : normalBG);
  if (engine::GameObject* g = useGroup.Get()) g->SetActive(use);
  if (engine::GameObject* g = unuseGroup.Get()) g->SetActive(!use);
  // Locked while the booster runs, so it can't be bought again until it is reported off.
  if (RewardButtonZ* reward = rewardButton.Get()) reward->SetInteractable(!use);
}

void BoosterButtonZ::OnClickUse() {
  if (BoosterManagerZ* manager = BoosterManagerZ::Ins()) manager->UseBooster(booster, "button");
}

void BoosterButtonZ::OnUpdateState(BoosterZ* changed, bool use) {
  if (!Same(changed, booster)) return;
  ToggleUse(use);
  if (use)
    if (CountDownGroupZ* c = countDown.Get()) c->CountDown(static_cast<float>(booster->TimeUse));
}

void BoosterCountDownZ::Reflect(engine::Reflector<BoosterCountDownZ>& r) {
  r.Field("avatar", &BoosterCountDownZ::avatar)
      .Field("booster", &BoosterCountDownZ::booster)
      .Field("countDown", &BoosterCountDownZ::countDown);
}

void BoosterCountDownZ::Start() {
  if (engine::ui::Image* image = avatar.Get(); image && booster) image->SetSprite(booster->Avatar);
  ToggleUse(false);
  Listen(BoosterManagerZ::OnUpdateBoosterState,
         [this](BoosterZ* changed, bool use) { OnUpdateState(changed, use); });
}

void BoosterCountDownZ::ToggleUse(bool use) {
  if (CountDownGroupZ* c = countDown.Get()) c->gameObject().SetActive(use);
}

void BoosterCountDownZ::OnUpdateState(BoosterZ* changed, bool use) {
  if (!Same(changed, booster)) return;
  // Switches the countdown's own object, so that object is already active when CountDown is called
  // on it.
  ToggleUse(use);
  if (use)
    if (CountDownGroupZ* c = countDown.Get()) c->CountDown(static_cast<float>(booster->TimeUse));
}
