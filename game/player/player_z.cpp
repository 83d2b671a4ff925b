/*
 * Drives the character from Update, which runs the movement, interaction and animation steps in a
 * fixed order and cuts the frame short while climbing, deactivated, acting or dead. Input and data
 * changes arrive through subscriptions made in Awake, and the parts are reached through references
 * that may be empty, hence the many checks. Actions go to the animator, which gets the gameplay
 * effect as a callback. Die and Revive form a pair around IsAlive and the delayed death screen.
 * Teleports wrap the move in the trigger manager's exit and enter checks.
 */
#include "game/player/player_z.h"

#include <span>

#include "audio/audio_manager.h"
#include "audio/vibrator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/items/interactable_object_z.h"
#include "game/items/interactable_trigger_z.h"
#include "game/items/item_data_z.h"
#include "game/items/item_z.h"
#include "game/items/storage_manager_z.h"
#include "game/player/camera/rotator_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/graphic/character_sound_config_z.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/player/input/input_manager_z.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "game/player/player_move_configs_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "gui/gui_controller.h"
#include "services/analytics/analytics_logger.h"

using engine::Key;
using KeltoExtension::GUI::GUIController;

// controller and attacker are not listed because Awake finds them on the object itself.
void PlayerZ::Reflect(engine::Reflector<PlayerZ>& r) {
  r.Field("moveConfigs", &PlayerZ::moveConfigs)
      .Field("soundConfigs", &PlayerZ::soundConfigs)
      .Field("walkCaller", &PlayerZ::walkCaller)
      .Field("_mcamera", &PlayerZ::_mcamera)
      .Field("graphic", &PlayerZ::graphic)
      .Field("groundParticle", &PlayerZ::groundParticle)
      .Field("landParticle", &PlayerZ::landParticle)
      .Field("shield", &PlayerZ::shield)
      .Field("rotator", &PlayerZ::rotator)
      .Field("triggerManager", &PlayerZ::triggerManager)
      .Field("storage", &PlayerZ::storage);
}

void PlayerZ::SetJumpCount(int value) {
  jumpCount = value;
  OnUpdateJumpCount(value);
}

// IsGrounded() counts flying as grounded, while the isGrounded field does not; pick the one that
// is meant.
bool PlayerZ::IsFlying() const {
  CharacterGraphicZ* g = graphic.Get();
  return g && g->CurrentVehicle && g->CurrentVehicle->IsFly;
}

// Without an animator only a climb can block an action.
bool PlayerZ::CanAction() const {
  CharacterAnimatorZ* anim = Animator();
  return !IsClimbing && !(anim && anim->IsDoingAction());
}

bool PlayerZ::IsCarryingNormal() const {
  StorageManagerZ* s = storage.Get();
  return !s || s->CarryingType() == CarryType::Normal;
}

CharacterGraphicZ* PlayerZ::Graphic() const { return graphic.Get(); }
StorageManagerZ* PlayerZ::Storage() const { return storage.Get(); }

CharacterModelZ* PlayerZ::Model() const {
  CharacterGraphicZ* g = graphic.Get();
  return g ? g->Model.Get() : nullptr;
}

CharacterAnimatorZ* PlayerZ::Animator() const {
  CharacterModelZ* m = Model();
  return m ? m->animator.Get() : nullptr;
}

bool PlayerZ::IsDoingAction() const {
  CharacterAnimatorZ* anim = Animator();
  return anim && anim->IsDoingAction();
}

engine::Camera* PlayerZ::MainCamera() const {
  if (engine::Camera* c = _mcamera.Get()) return c;
  return engine::Camera::main();
}

// The subscriptions are kept in members so that they last as long as the component.
void PlayerZ::Awake() {
  controller = GetComponent<engine::CharacterController>();
  attacker = gameObject().GetComponentInChildren<InteractableTriggerZ>(true);
  moveSub_ = ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
      [this](engine::Vector2 input) { OnMoveInput(input); });
  lookSub_ =
      UITouchPanelZ::OnChangeInput.Subscribe([this](engine::Vector2 input) { OnLookInput(input); });
  viewSub_ = DataManagerZ::OnChangeView.Subscribe([this](bool value) { ToggleView(value); });
  skinSub_ =
      DataManagerZ::OnChangeUsingSkin.Subscribe([this](SkinDataZ* skin) { ChangeCharacter(skin); });
  SubscribeParts();
  isGrounded = true;
  IsAlive = true;
}

