#pragma once
// The bar of carried item kinds: one pooled slot per kind with its count; a collected item
// flies from the collect point into its slot.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/anim/spring_animation.h"
#include "kit/recyclable_object.h"

namespace engine {
class Transform;
}
class ItemDataZ;

class InventoryItemUIZ : public KeltoExtension::RecyclableObject {
 public:
  engine::Ref<engine::ui::Image> avatarImage;
  engine::Ref<engine::ui::Text> quantityText;
  engine::Ref<KeltoExtension::GUI::SpringAnimation> springAnim;
  engine::Ref<engine::ui::Button> button;

  ItemDataZ* data() const { return data_; }

  void Start() override;
  void SetUp(ItemDataZ* item);
  void UpdateQuantity();
  void OnClick() {}
  void Spring();

  static void Reflect(engine::Reflector<InventoryItemUIZ>& r);

 private:
  ItemDataZ* data_ = nullptr;
  int shown_ = -1;
};

class InventoryUIZ : public engine::Component {
 public:
  engine::Ref<engine::Transform> itemParent;
  engine::TemplateRef itemTemplate;
  engine::TemplateRef iconTemplate;
  engine::Ref<engine::Transform> collectPoint;
  float timeCollect = 0.6f;
  float spacing = 12;  // between slots, which line up from the parent's pivot
  std::vector<engine::Ref<InventoryItemUIZ>> items;

  void Start() override;

  void InitItems();
  InventoryItemUIZ* CreateItem(ItemDataZ* item);
  InventoryItemUIZ* GetItem(const ItemDataZ* item) const;
  void OnCollectItem(ItemDataZ* item, int quantity);
  void OnConsumeItem(ItemDataZ* item, int quantity);
  void OnClearItem();
  void JumpCollect(InventoryItemUIZ& slot);

  static void Reflect(engine::Reflector<InventoryUIZ>& r);

 private:
  void LineUp();
};
