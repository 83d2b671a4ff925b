/*
 * Raises the booster manager's block count on entry and lowers it on exit; without a manager
 * neither counts.
 */
#include "game/boosters/block_popup_area_z.h"

#include "game/flow/booster_manager_z.h"

void BlockPopupAreaZ::OnPlayerEnter(PlayerZ&) {
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins()) ++boosters->BlockCount;
}

void BlockPopupAreaZ::OnPlayerExit(PlayerZ&) {
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins()) --boosters->BlockCount;
}