// The graphic and the storage may be wired after creation (prefab overrides, tests).
void PlayerZ::SubscribeParts() {
  // Called from Awake and again from Start; the active() tests keep parts that are already wired
  // from being subscribed twice. oldModelSub_ stands for both graphic subscriptions, as they are
  // made together.
  if (CharacterGraphicZ* g = graphic.Get(); g && !oldModelSub_.active()) {
    oldModelSub_ = g->OnDestroyOldModel.Subscribe([this] {
      if (StorageManagerZ* s = storage.Get()) s->ClearSlot();
    });
    newModelSub_ = g->OnChangeModel.Subscribe([this](CharacterModelZ* model) {
      StorageManagerZ* s = storage.Get();
      if (!s || !model) return;
      // The slots belong to the model, so the storage needs the new ones after each change. The
      // new model's animator must also be told what is being carried.
      s->SetNewSlot(model->HandSlot.Get(), model->BackPackSlot.Get());
      if (CharacterAnimatorZ* anim = model->animator.Get())
        anim->ChangeCarryType(s->CarryingType());
    });
  }
  if (StorageManagerZ* s = storage.Get(); s && !holdingSub_.active())
    holdingSub_ = s->OnChangeHolding.Subscribe([this] { OnChangeHolding(); });
}

void PlayerZ::Start() {
  SubscribeParts();
  ToggleShield(false);
  DataManagerZ* data = DataManagerZ::Ins();
  ToggleView(data ? data->IsTPS() : true);
  StartTask(UpdateDataWhenLoaded());
}

engine::Task PlayerZ::UpdateDataWhenLoaded() {
  // The manager is looked up again at each test, since it may not exist yet when the wait begins.
  co_await engine::WaitUntil([] {
    DataManagerZ* data = DataManagerZ::Ins();
    return data && data->IsLoaded;
  });
  UpdateData();
}

void PlayerZ::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Input& in = engine::Engine::Current().input();
  if (in.GetKeyDown(Key::G)) IsSpeedUp = !IsSpeedUp;
  // Runs before the early returns, so the camera is served even while the character is climbing or
  // deactivated.
  UpdateCameraPivot();
  CharacterGraphicZ* g = graphic.Get();
  if (!g) return;
  if (engine::ParticleSystem* dust = groundParticle.Get()) {
    const bool show = isGrounded && isMoving;
    if (show && !dust->isPlaying()) dust->Play();
    if (!show && dust->isPlaying()) dust->Stop();
  }
  if (CharacterModelZ* model = Model()) model->ActiveVehicle(!IsClimbing);
  // Also placed before the return below, so the environment's force keeps being updated during
  // climbs and actions.
  UpdateEnvForce(dt);
  if (IsClimbing || !IsActivated || IsDoingAction()) return;
  GravityAndMove(dt);
  // Tested only after the move: a dead character still goes through gravity, but takes no further
  // step.
  if (!IsAlive) return;
  CheckInteraction();
  CheckLadder();
  CheckClimb();
  // The action test is repeated because CheckInteraction may have started one in this very frame,
  // after the test above.
  if (isTPS && !IsDoingAction()) g->UpdateRotation();
  CheckGround(dt);
  CheckDeadGround();
  if (InputManagerZ* input = InputManagerZ::Ins(); input && input->IsPressedJump) NormalJump();
  DevShortcuts();
  UpdateFlyAndSwim(dt);
  UpdateAnimationState();
}

