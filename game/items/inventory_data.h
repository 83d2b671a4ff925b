#pragma once
// Counted resources kept in the stored settings: a plain count, a capped count that refills one
// unit per interval of real time (computed when asked, so it also runs while the game is
// closed), and bundles of counts used as a price or a reward.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/flow/data/base_data.h"
#include "game/flow/data/quantity_data.h"
#include "kit/date_time.h"

class InventoryData : public BaseData {
 public:
  int defaultQuantity = 0;

  static inline engine::Event<InventoryData*, bool> OnChangeQuantity;  // record, is an add

  std::string QUANTITY_KEY() const { return "INVENTORY_QUANTITIES" + ID; }
  int Quantity() const;
  void AddQuantity(int n);
  void SetQuantity(int n);
  // False, changing nothing, when the count is short.
  bool TryConsume(int n);
  virtual void OnComsume() {}

  static void Reflect(engine::Reflector<InventoryData>& r) {
    r.Base<BaseData>().Field("defaultQuantity", &InventoryData::defaultQuantity);
  }

 protected:
  void StoreQuantity(int n) const;
  int lastConsumed_ = 0;  // the units the running TryConsume takes
};

class LimitedInventory : public InventoryData {
 public:
  int MaxQuantity = 5;
  int TimeRefill = 300;  // seconds per unit

  std::string TIME_START_KEY() const { return "TIME_START_COUNT_DOWN_KEY" + ID; }
  bool IsFull() const { return Quantity() >= MaxQuantity; }
  // The start of the running interval; now when none (or an unreadable one) is stored.
  KeltoExtension::DateTime TimeStartCountDownHeart() const;
  void SetTimeStartCountDownHeart(const KeltoExtension::DateTime& start) const;
  // Adds the units earned since the start; the seconds until the next one (0 when full).
  int Refill();
  void OnComsume() override;

  static void Reflect(engine::Reflector<LimitedInventory>& r) {
    r.Base<InventoryData>()
        .Field("MaxQuantity", &LimitedInventory::MaxQuantity)
        .Field("TimeRefill", &LimitedInventory::TimeRefill);
  }
};

struct TemporaryInventory : QuantityData<InventoryData> {
  bool HasEnoughQuantity() const { return Data && Data->Quantity() >= Quantity; }
  void AddQuantity() const;
  void SubtractQuantity() const;

  static void Reflect(engine::Reflector<TemporaryInventory>& r) {
    r.Base<QuantityData<InventoryData>>();
  }
};

struct ListTemporaryInventory {
  std::vector<TemporaryInventory> Temporaries;

  bool HasEnoughQuantities() const;
  // Each line in order; a line short of its count is skipped, the others are still taken.
  void SubtractQuantity() const;
  void AddQuantity() const;
  InventoryData* GetNotEnoughInventory() const;

  static void Reflect(engine::Reflector<ListTemporaryInventory>& r) {
    r.Field("Temporaries", &ListTemporaryInventory::Temporaries);
  }
};
