#pragma once
// A button in the world that the player presses to open a group of togglers (doors, bridges,
// a map board); it may close them again after a while or when the player revives.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "game/items/interactable_object_z.h"
#include "game/level/toggler_z.h"

class MapButtonZ : public InteractableObjectZ {
 public:
  bool autoClose = false;
  float timeWaitClose = 0;  // real seconds after the last toggler opened
  bool closeWhenPlayerRevive = false;
  engine::Ref<engine::Transform> objectParent;  // an editor grouping only
  std::vector<engine::Ref<TogglerZ>> outsideToggles, insideToggles;

  // Started by the base: on when its stored flag says it was pressed, else off.
  void Init(bool startState) override;
  void BeInteract(PlayerZ& player) override;

  void SetState(bool isOn);
  void SetObjectState(bool isOpen);
  void TurnOnObjects();
  void FinishTurnOn();
  void OnPlayerRevive();
  int TotalToggle() const {
    return static_cast<int>(outsideToggles.size() + insideToggles.size());
  }

  static void Reflect(engine::Reflector<MapButtonZ>& r);

 private:
  template <class Fn>
  void ForEachToggler(Fn fn) {
    for (auto& t : outsideToggles)
      if (TogglerZ* toggler = t.Get()) fn(*toggler);
    for (auto& t : insideToggles)
      if (TogglerZ* toggler = t.Get()) fn(*toggler);
  }
  void SetColliderEnabled(bool on);
  engine::Task CloseLater();

  int openedCount_ = 0;
};
