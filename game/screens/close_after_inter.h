#pragma once
// The checkpoint popups' "next" step: the "next_<view>" interstitial, then the popup closes (at
// once when the flow's managers are not there). The popup may be gone when the advert ends.
#include "engine/core/handle.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"

template <class Screen>
void CloseAfterNextInter(Screen& screen) {
  engine::Ref<Screen> self = &screen;
  auto close = [self] {
    if (self) self->Close();
  };
  DataManagerZ* data = DataManagerZ::Ins();
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  if (gm && data)
    gm->ShowInter("next_" + data->CurrentViewName(), close);
  else
    close();
}
