#pragma once
// Plays an AnimatorController on an object: named parameters (resolved to ids once with
// StringToHash), states with clips, transitions with cross-fades, and clip events raised through
// OnEvent as playback passes them. Steps on game time in Update; nothing allocates per frame.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

struct AnimatorStateInfo {
  int nameHash = 0;
  std::string_view name;
  float normalizedTime = 0;  // whole part counts the loops played
  float length = 0;          // seconds
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  AnimatorController* controller = nullptr;
  float speed = 1;  // multiplies every state's speed
  // Off: hiding the object and showing it again starts over from the default state with the
  // declared defaults, as a pooled model wants.
  bool keepStateOnDisable = false;

  // Clip events, by name, when playback passes their time (once per pass of a loop).
  Event<std::string_view> OnEvent;

  void SetFloat(int id, float v) { Set(id, AnimatorParameterType::Float, v); }
  void SetInteger(int id, int v) { Set(id, AnimatorParameterType::Int, static_cast<float>(v)); }
  void SetBool(int id, bool v) { Set(id, AnimatorParameterType::Bool, v ? 1.0f : 0.0f); }
  void SetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 1); }
  void ResetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 0); }
  float GetFloat(int id) const { return Get(id); }
  int GetInteger(int id) const { return static_cast<int>(Get(id)); }
  bool GetBool(int id) const { return Get(id) != 0; }

  void SetFloat(std::string_view n, float v) { SetFloat(StringToHash(n), v); }
  void SetInteger(std::string_view n, int v) { SetInteger(StringToHash(n), v); }
  void SetBool(std::string_view n, bool v) { SetBool(StringToHash(n), v); }
  void SetTrigger(std::string_view n) { SetTrigger(StringToHash(n)); }
  void ResetTrigger(std::string_view n) { ResetTrigger(StringToHash(n)); }
  float GetFloat(std::string_view n) const { return GetFloat(StringToHash(n)); }
  int GetInteger(std::string_view n) const { return GetInteger(StringToHash(n)); }
  bool GetBool(std::string_view n) const { return GetBool(StringToHash(n)); }
  bool HasParameter(int id) const { return Find(id) != nullptr; }

  // State queries. Without a controller the current state is empty (name "", hash 0).
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  AnimatorStateInfo GetNextAnimatorStateInfo() const;  // empty unless in transition
  bool IsInTransition() const { return next_.state >= 0; }
  std::string_view CurrentStateName() const;
  int CurrentStateHash() const;

  // Jumps to a state at once (no fade); unknown names are ignored. Returns whether it played.
  bool Play(std::string_view state, float normalizedTime = 0);
  bool Play(int stateHash, float normalizedTime = 0);
  // Fades from what plays now into the state over `duration` seconds.
  bool CrossFade(std::string_view state, float duration, float normalizedTime = 0);
  bool CrossFade(int stateHash, float duration, float normalizedTime = 0);

  // Replaces the controller: declared parameters not set yet take their defaults, bones are
  // bound again and the default state plays.
  void SetController(AnimatorController* c);
  // Binds the clips' curve paths to the object's descendants again (after the hierarchy
  // changed); remembers the current local pose as the rest pose.
  void Rebind();
  // Advances by `dt` seconds of game time; Update calls it with the frame's delta.
  void Step(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { wasDisabled_ = true; }
  void Update() override;

  static void Reflect(Reflector<Animator>& r) {
    r.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  }

 private:
  struct Parameter {
    int id;
    AnimatorParameterType type;
    float value;
  };
  struct Bone {
    Ref<Transform> transform;
    Vector3 restPosition{0};
    Quaternion restRotation{1, 0, 0, 0};
    bool animatesPosition = false, animatesRotation = false;
  };
  struct Binding {  // one curve of one state's clip
    int bone;
    const ClipCurve* curve;
  };
  struct Playing {
    int state = -1;
    float time = 0;      // seconds since entering, speed applied; not wrapped
    float previous = 0;  // `time` before the last step
    bool fresh = true;   // events at time 0 still to fire
  };

  void Set(int id, AnimatorParameterType type, float value);
  float Get(int id) const;
  const Parameter* Find(int id) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t, const Playing& p) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  bool TryTransitions();
  // Follows clipless states on to where their conditions lead.
  int Route(int state);
  void StartTransition(int state, float duration, float normalizedTime);
  void Enter(Playing& p, int state, float normalizedTime);
  // Advances `p` and raises the events passed.
  void Advance(Playing& p, float dt);
  void RaiseEvents(const AnimationClip& clip, float from, float to, bool inclusive);
  float StateSpeed(int state) const;
  void Sample(const Playing& p, std::vector<Vector3>& pos, std::vector<Quaternion>& rot) const;
  void ApplyPose();
  AnimatorStateInfo InfoOf(const Playing& p) const;

  std::vector<Parameter> parameters_;
  std::vector<Bone> bones_;
  std::vector<Binding> bindings_;
  std::vector<uint32_t> stateBindings_;  // first binding of each state, plus one end entry
  std::vector<Vector3> posA_, posB_;
  std::vector<Quaternion> rotA_, rotB_;
  Playing current_, next_;
  float fadeElapsed_ = 0, fadeDuration_ = 0;
  AnimatorController* bound_ = nullptr;
  uint32_t entries_ = 0;
  bool wasDisabled_ = false;  // counts state entries, so an event handler that jumps stops the rest
};

}  // namespace engine
