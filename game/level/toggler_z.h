#pragma once
// Two-state level objects: SetState shows "closed" or "open" at once (set-up, restore), Open and
// Close go there with whatever animation the toggler has.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "game/level/move_object_once.h"
#include "game/level/transform_configs.h"
#include "game/player/graphic/character_animator_z.h"
#include "gui/anim/spinning_anim.h"

namespace engine {
class GameObject;
}

class TogglerZ : public engine::Component {
 public:
  virtual void SetState(bool isOpen) = 0;
  virtual void Open(std::function<void()> finish = {}) = 0;
  virtual void Close(std::function<void()> finish = {}) = 0;

  static void Reflect(engine::Reflector<TogglerZ>&) {}
};

// Togglers with no animation of their own: Open and Close are SetState, then `finish`.
class InstantTogglerZ : public TogglerZ {
 public:
  void Open(std::function<void()> finish = {}) override;
  void Close(std::function<void()> finish = {}) override;
};

// Shows its own object exactly when the state differs from `activeOnOpen`.
class ActiveTogglerZ : public InstantTogglerZ {
 public:
  bool activeOnOpen = false;

  void SetState(bool isOpen) override;
  static void Reflect(engine::Reflector<ActiveTogglerZ>& r) {
    r.Field("activeOnOpen", &ActiveTogglerZ::activeOnOpen);
  }
};

// Switches a character's animation state: `state` when open, the one found at start when closed.
class AnimToggerZ : public InstantTogglerZ {
 public:
  engine::Ref<CharacterAnimatorZ> animator;
  int state = 0;
  int defaultState = 0;

  void Start() override;
  void SetState(bool isOpen) override;
  static void Reflect(engine::Reflector<AnimToggerZ>& r) {
    r.Field("animator", &AnimToggerZ::animator).Field("state", &AnimToggerZ::state);
  }
};

class GroupTogglerZ : public InstantTogglerZ {
 public:
  engine::Ref<engine::GameObject> onGroup, offGroup;

  void SetState(bool isOpen) override;
  static void Reflect(engine::Reflector<GroupTogglerZ>& r) {
    r.Field("onGroup", &GroupTogglerZ::onGroup).Field("offGroup", &GroupTogglerZ::offGroup);
  }
};

// Spins a fan or a blade while open; never reports the end of Open or Close.
class TogglerAnimKelto : public TogglerZ {
 public:
  engine::Ref<KeltoExtension::GUI::SpinningAnim> spinningAnim;

  void SetState(bool isOpen) override;
  void Open(std::function<void()> finish = {}) override;
  void Close(std::function<void()> finish = {}) override;
  static void Reflect(engine::Reflector<TogglerAnimKelto>& r) {
    r.Field("spinningAnim", &TogglerAnimKelto::spinningAnim);
  }
};

// Sends a one-shot platform along its path (Open) or back to its first point (Close); SetState
// puts it at either end at once. Never reports the end of Open or Close.
class ToggleMoveObject : public TogglerZ {
 public:
  engine::Ref<MoveObjectOnce> moveObject;
  engine::Ref<engine::Animator> moveAnimator;  // "IsMoving" follows the state

  void SetState(bool isOpen) override;
  void Open(std::function<void()> finish = {}) override;
  void Close(std::function<void()> finish = {}) override;
  static void Reflect(engine::Reflector<ToggleMoveObject>& r) {
    r.Field("moveObject", &ToggleMoveObject::moveObject)
        .Field("moveAnimator", &ToggleMoveObject::moveAnimator);
  }

 private:
  void SetMoving(bool moving);
};

// Tweens a transform between two stored placements: drawbridges, doors, lids. Its tweens share
// one id, so a new state change stops whatever is still running.
class TransformTogglerZ : public TogglerZ {
 public:
  engine::Ref<engine::Transform> main;
  float timeOpen = 1;  // seconds, or units per second for the move when setSpeedBase
  bool setSpeedBase = false;
  engine::Ease ease = engine::Ease::Linear;
  TransformConfigs closeConfig, openConfig;
  engine::AudioClip* soundOpened = nullptr;

  void Awake() override;
  void OnDestroy() override { KillTweens(); }
  void SetState(bool isOpen) override;
  // `finish` runs, after the open sound, when the move arrives.
  void Open(std::function<void()> finish = {}) override;
  void Close(std::function<void()> finish = {}) override;
  const std::string& TweenId() const { return tweenId_; }

  static void Reflect(engine::Reflector<TransformTogglerZ>& r) {
    r.Field("main", &TransformTogglerZ::main)
        .Field("timeOpen", &TransformTogglerZ::timeOpen)
        .Field("setSpeedBase", &TransformTogglerZ::setSpeedBase)
        .Field("ease", &TransformTogglerZ::ease)
        .Field("closeConfig", &TransformTogglerZ::closeConfig)
        .Field("openConfig", &TransformTogglerZ::openConfig)
        .Field("soundOpened", &TransformTogglerZ::soundOpened);
  }

 private:
  void KillTweens();
  void TweenTo(const TransformConfigs& to, std::function<void()> arrived);
  std::string tweenId_;
};
