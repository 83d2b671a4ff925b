/*
 * Turns the names in a loaded controller into hashes and indices, so that a running state machine
 * compares integers instead of strings. Loading hashes the parameters and states first and then
 * resolves the transitions against them, using lookups that scan the lists from the front. A name
 * that cannot be resolved ends loading with an error that gives its place in the asset.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/asset_error.h"

namespace engine {

int AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast stops bytes above 127 from being sign-extended where char is signed, which would
    // make the hash differ between platforms.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

namespace {

void ResolveTransition(AnimatorController& c, AnimatorTransition& t, const std::string& where) {
  // Stored as an index, so states must keep their order after loading.
  t.target = c.FindState(AnimatorHash(t.to));
  if (t.target < 0) throw AssetError(c, where + "/to", "the name of a state, not \"" + t.to + "\"");
  for (size_t i = 0; i < t.conditions.size(); ++i) {
    AnimatorCondition& cond = t.conditions[i];
    cond.id = AnimatorHash(cond.parameter);
    const AnimatorParameterDef* p = c.FindParameter(cond.id);
    if (!p)
      throw AssetError(c, where + "/conditions/" + std::to_string(i) + "/parameter",
                       "a declared parameter, not \"" + cond.parameter + "\"");
    cond.isTrigger = p->type == AnimatorParameterType::Trigger;
  }
}

}  // namespace

void AnimatorController::OnLoaded() {
  for (AnimatorParameterDef& p : parameters) p.id = AnimatorHash(p.name);
  for (size_t i = 0; i < states.size(); ++i) {
    states[i].nameHash = AnimatorHash(states[i].name);
    // The lookup returns the first match: a name at 0 and again at 2 is found at 0 when i is 2,
    // and refused. Two different names with the same hash are refused as well.
    if (FindState(states[i].nameHash) != static_cast<int>(i))
      throw AssetError(*this, "/states/" + std::to_string(i) + "/name",
                       "a state name used once, not \"" + states[i].name + "\" again");
  }
  if (states.empty()) throw AssetError(*this, "/states", "at least one state");
  defaultStateIndex = defaultState.empty() ? 0 : FindState(AnimatorHash(defaultState));
  if (defaultStateIndex < 0)
    throw AssetError(*this, "/defaultState", "the name of a state, not \"" + defaultState + "\"");
  // Runs after the loop above has hashed all the states, because a transition may name a later
  // one.
  for (size_t i = 0; i < states.size(); ++i) {
    AnimatorStateDef& s = states[i];
    const std::string where = "/states/" + std::to_string(i);
    s.speedParameterId = 0;
    if (!s.speedParameter.empty()) {
      s.speedParameterId = AnimatorHash(s.speedParameter);
      if (!FindParameter(s.speedParameterId))
        throw AssetError(*this, where + "/speedParameter",
                         "a declared parameter, not \"" + s.speedParameter + "\"");
    }
    for (size_t k = 0; k < s.transitions.size(); ++k)
      ResolveTransition(*this, s.transitions[k], where + "/transitions/" + std::to_string(k));
  }
  for (size_t k = 0; k < anyStateTransitions.size(); ++k)
    ResolveTransition(*this, anyStateTransitions[k], "/anyStateTransitions/" + std::to_string(k));
}

int AnimatorController::FindState(int nameHash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

const AnimatorParameterDef* AnimatorController::FindParameter(int id) const {
  for (const AnimatorParameterDef& p : parameters)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace engine
