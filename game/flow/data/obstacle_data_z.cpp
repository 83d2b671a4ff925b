/*
 * Remembers which items an obstacle has been fed by storing one flag per pair of obstacle and
 * item. The counts and lists are worked out from those flags on each call, so there is no total to
 * keep in step. An item listed twice shares one flag and is counted twice.
 */
#include "game/flow/data/obstacle_data_z.h"

#include "kit/stored_settings_extension.h"

namespace sse = KeltoExtension::StoredSettingsExtension;

// For obstacle "gate" and item "meat" the key is "consume_by_gate_meat".
std::string ObstacleDataZ::GetConsumeKey(std::string_view itemID) const {
  std::string key = "consume_by_" + ID + "_";
  key += itemID;
  return key;
}

void ObstacleDataZ::Consume(ItemDataZ& item) const {
  item.Consume(1);
  Consume(item.ID);
}

void ObstacleDataZ::Consume(std::string_view itemID) const {
  sse::SetBool(GetConsumeKey(itemID), true);
}

bool ObstacleDataZ::IsConsumed(std::string_view itemID) const {
  return sse::GetBool(GetConsumeKey(itemID), false);
}

int ObstacleDataZ::ConsumedCount() const {
  int n = 0;
  for (ItemDataZ* item : Datas)
    if (item && IsConsumed(item->ID)) ++n;
  return n;
}

bool ObstacleDataZ::HasNeededItem() const {
  for (ItemDataZ* item : Datas)
    if (item && !IsConsumed(item->ID)) return true;
  return false;
}

std::vector<ItemDataZ*> ObstacleDataZ::NeededItems() const {
  std::vector<ItemDataZ*> out;
  for (ItemDataZ* item : Datas)
    if (item && !IsConsumed(item->ID)) out.push_back(item);
  return out;
}

// Clears the marks only; the stock of the items is left as it is.
void ObstacleDataZ::ResetData() const {
  for (ItemDataZ* item : Datas)
    if (item) sse::SetBool(GetConsumeKey(item->ID), false);
}