void PlayerZ::UpdateCameraPivot() {
  RotatorZ* r = rotator.Get();
  if (!r) return;
  if (!isTPS) {
    // The order decides when several flags are set: the first climb step wins over the climb as a
    // whole, and both win over the ladder.
    r->cftTargetPos = IsClimbingStep1    ? r->climbStep1CftPos
                      : IsClimbing       ? r->climbCftPos
                      : IsClimbingLadder ? r->climbLadderCftPos
                                         : r->normalCftPos;
  }
  // Only the rotation stops here; the first-person target position above has already been chosen
  // for the climb.
  if ((!isTPS && IsClimbing) || IsDoingAction()) return;
  r->UpdateRotation();
}

// Desktop test keys; a phone has no keyboard.
void PlayerZ::DevShortcuts() {
  const engine::Input& in = engine::Engine::Current().input();
  // Hold E and press 1 to 4. With no target the character does not turn, and with no callback only
  // the animation and sound play.
  if (in.GetKey(Key::E)) {
    if (in.GetKeyDown(Key::Alpha1)) Action(ActionType::Click, nullptr, nullptr, nullptr);
    if (in.GetKeyDown(Key::Alpha2)) Action(ActionType::Attack, nullptr, nullptr, nullptr);
    if (in.GetKeyDown(Key::Alpha3)) Action(ActionType::Open, nullptr, nullptr, nullptr);
    if (in.GetKeyDown(Key::Alpha4)) Action(ActionType::Item, nullptr, nullptr, nullptr);
  }
  // Changes the animator's pose only; what the storage really carries stays as it is.
  if (in.GetKey(Key::P)) {
    CharacterAnimatorZ* anim = Animator();
    if (anim && in.GetKeyDown(Key::Alpha1)) anim->ChangeCarryType(CarryType::Normal);
    if (anim && in.GetKeyDown(Key::Alpha2)) anim->ChangeCarryType(CarryType::Rocket);
  }
}

void PlayerZ::OnLookInput(const engine::Vector2& input) {
  // The same condition as in UpdateCameraPivot, so a drag made while the rotation is held is
  // dropped and not applied later.
  if ((!isTPS && IsClimbing) || IsDoingAction()) return;
  if (RotatorZ* r = rotator.Get()) r->UpdateInput(input);
}

void PlayerZ::CheckInteraction() {
  // Tested before the trigger is asked, so no object is taken from it while the player could not
  // act on it.
  if (!CanAction()) return;
  InteractableTriggerZ* trigger = attacker.Get();
  InteractableObjectZ* object = trigger ? trigger->PopInteractableItem() : nullptr;
  if (!object) return;
  if (object->RequireItem)
    if (StorageManagerZ* s = storage.Get()) s->HoldIfContain(object->RequireItem);
  // The callback runs later, from the animation, and the object may be destroyed by then; the
  // reference shows that where a raw pointer could not.
  engine::Ref<InteractableObjectZ> target = object;
  Action(
      object->ActionType, object->ActionPoint.Get(),
      [this, target] {
        KeltoExtension::Vibrator::SoftVibrate();
        if (InteractableObjectZ* o = target.Get()) o->Interact(*this);
      },
      nullptr);
}

void PlayerZ::Action(ActionType type, engine::Transform* target, std::function<void()> callback,
                     std::function<void()> finish) {
  // A refused action calls neither callback nor finish, so callers must not count on them.
  if (!CanAction()) return;
  if (target) Look(target);
  if (soundConfigs)
    if (auto* audio = KeltoExtension::AudioManager::Ins())
      audio->PlaySFX(std::span<const engine::AudioClip* const>(soundConfigs->actionSounds));
  if (CharacterAnimatorZ* anim = Animator())
    anim->Action(type, nullptr, std::move(callback), std::move(finish));
}

void PlayerZ::Look(engine::Transform* target) {
  CharacterGraphicZ* g = graphic.Get();
  if (!g || !target) return;
  // Turns the graphic only, not the transform, and only about the vertical axis: a target 3 along
  // x and 2 higher gives (3, 0, 0).
  engine::Vector3 to = target->position() - transform().position();
  to.y = 0;
  // Closer than 0.0001 sideways there is no usable direction, and normalizing a zero vector would
  // give NaN.
  if (glm::dot(to, to) < 1e-8f) return;
  g->SetRotation(glm::quatLookAtLH(glm::normalize(to), engine::Vector3(0, 1, 0)));
}

