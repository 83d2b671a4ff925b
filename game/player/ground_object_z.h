#pragma once
// Ground that reacts when the player's ground probe finds it (deadly streams, collapsing floors).
class PlayerZ;

class IGroundObjectZ {
 public:
  virtual ~IGroundObjectZ() = default;
  virtual void OnPlayerLanded(PlayerZ& player) = 0;
  // True: this contact is not a landing (no jump reset, no landing sound).
  virtual bool IsSkipPlayerLanded(PlayerZ& player) = 0;
};
