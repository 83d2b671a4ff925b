/*
 * Runs an animation state machine on an object and writes the blended pose to its descendants. A
 * step moves the playing state and any fade target forward, raises the clip events passed, looks
 * for a transition, then samples and writes the pose. Binding beforehand turns curve paths into
 * bone indices, which sampling uses to fill one pose buffer per playing state. Event handlers may
 * start another state in the middle of a step, so entering a state raises a counter that the
 * stepping code compares to notice it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// A long hitch on a short looping clip raises each event at most this many times.
constexpr int kMaxLoopPasses = 4;
// Routers pointing at each other must not hang the frame.
constexpr int kMaxRouteHops = 8;
}  // namespace

// An unknown id is added instead of refused, so values set before a controller arrives are kept.
// Appending may move the array, which ends the life of pointers from Find.
void Animator::Set(int id, AnimatorParameterType type, float value) {
  for (Parameter& p : parameters_)
    if (p.id == id) {
      p.value = value;
      return;
    }
  parameters_.push_back({id, type, value});
}

float Animator::Get(int id) const {
  const Parameter* p = Find(id);
  return p ? p->value : 0;
}

const Animator::Parameter* Animator::Find(int id) const {
  for (const Parameter& p : parameters_)
    if (p.id == id) return &p;
  return nullptr;
}

void Animator::Awake() {
  if (controller) SetController(controller);
}

void Animator::OnEnable() {
  // Acts only after an earlier disable. A controller swapped meanwhile is left to the next Step,
  // which sees it differ from bound_ and starts it from its default state.
  if (!wasDisabled_ || keepStateOnDisable || !controller || controller != bound_) return;
  wasDisabled_ = false;
  // Defaults go in before Route, whose routers read the parameters. Undeclared parameters keep
  // their values.
  for (const AnimatorParameterDef& d : controller->parameters)
    for (Parameter& p : parameters_)
      if (p.id == d.id) p.value = d.defaultValue;
  next_.state = -1;
  Enter(current_, Route(controller->defaultStateIndex), 0);
}

void Animator::Update() { Step(Time::deltaTime()); }

void Animator::SetController(AnimatorController* c) {
  controller = c;
  bound_ = c;
  next_.state = -1;
  current_.state = -1;
  if (!c) {
    bones_.clear();
    bindings_.clear();
    stateBindings_.clear();
    return;
  }
  parameters_.reserve(parameters_.size() + c->parameters.size());
  for (const AnimatorParameterDef& d : c->parameters) {
    bool found = false;
    for (Parameter& p : parameters_)
      if (p.id == d.id) {
        p.type = d.type;
        found = true;
      }
    if (!found) parameters_.push_back({d.id, d.type, d.defaultValue});
  }
  Rebind();
  Enter(current_, Route(c->defaultStateIndex), 0);
}

void Animator::Rebind() {
  bones_.clear();
  bindings_.clear();
  stateBindings_.clear();
  if (!controller) return;
  for (const AnimatorStateDef& s : controller->states) {
    // One entry for each state, clip or not, so the index matches the state. States with 2, 0 and
    // 3 bound curves give 0, 2, 2, 5, and the second state's range is empty.
    stateBindings_.push_back(static_cast<uint32_t>(bindings_.size()));
    if (!s.clip) continue;
    for (const ClipCurve& curve : s.clip->curves) {
      Transform* t = curve.path.empty() ? &transform() : transform().Find(curve.path);
      if (!t) {
        Log::Warning("[Animator] " + name() + ": no \"" + curve.path + "\" for clip " +
                     s.clip->path());
        continue;
      }
      int bone = -1;
      for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].transform.Get() == t) bone = static_cast<int>(i);
      if (bone < 0) {
        bone = static_cast<int>(bones_.size());
        bones_.push_back({t, t->localPosition(), t->localRotation()});
      }
      // The flags gather over all states: a bone moved by one state is written in the others too,
      // at its rest pose.
      bones_[static_cast<size_t>(bone)].animatesPosition |= !curve.position.empty();
      bones_[static_cast<size_t>(bone)].animatesRotation |= !curve.rotation.empty();
      // The pointer goes into the clip's own list, so that list must not be resized while bound.
      bindings_.push_back({bone, &curve});
    }
  }
  stateBindings_.push_back(static_cast<uint32_t>(bindings_.size()));
  posA_.assign(bones_.size(), Vector3(0));
  posB_.assign(bones_.size(), Vector3(0));
  rotA_.assign(bones_.size(), Quaternion(1, 0, 0, 0));
  rotB_.assign(bones_.size(), Quaternion(1, 0, 0, 0));
}

void Animator::Enter(Playing& p, int state, float normalizedTime) {
  p.state = state;
  p.time = normalizedTime * controller->states[static_cast<size_t>(state)].Length();
  p.previous = p.time;
  p.fresh = true;
  ++entries_;
}

float Animator::StateSpeed(int state) const {
  const AnimatorStateDef& s = controller->states[static_cast<size_t>(state)];
  float v = s.speed;
  if (s.speedParameterId) v *= Get(s.speedParameterId);
  return v;
}

void Animator::Step(float dt) {
  if (controller != bound_) SetController(controller);
  if (!controller || current_.state < 0) return;
  // The Animator's speed scales the fade as well; a state's own speed below affects only its clip
  // time.
  dt *= speed;
  const uint32_t entries = entries_;
  Advance(current_, dt * StateSpeed(current_.state));
  // An event handler that played another state has already decided this frame.
  if (entries_ == entries && next_.state >= 0) {
    Advance(next_, dt * StateSpeed(next_.state));
    fadeElapsed_ += dt;
    if (entries_ == entries && fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      next_.state = -1;
    }
  }
  if (entries_ == entries) TryTransitions();
  ApplyPose();
}

void Animator::Advance(Playing& p, float dt) {
  const AnimatorStateDef& s = controller->states[static_cast<size_t>(p.state)];
  const float t0 = p.time;
  const float t1 = t0 + dt;
  p.previous = t0;
  p.time = t1;
  const bool fresh = p.fresh;
  p.fresh = false;
  // A fresh state passes even with a dt of zero, so events at its exact entry time still fire.
  // After that, only forward time raises events.
  if (!s.clip || s.clip->events.empty() || (dt <= 0 && !fresh)) return;
  const AnimationClip& clip = *s.clip;
  const float len = s.Length();
  const uint32_t entries = entries_;
  if (!s.Loops()) {
    // Clamping makes both ends equal the length once the clip is over, so an event at the end is
    // not raised again.
    RaiseEvents(clip, std::min(t0, len), std::min(t1, len), fresh);
    return;
  }
  // With a length of 1, moving from 0.9 to 2.2 raises events after 0.9 up to 1, then 0 to 1, then
  // 0 to 0.2. When the pass limit cuts this short, the remaining events are dropped, though p.time
  // has already moved the whole way.
  float loopStart = std::floor(t0 / len) * len;
  float from = t0 - loopStart;
  bool inclusive = fresh;
  for (int pass = 0; pass < kMaxLoopPasses && entries_ == entries; ++pass) {
    const float loopEnd = loopStart + len;
    if (t1 < loopEnd) {
      RaiseEvents(clip, from, t1 - loopStart, inclusive);
      return;
    }
    RaiseEvents(clip, from, len, inclusive);
    loopStart = loopEnd;
    from = 0;
    inclusive = true;
  }
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to, bool inclusive) {
  const uint32_t entries = entries_;
  for (const ClipEvent& e : clip.events) {
    if (e.time > to) break;
    // The start is left out unless inclusive, because the previous step already covered events at
    // that very time.
    if (e.time < from || (e.time == from && !inclusive)) continue;
    OnEvent(e.name);
    if (entries_ != entries) return;
  }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const float v = Get(c.id);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const Playing& p) const {
  const AnimatorStateDef& s = controller->states[static_cast<size_t>(p.state)];
  const float len = s.Length();
  // On a 2 second loop with exitTime 0.75, a step from 3.4 to 3.6 seconds is 1.7 to 1.8
  // normalized. Less 0.75 that is 0.95 to 1.05, so the floor rises and the exit counts. If the
  // conditions fail in that step, the transition waits for the next cycle.
  const float n0 = p.previous / len, n1 = p.time / len;
  const float e = t.exitTime;
  if (e <= 0) return true;
  if (n1 < e) return false;
  // A loop passes an exit time below 1 once per cycle.
  if (s.Loops() && e < 1) return std::floor(n1 - e) > std::floor(n0 - e) || n0 < e;
  // A clip that does not loop stays past its exit time, so conditions that come true later can
  // still leave.
  return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (c.isTrigger) ResetTrigger(c.id);
}

bool Animator::TryTransitions() {
  const AnimatorController& c = *controller;
  const Playing& target = next_.state >= 0 ? next_ : current_;
  for (const AnimatorTransition& t : c.anyStateTransitions) {
    if (!ConditionsHold(t)) continue;
    if (t.hasExitTime && !ExitTimeReached(t, target)) continue;
    // Triggers are spent before routing, so a router further on sees them as reset, and they stay
    // spent even if the self check skips this transition.
    ConsumeTriggers(t);
    const int to = Route(t.target);
    // Already there: the request is met, nothing restarts.
    if (to == target.state && !t.canTransitionToSelf) continue;
    StartTransition(to, t.duration, t.offset);
    return true;
  }
  if (next_.state >= 0) return false;  // a state's own transitions wait for the fade
  for (const AnimatorTransition& t : c.states[static_cast<size_t>(current_.state)].transitions) {
    if (!ConditionsHold(t)) continue;
    // Without conditions a transition leaves at its exit time only.
    if ((t.hasExitTime || t.conditions.empty()) && !ExitTimeReached(t, current_)) continue;
    ConsumeTriggers(t);
    const int to = Route(t.target);
    if (to == current_.state) continue;  // a router that leads back here
    StartTransition(to, t.duration, t.offset);
    return true;
  }
  return false;
}

int Animator::Route(int state) {
  // Only the target of a router's transition is used here; its duration, offset and exit time play
  // no part. Transitions without conditions are passed over and leave the router by exit time once
  // it plays.
  for (int hop = 0; hop < kMaxRouteHops; ++hop) {
    const AnimatorStateDef& s = controller->states[static_cast<size_t>(state)];
    if (s.clip) return state;
    const AnimatorTransition* next = nullptr;
    for (const AnimatorTransition& t : s.transitions)
      if (!t.conditions.empty() && ConditionsHold(t)) {
        next = &t;
        break;
      }
    if (!next) return state;
    ConsumeTriggers(*next);
    state = next->target;
  }
  // The hop limit ends here, possibly on another router, which then plays as a state without a
  // clip.
  return state;
}

void Animator::StartTransition(int state, float duration, float normalizedTime) {
  if (next_.state >= 0) current_ = next_;  // an interrupted fade continues from its target
  if (duration <= 0) {
    Enter(current_, state, normalizedTime);
    next_.state = -1;
    return;
  }
  Enter(next_, state, normalizedTime);
  fadeElapsed_ = 0;
  fadeDuration_ = duration;
}

void Animator::Sample(const Playing& p, std::vector<Vector3>& pos,
                      std::vector<Quaternion>& rot) const {
  // Starting from the rest pose brings bones this state has no curve for back to it, instead of
  // leaving them where another state put them.
  for (size_t i = 0; i < bones_.size(); ++i) {
    pos[i] = bones_[i].restPosition;
    rot[i] = bones_[i].restRotation;
  }
  const AnimatorStateDef& s = controller->states[static_cast<size_t>(p.state)];
  const float len = s.Length();
  float t = p.time;
  if (s.Loops()) {
    t = std::fmod(t, len);
    // fmod keeps the sign, so -0.25 on a 1 second loop becomes 0.75.
    if (t < 0) t += len;
  } else {
    t = std::clamp(t, 0.0f, len);
  }
  const uint32_t end = stateBindings_[static_cast<size_t>(p.state) + 1];
  for (uint32_t i = stateBindings_[static_cast<size_t>(p.state)]; i < end; ++i) {
    const Binding& b = bindings_[i];
    const auto bone = static_cast<size_t>(b.bone);
    if (!b.curve->position.empty()) pos[bone] = AnimationClip::Sample(b.curve->position, t);
    if (!b.curve->rotation.empty()) rot[bone] = AnimationClip::Sample(b.curve->rotation, t);
  }
}

void Animator::ApplyPose() {
  if (bones_.empty()) return;
  Sample(current_, posA_, rotA_);
  float w = 0;
  if (next_.state >= 0) {
    Sample(next_, posB_, rotB_);
    w = fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
  }
  for (size_t i = 0; i < bones_.size(); ++i) {
    Transform* t = bones_[i].transform.Get();
    if (!t) continue;
    if (w > 0) {
      posA_[i] = posA_[i] + (posB_[i] - posA_[i]) * w;
      rotA_[i] = glm::slerp(rotA_[i], rotB_[i], w);
    }
    // Channels no clip animates are left alone, free for other code to move.
    if (bones_[i].animatesPosition) t->SetLocalPosition(posA_[i]);
    if (bones_[i].animatesRotation) t->SetLocalRotation(rotA_[i]);
  }
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
  AnimatorStateInfo info;
  if (!controller || p.state < 0) return info;
  const AnimatorStateDef& s = controller->states[static_cast<size_t>(p.state)];
  info.nameHash = s.nameHash;
  info.name = s.name;
  info.length = s.Length();
  // 3.5 seconds into a 2 second loop reads 1.75: one full loop and three quarters of the next.
  info.normalizedTime = p.time / info.length;
  info.speed = s.speed;
  info.loop = s.Loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return InfoOf(current_); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
  return next_.state >= 0 ? InfoOf(next_) : AnimatorStateInfo{};
}

std::string_view Animator::CurrentStateName() const { return GetCurrentAnimatorStateInfo().name; }

int Animator::CurrentStateHash() const { return GetCurrentAnimatorStateInfo().nameHash; }

bool Animator::Play(std::string_view state, float normalizedTime) {
  return Play(StringToHash(state), normalizedTime);
}

bool Animator::Play(int stateHash, float normalizedTime) {
  return CrossFade(stateHash, 0, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float duration, float normalizedTime) {
  return CrossFade(StringToHash(state), duration, normalizedTime);
}

bool Animator::CrossFade(int stateHash, float duration, float normalizedTime) {
  if (controller != bound_) SetController(controller);
  if (!controller) return false;
  const int s = controller->FindState(stateHash);
  if (s < 0) return false;
  // Unlike any-state transitions, this restarts a state already playing. Routing may end on
  // another state than the one named.
  StartTransition(Route(s), duration, normalizedTime);
  return true;
}

}  // namespace engine