// The item must not be null; both callers check that first.
void PlayerZ::PlayCollect(ItemZ* item) {
  KeltoExtension::Vibrator::SoftVibrate();
  if (soundConfigs && soundConfigs->Collect)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(soundConfigs->Collect);
  if (item->Data) item->Data->Collect(1);
  if (StorageManagerZ* s = storage.Get()) s->Collect(item);
}

void PlayerZ::PickUp(ItemZ* item, engine::Transform* target, std::function<void()> finish) {
  if (!CanAction() || !item) return;
  // Done before the action starts, so the hands are cleared for the pick-up.
  if (StorageManagerZ* s = storage.Get()) s->StoreAllInBackpack();
  engine::Ref<ItemZ> ref = item;
  // finish travels inside the callback, so it runs right after the item is collected and not at
  // the end of the animation. It runs even if the item has vanished meanwhile.
  Action(
      ActionType::Item, target,
      [this, ref, finish = std::move(finish)] {
        if (ItemZ* i = ref.Get()) PlayCollect(i);
        if (finish) finish();
      },
      nullptr);
}

void PlayerZ::Collect(ItemZ* item) {
  if (item) PlayCollect(item);
}

void PlayerZ::Attack(BossZ* boss) {
  if (!IsAlive) return;
  if (StorageManagerZ* s = storage.Get()) s->Attack(boss);
  engine::Log::Info("attack boss");
}

void PlayerZ::OnChangeHolding() {
  CharacterAnimatorZ* anim = Animator();
  StorageManagerZ* s = storage.Get();
  if (anim && s) anim->ChangeCarryType(s->CarryingType());
}

void PlayerZ::ToggleShield(bool active) {
  // The flag is set even when there is no shield object to show.
  IsInvincible = active;
  if (engine::GameObject* s = shield.Get()) s->SetActive(active);
}

void PlayerZ::ToggleView(bool value) {
  VirtualCameraControllerZ* cams = VirtualCameraControllerZ::Ins();
  if (cams) cams->ToggleCollider(value);
  isTPS = value;
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  // Stands in when there is no gameplay manager, so the radius and the graphic's offset are still
  // set.
  static const ViewConfigs kDefaults;
  const ViewConfigs& config = gm ? gm->GetViewConfig(value) : kDefaults;
  CharacterGraphicZ* g = graphic.Get();
  if (g) g->ToggleView(value);
  if (controller) controller->SetRadius(config.PlayerRadius);
  if (g) g->transform().SetLocalPosition(config.GraphicLocalPosition);
  RotatorZ* r = rotator.Get();
  if (r) r->ToggleView(value);
  // Only when the camera follows this player's pivot; a camera on another target keeps its
  // distance.
  if (cams && r && cams->IsFollowing(r->CFT())) cams->ResetBaseViewDistance();
}

void PlayerZ::UpdateData() {
  DataManagerZ* data = DataManagerZ::Ins();
  // The cast gives null if the item in use is not a SkinDataZ, and that null is handed on to
  // ChangeModel.
  if (data && data->ShopSkins) ChangeCharacter(dynamic_cast<SkinDataZ*>(data->ShopSkins->Using()));
  if (StorageManagerZ* s = storage.Get()) s->Init();
}

void PlayerZ::ChangeCharacter(SkinDataZ* skin) {
  if (CharacterGraphicZ* g = graphic.Get()) g->ChangeModel(skin);
}

