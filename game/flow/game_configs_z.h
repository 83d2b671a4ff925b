/*
 * Groups the shared sounds with one set of placement values for each view, and
 * GameplayManagerZ::GetViewConfig picks the set. The numbers in ViewConfigs also serve as the
 * fallback when that manager has no config asset.
 */
#pragma once
// Per-view placement of the player's capsule, camera and graphic, read when the view changes.
#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"
#include "game/flow/game_audio_config_z.h"

struct ViewConfigs {
  float PlayerRadius = 0.4f;
  float CameraDistance = 5;
  engine::Vector3 CFTLocalPosition{0, 1.5f, 0};
  engine::Vector3 GraphicLocalPosition{0, -1, 0};

  static void Reflect(engine::Reflector<ViewConfigs>& r) {
    r.Field("PlayerRadius", &ViewConfigs::PlayerRadius)
        .Field("CameraDistance", &ViewConfigs::CameraDistance)
        .Field("CFTLocalPosition", &ViewConfigs::CFTLocalPosition)
        .Field("GraphicLocalPosition", &ViewConfigs::GraphicLocalPosition);
  }
};

class GameConfigsZ : public engine::DataAsset {
 public:
  GameAudioConfigZ* Audio = nullptr;
  // Both start from the same defaults, so the views differ only where their values are set apart.
  ViewConfigs TPSConfigs, FPSConfigs;

  static void Reflect(engine::Reflector<GameConfigsZ>& r) {
    r.Field("Audio", &GameConfigsZ::Audio)
        .Field("TPSConfigs", &GameConfigsZ::TPSConfigs)
        .Field("FPSConfigs", &GameConfigsZ::FPSConfigs);
  }
};
