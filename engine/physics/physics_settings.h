#pragma once
// Physics settings authored as a data asset; Physics::Apply puts them in force.
//
//   {"$type": "PhysicsSettings", "gravity": [0, -20, 0],
//    "ignoredLayerPairs": [{"layerA": "Player", "layerB": "Bot"}]}
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"

namespace engine {

// Two layers, by name, that do not collide.
struct LayerPair {
  std::string layerA;
  std::string layerB;

  static void Reflect(Reflector<LayerPair>& r) {
    r.Field("layerA", &LayerPair::layerA).Field("layerB", &LayerPair::layerB);
  }
};

struct PhysicsSettings : DataAsset {
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  std::vector<LayerPair> ignoredLayerPairs;

  static void Reflect(Reflector<PhysicsSettings>& r) {
    r.Field("gravity", &PhysicsSettings::gravity)
        .Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers)
        .Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
  }
};

}  // namespace engine
