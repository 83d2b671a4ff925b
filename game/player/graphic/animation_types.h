#pragma once
// Values the character's animation controller is authored against: never renumber them.
#include <cstdint>

enum class AnimationState : int32_t {
  Locomotion = 0,
  Falling = 1,
  ClimbLadder = 2,
  Dead = 3,
  Happy = 4,
  Carried = 5,
  LocomotionSwim = 6,
};
enum class LandingType : int32_t { Normal = 0, Hard = 1 };
enum class ActionType : int32_t { Attack = 0, Click = 1, Open = 2, Item = 3 };
enum class CarryType : int32_t { Normal = 0, Rocket = 1, CarryAnimal = 2 };
enum class IKType : int32_t { RightHand = 0, LeftHand = 1 };

// Registers the enums above with the content registry (by value name).
void RegisterAnimationTypes();
