#pragma once
// A kind of carried item with a stored quantity.
#include <string>

#include "engine/content/template_ref.h"
#include "engine/core/event.h"
#include "game/flow/data/base_data.h"

class ItemDataZ : public BaseData {
 public:
  engine::TemplateRef Template;  // the ItemZ object spawned for it
  bool Holdable = true;
  bool InfinityQuantity = true;  // consuming never lowers the quantity

  static inline engine::Event<ItemDataZ*, int> OnCollect;  // item, added quantity
  static inline engine::Event<ItemDataZ*, int> OnConsume;  // item, new quantity

  std::string QUANTITY_KEY() const { return "item_quantity_" + ID; }
  int Quantity() const;
  void SetQuantity(int value) const;

  void Collect(int quantity);
  // False, changing nothing, when the stock is short.
  bool Consume(int quantity);
  // Nothing: a world reset keeps quantities.
  void ResetData() const {}

  static void Reflect(engine::Reflector<ItemDataZ>& r) {
    r.Base<BaseData>()
        .Field("Template", &ItemDataZ::Template)
        .Field("Holdable", &ItemDataZ::Holdable)
        .Field("InfinityQuantity", &ItemDataZ::InfinityQuantity);
  }
};
