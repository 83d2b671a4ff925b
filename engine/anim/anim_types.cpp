/*
 * Registers the animation enums, data types and components with TypeRegistry under fixed names.
 * Call it before loading animation content, as the registry is what ties those names to C++ types.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/ik_solver.h"
#include "engine/content/type_registry.h"

namespace engine {

void RegisterAnimTypes() {
  // Each number must equal its C++ enumerator's value; reordering either enum means updating its
  // table here.
  TypeRegistry::RegisterEnum<AnimatorParameterType>(
      "AnimatorParameterType", {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
  TypeRegistry::RegisterEnum<AnimatorConditionMode>(
      "AnimatorConditionMode",
      {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
  TypeRegistry::RegisterData<AnimationClip>("AnimationClip");
  TypeRegistry::RegisterData<AnimatorController>("AnimatorController");
  TypeRegistry::RegisterComponent<Animator>("Animator");
  TypeRegistry::RegisterComponent<FullBodyIK>("FullBodyIK");
  TypeRegistry::RegisterComponent<GrounderIK>("GrounderIK");
}

}  // namespace engine
