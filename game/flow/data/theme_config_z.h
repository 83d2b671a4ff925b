/*
 * Bundles the fog colour and materials that make up a world's look into one data asset. It holds
 * values only; applying them is up to the code that receives the theme.
 */
#pragma once
#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

class ThemeConfigZ : public engine::DataAsset {
 public:
  engine::Color FogColor{1, 1, 1, 1};
  /* Borrowed pointers, null until the asset's fields are filled in. */
  engine::Material* SkyboxMaterial = nullptr;
  engine::Material* GroundMaterial = nullptr;

  static void Reflect(engine::Reflector<ThemeConfigZ>& r) {
    r.Field("FogColor", &ThemeConfigZ::FogColor)
        .Field("SkyboxMaterial", &ThemeConfigZ::SkyboxMaterial)
        .Field("GroundMaterial", &ThemeConfigZ::GroundMaterial);
  }
};
