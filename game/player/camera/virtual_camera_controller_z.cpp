/*
 * Drives the rig by enabling one virtual camera of the list at a time and giving the follow target
 * to that one alone, while distance and field of view go to all of them. SetCameraFollow can
 * switch to the next camera before it assigns the target, so the outgoing camera keeps its old
 * one. A shake raises the current camera's noise amplitude, holds it in a task and then leaves it
 * to a tween that fades it out.
 */
#include "game/player/camera/virtual_camera_controller_z.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"

void VirtualCameraControllerZ::Reflect(engine::Reflector<VirtualCameraControllerZ>& r) {
  r.Field("cameras", &VirtualCameraControllerZ::cameras)
      .Field("minFOV", &VirtualCameraControllerZ::minFOV)
      .Field("maxFOV", &VirtualCameraControllerZ::maxFOV)
      .Field("bigShakeMagnitude", &VirtualCameraControllerZ::bigShakeMagnitude)
      .Field("smallShakeMagnitude", &VirtualCameraControllerZ::smallShakeMagnitude)
      .Field("smallShakeDuration", &VirtualCameraControllerZ::smallShakeDuration)
      .Field("mainCamera", &VirtualCameraControllerZ::mainCamera);
}

void VirtualCameraControllerZ::SetUp() {
  // A brain already assigned wins, then one found among the children, then the main camera's.
  if (!mainCamera) mainCamera = gameObject().GetComponentInChildren<engine::CameraBrain>(true);
  if (!mainCamera)
    if (engine::Camera* main = engine::Camera::main())
      mainCamera = main->GetComponent<engine::CameraBrain>();
  // Cleared first, so running SetUp again does not list a collider twice.
  colliders.clear();
  std::vector<engine::CameraCollider*> found;
  gameObject().GetComponentsInChildren<engine::CameraCollider>(found, true);
  for (auto* c : found) colliders.emplace_back(c);
  currentCameraIndex = 0;
  currentCamera = cameras.empty() ? nullptr : cameras.front();
  // All go off before the first goes on, so a camera left enabled in content does not stay on
  // beside it.
  for (auto& cam : cameras)
    if (cam) cam->SetEnabled(false);
  if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerZ::Start() {
  const DataManagerZ* data = DataManagerZ::Ins();
  // With the default limits a setting of 0.5 gives 50 + 0.5 * (80 - 50) = 65.
  ApplyFOV(data ? data->FOVSeting() : 0.5f);
  Listen(DataManagerZ::OnChangeFOV, [this](float percent) { ApplyFOV(percent); });
}

void VirtualCameraControllerZ::OnDestroy() {
  // The fade runs in the tween system, not as a task of this component, so it is ended here
  // explicitly.
  shakeTween_.Kill();
  Singleton::OnDestroy();
}

void VirtualCameraControllerZ::ApplyFOV(float percent) {
  const float fov = FOVFor(percent);
  for (auto& cam : cameras)
    if (cam) cam->fieldOfView = fov;
}

void VirtualCameraControllerZ::SwitchCamera() {
  if (cameras.empty()) return;
  if (currentCamera) currentCamera->SetEnabled(false);
  // Wraps round: with three cameras, index 2 goes to (2 + 1) % 3 = 0. A single camera comes back
  // to itself.
  currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
  currentCamera = cameras[static_cast<size_t>(currentCameraIndex)];
  if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerZ::SetCameraFollow(engine::Transform* target, bool switchCam) {
  if (switchCam) SwitchCamera();
  if (engine::VirtualCamera* cam = currentCamera.Get()) {
    cam->follow = target;
    cam->lookAt = target;
  }
}

bool VirtualCameraControllerZ::IsFollowing(const engine::Transform* target) const {
  const engine::VirtualCamera* cam = currentCamera.Get();
  return cam && target && cam->follow.Get() == target;
}

void VirtualCameraControllerZ::ToggleCollider(bool value) {
  for (auto& c : colliders)
    if (c) c->SetEnabled(value);
}

void VirtualCameraControllerZ::SetFollowDistance(float distance) {
  // Cameras that are off get the distance too, so the next one switched to already has it.
  for (auto& cam : cameras)
    if (cam) cam->followDistance = distance;
}

void VirtualCameraControllerZ::ResetBaseViewDistance() {
  const DataManagerZ* data = DataManagerZ::Ins();
  // Third person is assumed when there is no data manager, and default ViewConfigs stand in when
  // there is no gameplay manager.
  const bool tps = data ? data->IsTPS() : true;
  static const ViewConfigs defaults;
  const GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  const ViewConfigs& view = gameplay ? gameplay->GetViewConfig(tps) : defaults;
  SetFollowDistance(view.CameraDistance);
}

float VirtualCameraControllerZ::TimeChangeCamera() const {
  const engine::CameraBrain* brain = mainCamera.Get();
  // Zero without a brain, so a caller waiting out the blend asks for no delay.
  return brain ? brain->defaultBlendTime : 0;
}

void VirtualCameraControllerZ::CameraBigShake(float duration) {
  Shake(bigShakeMagnitude, duration);
}

void VirtualCameraControllerZ::CameraSmallShake() {
  Shake(smallShakeMagnitude, smallShakeDuration);
}

void VirtualCameraControllerZ::Shake(float magnitude, float duration) {
  engine::VirtualCamera* cam = currentCamera.Get();
  engine::CameraNoise* noise = cam ? cam->noise() : nullptr;
  // A camera without noise drops the request here, before an earlier shake is touched.
  if (!noise) return;
  // The new shake owns the amplitude: the old decay must not pull it down early.
  StopTask(shakeTask_);
  shakeTween_.Kill();
  _channelPerlin = noise;
  noise->amplitudeGain = magnitude;
  shakeTask_ = StartTask(DecayShake(duration));
}

engine::Task VirtualCameraControllerZ::DecayShake(float duration) {
  co_await engine::Wait(duration);
  // The tween's functions capture this local reference, so they stay with the channel this shake
  // raised even if _channelPerlin changes, and they do nothing once the channel is gone.
  engine::Ref<engine::CameraNoise> channel = _channelPerlin;
  if (!channel) co_return;
  shakeTween_ = engine::TweenSystem::Current()
                    .To<float>([channel] { return channel ? channel->amplitudeGain : 0.0f; },
                               [channel](float v) {
                                 if (channel) channel->amplitudeGain = v;
                               },
                               0.0f, 1.0f)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(channel.Get());
}
