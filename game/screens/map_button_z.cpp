/*
 * Runs a world button whose collider doubles as its pressed state: off while pressed, on when it
 * can be pressed. A press opens the togglers and counts their reports; the last report starts the
 * timed close if autoClose is set. A player revive can also reset the button, without waiting for
 * those reports.
 */
#include "game/screens/map_button_z.h"

#include "engine/core/task.h"
#include "game/player/player_z.h"

void MapButtonZ::Reflect(engine::Reflector<MapButtonZ>& r) {
  r.Base<InteractableObjectZ>()
      .Field("autoClose", &MapButtonZ::autoClose)
      .Field("timeWaitClose", &MapButtonZ::timeWaitClose)
      .Field("closeWhenPlayerRevive", &MapButtonZ::closeWhenPlayerRevive)
      .Field("objectParent", &MapButtonZ::objectParent)
      .Field("outsideToggles", &MapButtonZ::outsideToggles)
      .Field("insideToggles", &MapButtonZ::insideToggles);
}

void MapButtonZ::Init(bool startState) {
  Listen(PlayerZ::OnRevive, [this] { OnPlayerRevive(); });
  SetState(startState);
  // Togglers are put straight into the stored state here; a press goes through Open, which reports
  // back.
  SetObjectState(startState);
}

void MapButtonZ::SetColliderEnabled(bool on) {
  if (engine::Collider* c = mainCollider.Get()) c->SetEnabled(on);
}

void MapButtonZ::SetState(bool isOn) { SetColliderEnabled(!isOn); }

void MapButtonZ::SetObjectState(bool isOpen) {
  ForEachToggler([isOpen](TogglerZ& t) { t.SetState(isOpen); });
}

void MapButtonZ::BeInteract(PlayerZ&) {
  SetColliderEnabled(false);
  TurnOnObjects();
}

void MapButtonZ::TurnOnObjects() {
  // Count and total are set before the first Open, as a toggler may report from inside that call.
  openedCount_ = 0;
  const int total = TotalToggle();
  engine::Ref<MapButtonZ> self = this;
  // A toggler that never reports its end (a mover, a spinner) keeps the button from closing.
  ForEachToggler([self, total](TogglerZ& t) {
    t.Open([self, total] {
      // With three togglers, the reports make 1, 2 and 3, and only the third finishes the press.
      if (self && ++self->openedCount_ == total) self->FinishTurnOn();
    });
  });
}

void MapButtonZ::FinishTurnOn() {
  if (!autoClose) return;
  StartTask(CloseLater());
}

// Real time: the wait runs on while a popup pauses the game.
engine::Task MapButtonZ::CloseLater() {
  co_await engine::WaitRealtime(timeWaitClose);
  SetColliderEnabled(true);
  ForEachToggler([](TogglerZ& t) { t.Close(); });
}

void MapButtonZ::OnPlayerRevive() {
  if (!closeWhenPlayerRevive) return;
  SetObjectState(false);
  SetColliderEnabled(true);
}
