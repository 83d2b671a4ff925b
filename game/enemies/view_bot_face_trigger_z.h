#pragma once
// Shows a guard's face with a camera view group the first time the player walks in (once per
// replay); the guard becomes ready to chase when the view is over.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/player/volumes/player_trigger_z.h"

class CameraViewGroupZ;
class PoliceBotZ;

class ViewBotFaceTriggerZ : public PlayerTriggerZ {
 public:
  engine::Ref<CameraViewGroupZ> viewGroup;
  engine::Ref<PoliceBotZ> bot;
  bool isView = false;

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;

  static void Reflect(engine::Reflector<ViewBotFaceTriggerZ>& r);

 private:
  engine::Task View();
};
