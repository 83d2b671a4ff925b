#pragma once
// A list that shows one item view per record. Views are made from `itemTemplate` only when the
// list holds fewer than it needs; surplus views are hidden and kept as spares, never destroyed,
// so a list that shrinks and grows again makes nothing new.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace KeltoExtension::GUI {

template <class I, class T>
class ListItemView : public engine::Component {
 public:
  engine::TemplateRef itemTemplate;
  engine::Ref<engine::Transform> itemParent;  // this object when empty
  std::vector<engine::Ref<I>> unuseItems;
  std::vector<engine::Ref<I>> usingItems;

  const std::vector<engine::Ref<I>>& UsingItems() const { return usingItems; }

  // Views already placed under the parent become spares.
  void Awake() override { CollectPlacedItems(); }

  virtual void Display(const std::vector<T*>& datas) {
    CollectPlacedItems();
    for (auto& spare : unuseItems) usingItems.push_back(spare);
    unuseItems.clear();
    while (usingItems.size() < datas.size()) {
      I* item = SpawnItem();
      if (!item) break;
      usingItems.push_back(item);
    }
    const size_t shown = std::min(datas.size(), usingItems.size());
    for (size_t i = 0; i < usingItems.size(); ++i) {
      I* item = usingItems[i].Get();
      if (!item) continue;
      if (i < shown) {
        item->gameObject().SetActive(true);
        item->SetData(datas[i], static_cast<int>(i));
        item->transform().SetSiblingIndex(static_cast<int>(i));
        OnItemDisplayed(item, static_cast<int>(i));
      } else {
        item->gameObject().SetActive(false);
      }
    }
    while (usingItems.size() > shown) {
      unuseItems.push_back(usingItems.back());
      usingItems.pop_back();
    }
    OnDisplay();
  }

  void AddUseItem(I* item) {
    item->transform().SetParent(Parent(), false);
    usingItems.push_back(item);
    item->gameObject().SetActive(true);
  }
  void AddUnuseItem(I* item) {
    item->transform().SetParent(Parent(), false);
    unuseItems.push_back(item);
    item->gameObject().SetActive(false);
  }
  void ResetView() {
    for (auto& item : usingItems)
      if (I* i = item.Get()) i->ResetView();
  }

  // Views made from the template over the list's life.
  int SpawnedCount() const { return spawned_; }

  static void Reflect(engine::Reflector<ListItemView>& r) {
    r.Field("itemTemplate", &ListItemView::itemTemplate)
        .Field("itemParent", &ListItemView::itemParent);
  }

 protected:
  virtual void OnDisplay() {}
  virtual void OnItemSpawned(I*) {}
  virtual void OnItemDisplayed(I*, int) {}

  engine::Transform* Parent() const {
    engine::Transform* p = itemParent.Get();
    return p ? p : &transform();
  }

  I* SpawnItem() {
    if (itemTemplate.empty()) {
      engine::Log::Error("[ListItemView] " + gameObject().name() + " has no item template");
      return nullptr;
    }
    I* item = engine::Content::Get().Instantiate<I>(itemTemplate, Parent());
    if (!item) return nullptr;
    ++spawned_;
    OnItemSpawned(item);
    return item;
  }

 private:
  void CollectPlacedItems() {
    if (collected_) return;
    collected_ = true;
    for (engine::Transform* child : Parent()->children())
      if (I* item = child->gameObject().template GetComponent<I>()) unuseItems.push_back(item);
  }

  bool collected_ = false;
  int spawned_ = 0;
};

}  // namespace KeltoExtension::GUI
