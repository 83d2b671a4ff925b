/*
 * Gives the content registry the value names and numbers of the character animation enums, so that
 * content can refer to a value by name.
 */
#include "game/player/graphic/animation_types.h"

#include "engine/content/type_registry.h"

void RegisterAnimationTypes() {
  using engine::TypeRegistry;
  // The numbers are typed out, not taken from the enumerators, so these tables must be kept equal
  // to the header by hand. A new enumerator needs an entry here as well, or its name stays unknown
  // to the registry.
  TypeRegistry::RegisterEnum<AnimationState>("AnimationState", {{"Locomotion", 0},
                                                                {"Falling", 1},
                                                                {"ClimbLadder", 2},
                                                                {"Dead", 3},
                                                                {"Happy", 4},
                                                                {"Carried", 5},
                                                                {"LocomotionSwim", 6}});
  TypeRegistry::RegisterEnum<LandingType>("LandingType", {{"Normal", 0}, {"Hard", 1}});
  TypeRegistry::RegisterEnum<ActionType>("ActionType",
                                         {{"Attack", 0}, {"Click", 1}, {"Open", 2}, {"Item", 3}});
  TypeRegistry::RegisterEnum<CarryType>("CarryType",
                                        {{"Normal", 0}, {"Rocket", 1}, {"CarryAnimal", 2}});
  TypeRegistry::RegisterEnum<IKType>("IKType", {{"RightHand", 0}, {"LeftHand", 1}});
}
