#pragma once
// The movement constants of the player's character, one data asset. Defaults are those of a new
// asset; the game's asset (Datas/PlayerMoveConfigs) tunes the rest.
#include <cstdint>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

// A probe: layers, length, start offset and direction in the probing transform's local axes.
struct CastConfig {
  int32_t Layer = 0;
  float Distance = 0;
  engine::Vector3 StartOffset{0};
  engine::Vector3 Direction{0, -1, 0};

  static void Reflect(engine::Reflector<CastConfig>& r) {
    r.Field("Layer", &CastConfig::Layer)
        .Field("Distance", &CastConfig::Distance)
        .Field("StartOffset", &CastConfig::StartOffset)
        .Field("Direction", &CastConfig::Direction);
  }
};

struct ClimbConfig {
  int32_t Layer = 0;          // climbable surfaces; also what must leave room at the top
  float RaycastHeight = 2;    // probe start above the feet
  float RaycastZ = 0.3f;      // probe start in front of the capsule's surface
  float RaycastDistance = 0;  // length of the two downward hand probes
  float RaycastRadius = 0;
  float HandDistance = 0;  // sideways offset of each hand probe
  float ClimbStep = 0;     // largest horizontal distance from the ledge where the climb starts
  float BeginOffset = 0;   // how far below the ledge the climb starts
  float TimeDo = 0;        // duration of the climb-up path
  float AngleThreshold = 40;
  engine::Ease DoEase = engine::Ease::Unset;

  static void Reflect(engine::Reflector<ClimbConfig>& r) {
    r.Field("Layer", &ClimbConfig::Layer)
        .Field("RaycastHeight", &ClimbConfig::RaycastHeight)
        .Field("RaycastZ", &ClimbConfig::RaycastZ)
        .Field("RaycastDistance", &ClimbConfig::RaycastDistance)
        .Field("RaycastRadius", &ClimbConfig::RaycastRadius)
        .Field("HandDistance", &ClimbConfig::HandDistance)
        .Field("ClimbStep", &ClimbConfig::ClimbStep)
        .Field("BeginOffset", &ClimbConfig::BeginOffset)
        .Field("TimeDo", &ClimbConfig::TimeDo)
        .Field("AngleThreshold", &ClimbConfig::AngleThreshold)
        .Field("DoEase", &ClimbConfig::DoEase);
  }
};

class PlayerMoveConfigsZ : public engine::DataAsset {
 public:
  float BaseMoveSpeed = 5;
  float VehicleBoostSpeed = 5;
  float ClimbLadderSpeed = 5;
  float BoostSpeedValue = 10;
  float CastDeadGroundDistance = 0;
  int32_t DeadGroundLayer = 0;
  float Gravity = 0;
  float MinFallVelocity = 0;
  float NormalLandingVelocity = 0;
  float HardLandingVelocity = 0;
  float DieByFall = -60;
  float DeadFallVelocity = 0;
  float EdgeFallFactor = 0;
  float NoSlipDistance = 0;
  float NormalJumpForce = 8;
  float HighJumpForce = 8;
  ::ClimbConfig ClimbConfig;
  float EnvReduceSpeed = 0;
  float FlyVelocity = 0;
  float FlyVelocityUpdateSpeed = 0;
  float ClimbLadderUpSpeed = 0;
  float ClimbLadderSideSpeed = 10;
  CastConfig LadderCast;
  CastConfig GroundCast;

  static void Reflect(engine::Reflector<PlayerMoveConfigsZ>& r) {
    using C = PlayerMoveConfigsZ;
    r.Field("BaseMoveSpeed", &C::BaseMoveSpeed)
        .Field("VehicleBoostSpeed", &C::VehicleBoostSpeed)
        .Field("ClimbLadderSpeed", &C::ClimbLadderSpeed)
        .Field("BoostSpeedValue", &C::BoostSpeedValue)
        .Field("CastDeadGroundDistance", &C::CastDeadGroundDistance)
        .Field("DeadGroundLayer", &C::DeadGroundLayer)
        .Field("Gravity", &C::Gravity)
        .Field("MinFallVelocity", &C::MinFallVelocity)
        .Field("NormalLandingVelocity", &C::NormalLandingVelocity)
        .Field("HardLandingVelocity", &C::HardLandingVelocity)
        .Field("DieByFall", &C::DieByFall)
        .Field("DeadFallVelocity", &C::DeadFallVelocity)
        .Field("EdgeFallFactor", &C::EdgeFallFactor)
        .Field("NoSlipDistance", &C::NoSlipDistance)
        .Field("NormalJumpForce", &C::NormalJumpForce)
        .Field("HighJumpForce", &C::HighJumpForce)
        .Field("ClimbConfig", &C::ClimbConfig)
        .Field("EnvReduceSpeed", &C::EnvReduceSpeed)
        .Field("FlyVelocity", &C::FlyVelocity)
        .Field("FlyVelocityUpdateSpeed", &C::FlyVelocityUpdateSpeed)
        .Field("ClimbLadderUpSpeed", &C::ClimbLadderUpSpeed)
        .Field("ClimbLadderSideSpeed", &C::ClimbLadderSideSpeed)
        .Field("LadderCast", &C::LadderCast)
        .Field("GroundCast", &C::GroundCast);
  }
};

// Values of the ladder animation's side-movement parameter.
struct ClimbMovement {
  static constexpr float CLIMB_LEFT = 0;
  static constexpr float CLIMB_VERTICAL = 0.5f;
  static constexpr float CLIMB_RIGHT = 1;
};
