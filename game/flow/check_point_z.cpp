/*
 * Turns the player's entry into a locked room's checkpoint into progress: the room is marked
 * reached, feedback plays, the checkpoint count grows and a delayed coin popup is started.
 * Toggle() alone switches the locked and unlocked look; Start() uses it to restore the state, and
 * the checkpoint manager to light earlier checkpoints.
 */
#include "game/flow/check_point_z.h"

#include "audio/audio_manager.h"
#include "audio/vibrator.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/flow_screens.h"
#include "gui/gui_controller.h"
#include "kit/kelto_e_manager.h"

namespace {
const int kUnlockedId = engine::Animator::StringToHash("Unlocked");

// The popup opens on real time, paused or not, even if this checkpoint's scene is gone.
engine::Task OpenRewardLater() {
  co_await engine::WaitRealtime(CheckPointZ::kRewardDelay);
  using KeltoExtension::GUI::GUIController;
  if (auto* popup = GUIController::Ins()->Open<RewardPopupZ>(FlowScreens::kCheckPointReward))
    popup->SetUp(CheckPointZ::kCoinReward);
}
}  // namespace

void CheckPointZ::Reflect(engine::Reflector<CheckPointZ>& r) {
  r.Field("Data", &CheckPointZ::Data)
      .Field("StartPoint", &CheckPointZ::StartPoint)
      .Field("animator", &CheckPointZ::animator)
      .Field("effect", &CheckPointZ::effect)
      .Field("offEffect", &CheckPointZ::offEffect)
      .Field("sound", &CheckPointZ::sound)
      .Field("changeMat", &CheckPointZ::changeMat)
      .Field("unlockCheckPoint", &CheckPointZ::unlockCheckPoint)
      .Field("lockCheckPoint", &CheckPointZ::lockCheckPoint);
}

void CheckPointZ::Start() {
  if (Data) Toggle(Data->IsUnlocked());
}

bool CheckPointZ::IsMine(std::string_view id) const { return Data && Data->HasSameID(id); }
bool CheckPointZ::IsMine(const RoomDataZ& room) const { return Data && Data->HasSameID(room); }

void CheckPointZ::OnPlayerEnter(PlayerZ&) {
  // An unlocked room stops here, so walking back through its checkpoint neither pays nor counts
  // again.
  if (!Data || Data->IsUnlocked()) return;
  KeltoExtension::Vibrator::SoftVibrate();
  Data->Reach();
  if (engine::ParticleSystem* fx = effect.Get()) fx->Play();
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(sound);
  // Started on KeltoEManager rather than on this component, so the wait is not tied to the
  // checkpoint's life.
  KeltoExtension::KeltoEManager::Ins()->StartTask(OpenRewardLater());
  Toggle(true);
  if (DataManagerZ* data = DataManagerZ::Ins())
    data->SetCheckPointCount(data->CheckPointCount() + 1);
  // Raised last, so listeners find the room marked reached and the count updated.
  OnReachRoom(Data);
}

void CheckPointZ::Toggle(bool on) {
  engine::Animator* anim = animator.Get();
  // Without an animator the whole switch is skipped, materials and off effect included.
  if (!anim) return;
  for (auto& ref : changeMat)
    if (engine::GameObject* go = ref.Get())
      if (auto* renderer = go->GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(on ? unlockCheckPoint : lockCheckPoint);
  // The off effect runs opposite to the state: its object is active only while the checkpoint is
  // locked.
  if (engine::ParticleSystem* off = offEffect.Get()) off->gameObject().SetActive(!on);
  anim->SetBool(kUnlockedId, on);
}
