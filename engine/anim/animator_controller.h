#pragma once
// The state machine an Animator runs: parameters with defaults, states playing a clip, and
// transitions with conditions on parameters, exit time and cross-fade duration. Names resolve
// to indices and parameter ids once, when the asset loads.
//
//   { "$type": "AnimatorController",
//     "parameters": [ { "name": "MoveSpeed", "type": "Float", "default": 0 } ],
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "Animators/Clips/Idle", "speed": 1,
//                   "transitions": [ { "to": "Walk", "duration": 0.2, "conditions": [
//                       { "parameter": "MoveSpeed", "mode": "Greater", "threshold": 0.1 } ] } ] }
//                       ],
//     "anyStateTransitions": [ ... ] }
//
// A state without a clip is a router: a transition into it goes straight on through the first
// of its transitions whose conditions hold (playing the router itself only when none does).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };
// If / IfNot: a bool or trigger set or not; the rest compare a number with `threshold`.
enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
  int id = 0;  // resolved
  static void Reflect(Reflector<AnimatorParameterDef>& r) {
    r.Field("name", &AnimatorParameterDef::name)
        .Field("type", &AnimatorParameterDef::type)
        .Field("default", &AnimatorParameterDef::defaultValue);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  int id = 0;              // resolved
  bool isTrigger = false;  // resolved: consumed when its transition fires
  static void Reflect(Reflector<AnimatorCondition>& r) {
    r.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
  }
};

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;     // normalized time of the source state
  float duration = 0.1f;  // cross-fade, seconds
  float offset = 0;       // normalized start time in the target
  // Any-state only: may restart the state already playing.
  bool canTransitionToSelf = false;
  int target = -1;  // resolved
  static void Reflect(Reflector<AnimatorTransition>& r) {
    r.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
  }
};

struct AnimatorStateDef {
  std::string name;
  AnimationClip* clip = nullptr;  // none: a router (see above), 1 s long, posing the rest pose
  float speed = 1;
  std::string speedParameter;  // optional float multiplier
  // "loop" overrides the clip's own flag when given; -1 keeps the clip's.
  int loop = -1;
  std::vector<AnimatorTransition> transitions;
  int nameHash = 0;          // resolved
  int speedParameterId = 0;  // resolved, 0 without one
  bool Loops() const { return loop >= 0 ? loop != 0 : (clip && clip->loop); }
  float Length() const { return clip ? clip->length : 1.0f; }
  static void Reflect(Reflector<AnimatorStateDef>& r) {
    r.Field("name", &AnimatorStateDef::name)
        .Field("clip", &AnimatorStateDef::clip)
        .Field("speed", &AnimatorStateDef::speed)
        .Field("speedParameter", &AnimatorStateDef::speedParameter)
        .Field("loop", &AnimatorStateDef::loop)
        .Field("transitions", &AnimatorStateDef::transitions);
  }
};

class AnimatorController : public DataAsset {
 public:
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // checked before the state's own
  std::string defaultState;                             // empty: the first state
  int defaultStateIndex = 0;                            // resolved

  // Resolves names; throws ContentError naming the first unknown state or parameter.
  void OnLoaded() override;
  // -1 when there is no such state.
  int FindState(int nameHash) const;
  const AnimatorParameterDef* FindParameter(int id) const;

  static void Reflect(Reflector<AnimatorController>& r) {
    r.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("anyStateTransitions", &AnimatorController::anyStateTransitions)
        .Field("defaultState", &AnimatorController::defaultState);
  }
};

// FNV-1a of the name: stable across runs, so ids may be stored.
int AnimatorHash(std::string_view name);

}  // namespace engine
