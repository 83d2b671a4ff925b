#pragma once
// The small enumerations and option records tweens are configured with.
#include "engine/core/math.h"

namespace engine {

// How the passes of a looping tween follow each other.
enum class LoopType : unsigned char {
  Restart,      // jump back to the start
  Yoyo,         // run back to the start, then forward again
  Incremental,  // each pass continues from where the last one ended
};

// Which clock advances a tween.
enum class TimeSource : unsigned char {
  Game,   // scaled game time; stands still while paused
  Real,   // unscaled; runs while the time scale is 0 (menus, pausing popups)
  Fixed,  // the fixed physics step (lifts and carriers the character stands on)
};

enum class RotateMode : unsigned char {
  Shortest,  // to the end orientation the short way round
  Angles,    // Euler angles interpolated as numbers, so 0 -> 360 turns once
  AddLocal,  // the end is an Euler offset about the local axes added to the start
};

enum class PathType : unsigned char { Linear, CatmullRom };

enum class PathOrientation : unsigned char {
  None,
  Forward,  // look along the direction of travel, in full 3D
  Yaw,      // turn about the vertical axis only
};

struct PathOptions {
  PathType type = PathType::Linear;
  bool closed = false;  // runs back to the first point at the end
  PathOrientation orientation = PathOrientation::None;
  int resolution = 10;  // curve samples per segment, for constant speed along a curve
  Vector3 up{0, 1, 0};
};

}  // namespace engine
