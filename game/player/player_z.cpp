#include "game/player/player_z.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/character_graphic_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "game/screens/play_gui_z.h"
#include "gui/gui_controller.h"

using KeltoExtension::GUI::GUIController;

void PlayerZ::Reflect(engine::Reflector<PlayerZ>& r) {
  r.Field("triggerManager", &PlayerZ::triggerManager)
      .Field("graphic", &PlayerZ::graphic)
      .Field("shield", &PlayerZ::shield);
}

void PlayerZ::Awake() { controller_ = GetComponent<engine::CharacterController>(); }

void PlayerZ::Start() {
  ToggleShield(false);
  DataManagerZ* data = DataManagerZ::Ins();
  ToggleView(data ? data->IsTPS() : true);
  StartTask(UpdateDataWhenLoaded());
}

engine::Task PlayerZ::UpdateDataWhenLoaded() {
  co_await engine::WaitUntil([] {
    DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  UpdateData();
}

void PlayerZ::Update() {
  // Gravity only while in play: between worlds there may be no ground under the player.
  if (!IsActivated || !controller_ || !controller_->enabled()) return;
  const float dt = engine::Time::deltaTime();
  charVelocity.y += kGravity * dt;
  controller_->Move(charVelocity * dt);
  if (controller_->isGrounded() && charVelocity.y < 0) charVelocity.y = 0;
}

void PlayerZ::SetPosition(engine::Transform* point, bool /*refocus*/) {
  if (point) SetPosition(point->position(), point->rotation());
}

void PlayerZ::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
  PlayerTriggerManagerZ* triggers = triggerManager.Get();
  if (triggers) triggers->CheckExitTrigger();
  charVelocity = engine::Vector3(0);
  if (controller_) controller_->SetEnabled(false);
  engine::Transform& t = transform();
  t.SetPositionAndRotation(position, rotation);
  // Only the yaw of the point.
  const engine::Vector3 e = t.localEulerAngles();
  t.SetLocalEulerAngles({0, e.y, 0});
  if (controller_) controller_->SetEnabled(true);
  if (triggers) triggers->CheckEnterTrigger();
}

void PlayerZ::Revive() {
  GUIController::Ins()->Open<PlayGUIZ>();
  IsAlive = true;
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) transform().SetParent(&gm->transform(), true);
  charVelocity.y = 0;
  DataManagerZ* data = DataManagerZ::Ins();
  ToggleView(data ? data->IsTPS() : true);
  OnRevive();
}

void PlayerZ::Deactive() {
  IsActivated = false;
  GUIController::Ins()->Close<PlayGUIZ>();
}

void PlayerZ::ActiveIfAlive() {
  IsActivated = true;
  if (IsAlive) GUIController::Ins()->Open<PlayGUIZ>();
}

void PlayerZ::UpdateData() {
  DataManagerZ* data = DataManagerZ::Ins();
  if (!data || !data->ShopSkins) return;
  ChangeCharacter(dynamic_cast<SkinDataZ*>(data->ShopSkins->Using()));
}

void PlayerZ::ChangeCharacter(SkinDataZ* skin) {
  if (CharacterGraphicZ* g = graphic.Get()) g->ChangeModel(skin);
}

void PlayerZ::ToggleShield(bool active) {
  IsInvincible = active;
  if (engine::GameObject* s = shield.Get()) s->SetActive(active);
}

void PlayerZ::ToggleView(bool isTps) {
  if (CharacterGraphicZ* g = graphic.Get()) g->ToggleView(isTps);
}

void PlayerZ::OffSwimming() { IsSwimming = false; }