void PlayerZ::Die(bool canRevive, bool mustDie) {
  // Invincibility stops a death unless mustDie is set. A second death is ignored even with
  // mustDie, so the event, the sound and the screen come once per life.
  if ((IsInvincible && !mustDie) || !IsAlive) return;
  // Death is shown in third person whatever the setting; Revive asks DataManagerZ for the view
  // again.
  ToggleView(true);
  DataManagerZ* data = DataManagerZ::Ins();
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins()) {
    logger->LogEvent("player_die",
                     {gm ? gm->CurrentRoomParameter() : API::LogEvent::Parameter("room_id", ""),
                      data ? data->ViewParam() : API::LogEvent::Parameter("view", "tps")});
  }
  if (CharacterModelZ* model = Model(); model && model->DieSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(model->DieSound);
  KeltoExtension::Vibrator::SoftVibrate();
  // Update still moves a dead character, so speed left over here would carry the body along.
  charVelocity = engine::Vector3(0);
  envForce = engine::Vector3(0);
  if (CharacterAnimatorZ* anim = Animator()) anim->SwitchState(AnimationState::Dead);
  IsAlive = false;
  GUIController::Ins()->Close(FlowScreens::kPlay);
  // The handle is kept so that Revive can cancel the pending screen.
  deathTask_ = StartTask(OpenAfterDeath(canRevive));
  // Raised last, so listeners already find IsAlive false.
  OnDead();
}

engine::Task PlayerZ::OpenAfterDeath(bool canRevive) {
  // Real time, so a slowed or stopped game clock does not hold the screen back.
  co_await engine::WaitRealtime(2);
  if (canRevive)
    GUIController::Ins()->Open(FlowScreens::kRevive);
  else
    GUIController::Ins()->Open(FlowScreens::kRip);
}

void PlayerZ::Revive() {
  // A revive inside the death's 2 s (a replay from the checkpoint) must not be followed by its
  // death screen.
  StopTask(deathTask_);
  GUIController::Ins()->Open(FlowScreens::kPlay);
  IsAlive = true;
  // Leaves whatever parent the player had at death and keeps its place in the world. Revive itself
  // does not move the player.
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) transform().SetParent(&gm->transform(), true);
  charVelocity.y = 0;
  if (RotatorZ* r = rotator.Get()) r->Refocus(false);
  DataManagerZ* data = DataManagerZ::Ins();
  ToggleView(data ? data->IsTPS() : true);
  OnRevive();
}

void PlayerZ::SetPosition(engine::Transform* point, bool refocus) {
  if (!point) return;
  if (refocus)
    if (RotatorZ* r = rotator.Get()) r->Refocus(false);
  SetPosition(point->position(), point->rotation());
}

void PlayerZ::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
  PlayerTriggerManagerZ* triggers = triggerManager.Get();
  // The order matters: exits are sent while the capsule is still at the old place, and enters only
  // once it stands at the new one.
  if (triggers) triggers->CheckExitTrigger();
  StopMove();
  minVelY = 0;
  // An enabled controller keeps its own position and could undo a direct change of the transform.
  if (controller) controller->SetEnabled(false);
  engine::Transform& t = transform();
  t.SetPositionAndRotation(position, rotation);
  // A point with local angles (20, 90, 5) leaves the player at (0, 90, 0), so a tilted point
  // cannot tip the capsule. The graphic takes its target rotation after this step.
  const engine::Vector3 e = t.localEulerAngles();
  t.SetLocalEulerAngles({0, e.y, 0});  // only the yaw of the point
  if (CharacterGraphicZ* g = graphic.Get()) g->SetTargetRotation(t.rotation());
  if (controller) controller->SetEnabled(true);
  if (triggers) triggers->CheckEnterTrigger();
}

void PlayerZ::ActiveIfAlive() {
  // Set for a dead player too, but the play screen is left to Revive, which opens it.
  IsActivated = true;
  if (!IsAlive) return;
  if (RotatorZ* r = rotator.Get()) r->Refocus(true);
  GUIController::Ins()->Open(FlowScreens::kPlay);
}

void PlayerZ::Deactive() {
  // Update then stops before gravity and movement, so the character stays where it is, even in
  // mid-air.
  IsActivated = false;
  GUIController::Ins()->Close(FlowScreens::kPlay);
}

void PlayerZ::SmoothRefocus() {
  if (RotatorZ* r = rotator.Get()) r->Refocus(true);
}

void PlayerZ::OffSwimming() {
  AppManagerZ* app = AppManagerZ::Ins();
  if (!app || !app->playGUI) return;
  // A flying vehicle needs the up and down controls as well, so they stay on when it leaves the
  // water.
  if (!IsFlying()) OnToggleSwimControls(false);
  IsSwimming = false;
}
