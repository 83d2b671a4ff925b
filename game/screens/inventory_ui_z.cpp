/*
 * Keeps one slot per carried item kind in step with the item events. Start builds slots for what
 * is already owned; after that a collect finds or creates the slot, refreshes its count and sends
 * an icon flying to it, while a consume refreshes the count or takes the slot away. The `items`
 * list holds the slots in display order, and LineUp has to run after each change to it, as
 * positions are worked out from that order. A restart empties the bar.
 */
#include "game/screens/inventory_ui_z.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/items/item_data_z.h"
#include "game/items/list_item_data_z.h"
#include "gui/widgets/jump_icon.h"
#include "kit/pool_objects.h"

using KeltoExtension::PoolObjects;

void InventoryItemUIZ::Reflect(engine::Reflector<InventoryItemUIZ>& r) {
  r.Base<KeltoExtension::RecyclableObject>()
      .Field("avatarImage", &InventoryItemUIZ::avatarImage)
      .Field("quantityText", &InventoryItemUIZ::quantityText)
      .Field("springAnim", &InventoryItemUIZ::springAnim);
}

void InventoryItemUIZ::Start() {
  button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.Get()) Listen(b->onClick, [this] { OnClick(); });
}

// Slots are pooled, so the count left from an earlier item is forgotten here. The text itself is
// not touched: UpdateQuantity has to follow.
void InventoryItemUIZ::SetUp(ItemDataZ* item) {
  data_ = item;
  shown_ = -1;
  if (engine::ui::Image* image = avatarImage.Get()) image->SetSprite(item ? item->Avatar : nullptr);
}

void InventoryItemUIZ::UpdateQuantity() {
  engine::ui::Text* text = quantityText.Get();
  // The count is read from the item each time, and a slot without an item counts as 0.
  const int quantity = data_ ? data_->Quantity() : 0;
  if (!text || quantity == shown_) return;
  shown_ = quantity;
  text->SetText(fmt::format("{0}", quantity));
}

void InventoryItemUIZ::Spring() {
  if (auto* spring = springAnim.Get()) spring->Play();
}

void InventoryUIZ::Reflect(engine::Reflector<InventoryUIZ>& r) {
  r.Field("itemParent", &InventoryUIZ::itemParent)
      .Field("itemTemplate", &InventoryUIZ::itemTemplate)
      .Field("iconTemplate", &InventoryUIZ::iconTemplate)
      .Field("collectPoint", &InventoryUIZ::collectPoint)
      .Field("timeCollect", &InventoryUIZ::timeCollect)
      .Field("spacing", &InventoryUIZ::spacing);
}

void InventoryUIZ::Start() {
  Listen(ItemDataZ::OnCollect, [this](ItemDataZ* item, int n) { OnCollectItem(item, n); });
  Listen(ItemDataZ::OnConsume, [this](ItemDataZ* item, int n) { OnConsumeItem(item, n); });
  Listen(GameplayManagerZ::OnRestart, [this] { OnClearItem(); });
  // The events cover only later changes, so items owned before this point get their slots here.
  InitItems();
}

void InventoryUIZ::InitItems() {
  DataManagerZ* data = DataManagerZ::Ins();
  if (!data || !data->Items) return;
  for (ItemDataZ* item : data->Items->OwnedItems()) CreateItem(item);
}

InventoryItemUIZ* InventoryUIZ::CreateItem(ItemDataZ* item) {
  auto* slot = PoolObjects::Ins()->Spawn<InventoryItemUIZ>(itemTemplate, itemParent.Get());
  // Without a slot nothing is added to the list, so the next collect of this item tries again.
  if (!slot) return nullptr;
  slot->transform().SetLocalScale({1, 1, 1});
  slot->SetUp(item);
  slot->UpdateQuantity();
  items.emplace_back(slot);
  LineUp();
  return slot;
}

// Matches by ID rather than by pointer, so two data objects with the same ID share a slot. Slots
// that are gone or hold no item are passed over.
InventoryItemUIZ* InventoryUIZ::GetItem(const ItemDataZ* item) const {
  if (!item) return nullptr;
  for (const auto& ref : items)
    if (InventoryItemUIZ* slot = ref.Get(); slot && slot->data() && slot->data()->ID == item->ID)
      return slot;
  return nullptr;
}

void InventoryUIZ::OnCollectItem(ItemDataZ* item, int) {
  if (!item) return;
  InventoryItemUIZ* slot = GetItem(item);
  if (!slot) slot = CreateItem(item);
  if (!slot) return;
  // Needed for a slot that already existed; a new one has its count from CreateItem, and this call
  // then changes nothing.
  slot->UpdateQuantity();
  JumpCollect(*slot);
}

void InventoryUIZ::OnConsumeItem(ItemDataZ* item, int) {
  InventoryItemUIZ* slot = GetItem(item);
  if (!slot) return;
  // Only a count of exactly 0 removes the slot.
  if (item->Quantity() != 0) {
    slot->UpdateQuantity();
    return;
  }
  // Taken off the list before it returns to the pool, so that GetItem cannot find it and LineUp
  // leaves no gap for it.
  std::erase_if(items, [slot](const engine::Ref<InventoryItemUIZ>& r) { return r.Get() == slot; });
  slot->Recycle();
  LineUp();
}

void InventoryUIZ::OnClearItem() {
  items.clear();
  engine::Transform* parent = itemParent.Get();
  if (!parent) return;
  // Goes through the parent's children, not the list, so anything else placed under itemParent is
  // destroyed too.
  for (size_t i = 0; i < parent->childCount(); ++i)
    engine::GameObject::Destroy(&parent->GetChild(i)->gameObject());
}

void InventoryUIZ::JumpCollect(InventoryItemUIZ& slot) {
  auto* icon = PoolObjects::Ins()->Spawn<KeltoExtension::GUI::JumpIcon>(iconTemplate, &transform());
  if (!icon) return;
  const engine::ui::Image* avatar = slot.avatarImage.Get();
  icon->SetIcon(avatar ? avatar->sprite() : nullptr, false);
  const engine::Transform* from = collectPoint.Get();
  // The slot may be gone before the icon lands, so the landing callback holds a handle and skips
  // the spring in that case.
  engine::Ref<InventoryItemUIZ> target = &slot;
  icon->Jump(from ? from->position() : transform().position(), slot.transform(), 0.5f,
             timeCollect, [target] {
               if (InventoryItemUIZ* s = target.Get()) s->Spring();
             });
}

// Places each slot by its centre, adding widths and gaps from the left. With slots 100 wide and a
// spacing of 12 the centres fall at 50, 162 and 274. A slot without a rect takes no room.
void InventoryUIZ::LineUp() {
  float x = 0;
  for (const auto& ref : items) {
    InventoryItemUIZ* slot = ref.Get();
    auto* rect = slot ? slot->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) continue;
    const float width = rect->rect().width;
    rect->SetAnchoredPosition({x + width * 0.5f, 0});
    x += width + spacing;
  }
}
