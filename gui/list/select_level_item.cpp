/*
 * Writes a level's id into its cell's label, when one is set.
 */
#include "gui/list/select_level_item.h"

#include <string>

namespace KeltoExtension::GUI {

void SelectLevelItem::SetUp(const SelectLevelItemData& data) {
  if (auto* t = levelText.Get()) t->SetText(std::to_string(data.id));
}

}  // namespace KeltoExtension::GUI
