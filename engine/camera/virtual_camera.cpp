/*
 * Works out one camera's shot for a frame and picks which camera is shown. Enabling a camera
 * enters it in the render scene's list, which Highest searches. UpdateState places the shot, aims
 * it, then runs the collider and the noise in that order on the same state_.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_collider.h"
#include "engine/camera/camera_noise.h"
#include "engine/core/game_object.h"

namespace engine {

void VirtualCamera::OnEnable() { RenderScene::Register(this, renderSlot_); }
void VirtualCamera::OnDisable() { RenderScene::Unregister(this, renderSlot_); }

VirtualCamera* VirtualCamera::Highest(RenderScene& scene) {
  VirtualCamera* best = nullptr;
  // Compares priority first, then the slot's stamp, so the order of the list does not decide
  // between cameras with different stamps.
  for (VirtualCamera* c : scene.virtualCameras())
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->renderSlot_.stamp > best->renderSlot_.stamp))
      best = c;
  return best;
}

CameraNoise* VirtualCamera::noise() const { return GetComponent<CameraNoise>(); }
CameraCollider* VirtualCamera::collider() const { return GetComponent<CameraCollider>(); }

CameraState VirtualCamera::UpdateState(float dt) {
  state_.fieldOfView = fieldOfView;
  Transform* target = follow.Get();
  if (!target) {
    state_.position = transform().position();
    state_.rotation = transform().rotation();
  } else {
    // Behind the target along its own forward: a pivot turned by the player turns the shot.
    const Vector3 targetPos = target->position();
    state_.position = targetPos - target->forward() * followDistance;
    state_.rotation = target->rotation();
    Transform* aim = lookAt.Get();
    if (aim && aim != target) {
      const Vector3 to = aim->position() - state_.position;
      // Closer than 0.0001 units there is no direction to normalize, so the target's rotation
      // stays.
      if (glm::dot(to, to) > 1e-8f)
        state_.rotation = glm::quatLookAtLH(glm::normalize(to), {0, 1, 0});
    }
    // Runs after aiming and changes only the position; the rotation remains the one found from the
    // full follow distance.
    if (CameraCollider* c = collider(); c && c->enabled()) c->Resolve(*target, state_);
  }
  if (CameraNoise* n = noise(); n && n->enabled()) n->Apply(state_, dt);
  // The object itself stands where the shot is, so tools and gizmos see it there.
  transform().SetPositionAndRotation(state_.position, state_.rotation);
  return state_;
}

void VirtualCamera::Reflect(Reflector<VirtualCamera>& r) {
  r.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followDistance", &VirtualCamera::followDistance)
      .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

}  // namespace engine
