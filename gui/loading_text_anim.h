#pragma once
// "Loading", "Loading.", "Loading..", ... on its label, one step per time_ of real time.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class LoadingTextAnim : public LoopingAnim {
 public:
  engine::Ref<engine::ui::Text> mainText;
  std::string prefix = "Loading";
  std::string parttern = ".";
  int loop = 3;
  float time_ = 0.5f;
  engine::TaskHandle IEAnimation;

  void Awake() override;
  void Play() override;
  void Stop() override;

  static void Reflect(engine::Reflector<LoadingTextAnim>& r);

 private:
  engine::Task Animate();
};

}  // namespace KeltoExtension::GUI
