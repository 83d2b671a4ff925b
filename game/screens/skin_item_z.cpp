/*
 * Draws one shop record as a row and passes the player's choices back to that record. SetData
 * stores the record and ResetStates redraws the whole row from it, while ShowWearing redraws just
 * the wear button and the worn mark. Success from the reward button leads to OwnSkin, and a change
 * of the worn skin comes back through OnChangeUsing.
 */
#include "game/screens/skin_item_z.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/screens/reward_button_z.h"

void SkinItemZ::Reflect(engine::Reflector<SkinItemZ>& r) {
  r.Base<KeltoExtension::GUI::ItemView<ShopDataZ>>()
      .Field("avatarImage", &SkinItemZ::avatarImage)
      .Field("bgImage", &SkinItemZ::bgImage)
      .Field("bgSprites", &SkinItemZ::bgSprites)
      .Field("nameText", &SkinItemZ::nameText)
      .Field("lockedGroup", &SkinItemZ::lockedGroup)
      .Field("unlockedGroup", &SkinItemZ::unlockedGroup)
      .Field("usingGroup", &SkinItemZ::usingGroup)
      .Field("useButton", &SkinItemZ::useButton)
      .Field("rewardButton", &SkinItemZ::rewardButton);
}

void SkinItemZ::Start() {
  Listen(ListShopDataZ::OnChangeUsing,
         [this](const std::string& listID, ShopDataZ* record) { OnChangeUsing(listID, record); });
  if (auto* use = useButton.Get()) Listen(use->onClick, [this] { OnClickUse(); });
  if (auto* reward = rewardButton.Get()) Listen(reward->OnGetSucess, [this] { OwnSkin(); });
}

void SkinItemZ::SetData(ShopDataZ* record, int index) {
  // Comes first because ResetStates reads HoldingData, which still has the previous record until
  // then.
  ItemView::SetData(record, index);
  ResetStates();
  // Backgrounds repeat down the list: with two sprites, rows 0 and 2 share the first. The empty
  // check also prevents a modulo by zero.
  if (auto* bg = bgImage.Get(); bg && !bgSprites.empty())
    bg->SetSprite(bgSprites[static_cast<size_t>(index) % bgSprites.size()]);
}

void SkinItemZ::ResetStates() {
  ShopDataZ* record = HoldingData;
  if (!record) return;
  const bool owned = record->IsOwned();
  if (RewardButtonZ* reward = rewardButton.Get()) {
    reward->SetPrice(record->Price);
    reward->gameObject().SetActive(!owned);
    reward->SetID(record->ID);
  }
  // Locked and owned are separate questions, so an unlocked skin can still show its get button.
  const bool unlocked = record->IsUnlocked();
  if (auto* g = unlockedGroup.Get()) g->SetActive(unlocked);
  if (auto* g = lockedGroup.Get()) g->SetActive(!unlocked);
  ShowWearing();
  if (auto* avatar = avatarImage.Get()) avatar->SetSprite(record->Avatar);
  if (auto* text = nameText.Get()) text->SetText(record->Name);
}

// HoldingData must be set; both callers check it. An unowned skin shows neither object, an owned
// one exactly one of them.
void SkinItemZ::ShowWearing() {
  ShopDataZ* record = HoldingData;
  const bool owned = record->IsOwned();
  const bool worn = record->IsUsing();
  if (auto* use = useButton.Get()) use->gameObject().SetActive(owned && !worn);
  if (auto* g = usingGroup.Get()) g->SetActive(owned && worn);
}

void SkinItemZ::OnClickUse() {
  if (HoldingData) HoldingData->Use();
}

void SkinItemZ::OnChangeUsing(const std::string& listID, ShopDataZ*) {
  ShopDataZ* record = HoldingData;
  // The event reaches the rows of every list, so other lists are filtered out by ID. Each row then
  // asks its own record, which lets the skin just taken off update as well.
  if (!record || !record->Manager || listID != record->Manager->ID) return;
  ShowWearing();
}

void SkinItemZ::OwnSkin() {
  if (!HoldingData) return;
  HoldingData->Own("");
  // Reads ownership again, so the get button gives way to the wear button or worn mark.
  ResetStates();
}
