#pragma once
// Scene objects of one visual theme: shown exactly when the remote theme is theirs.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ThemeGroupZ : public engine::Component {
 public:
  int32_t themeID = 0;
  bool waitRemoteFetch = false;
  bool resetOnStart = false;

  static void Reflect(engine::Reflector<ThemeGroupZ>& r);
  void Start() override;
  void Apply();

 private:
  static engine::Task ApplyWhenInitialized(engine::Ref<ThemeGroupZ> group);
};
