#pragma once
// How level objects hear of the player: the player's trigger manager calls these on the
// components of a trigger volume's object.
class PlayerZ;

class IPlayerEnterTriggerZ {
 public:
  virtual ~IPlayerEnterTriggerZ() = default;
  virtual void OnPlayerEnter(PlayerZ& player) = 0;
};

class IPlayerExitTriggerZ {
 public:
  virtual ~IPlayerExitTriggerZ() = default;
  virtual void OnPlayerExit(PlayerZ& player) = 0;
};

class IPlayerStayTriggerZ {
 public:
  virtual ~IPlayerStayTriggerZ() = default;
  virtual void OnPlayerStay(PlayerZ& player) = 0;
};
