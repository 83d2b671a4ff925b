#pragma once
// The game's identity and start-up choices, authored in content/Datas/Application.json.
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/physics/physics_settings.h"

struct ApplicationSetting {
  std::string key;
  std::string value;
  static void Reflect(engine::Reflector<ApplicationSetting>& r) {
    r.Field("key", &ApplicationSetting::key).Field("value", &ApplicationSetting::value);
  }
};

class ApplicationData : public engine::DataAsset {
 public:
  std::string productName;
  std::string identifier;
  std::string version;
  std::string firstScene;
  // Addresses and hosts the project keeps out of code (engine::Application::Setting).
  std::vector<ApplicationSetting> settings;
  engine::PhysicsSettings* physics = nullptr;  // gravity and the layer collision matrix

  static void Reflect(engine::Reflector<ApplicationData>& r) {
    r.Field("productName", &ApplicationData::productName)
        .Field("identifier", &ApplicationData::identifier)
        .Field("version", &ApplicationData::version)
        .Field("firstScene", &ApplicationData::firstScene)
        .Field("settings", &ApplicationData::settings)
        .Field("physics", &ApplicationData::physics);
  }
};
