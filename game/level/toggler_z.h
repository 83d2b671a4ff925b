#pragma once
// Two-state level objects: SetState shows "closed" or "open" at once (set-up, restore), Open and
// Close go there with whatever animation the toggler has.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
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
