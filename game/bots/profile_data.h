#pragma once
// A racer as the ranking shows it: the player or a rival, the stage reached and when.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/time.h"

namespace NPBot {

class ProfileData {
 public:
  std::string Name;
  bool IsPlayer = false;
  float LastTimeUpdate = 0;

  ProfileData() : LastTimeUpdate(engine::Time::time()) {}
  ProfileData(std::string name, int stage, bool isPlayer)
      : Name(std::move(name)), IsPlayer(isPlayer), LastTimeUpdate(engine::Time::time()),
        stage_(stage) {}

  int Stage() const { return stage_; }
  // Stamped even when the stage does not change: a later arrival ranks behind.
  void SetStage(int value) {
    stage_ = value;
    LastTimeUpdate = engine::Time::time();
  }

 private:
  int stage_ = 0;
};

// The pool of rival names.
class NameDatas : public engine::DataAsset {
 public:
  std::vector<std::string> Names;

  static void Reflect(engine::Reflector<NameDatas>& r) { r.Field("Names", &NameDatas::Names); }
};

}  // namespace NPBot
