#pragma once
// The state of one on-screen button, by ID. The down and up flags live from their pointer event
// until the input manager clears them after the frame's updates.

struct InputData {
  bool IsPressing = false;
  bool IsPressUp = false;
  bool IsPressDown = false;
};
