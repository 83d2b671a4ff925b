#pragma once
// The start-up loading screen: the bar fills over the app-open advert's allowed time plus one
// second, or finishes over endLoadTime as soon as the advert (and, when asked, the remote
// configuration) is ready; then it waits for the optional predicate and closes itself.
#include <functional>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gui/base_gui.h"

namespace KeltoExtension::GUI {

class LoadingGUI : public BaseGUI {
 public:
  engine::Ref<engine::ui::Image> loadImage;
  float endLoadTime = 1;
  bool waitRemoteConfig = false;
  engine::Tween loadTween;
  std::function<bool()> Wait;
  bool needWait = false;
  bool loadEnded = false;

  void Open() override;
  // Chains after Open: Open<LoadingGUI>()->SetWait(...).
  LoadingGUI* SetWait(std::function<bool()> predicate);
  void StartLoad();
  // Fills the bar to `amount` over `time` seconds of real time, replacing the running fill.
  void Load(float time, float amount, std::function<void()> finish);
  bool CheckEnd() const;

  static void Reflect(engine::Reflector<LoadingGUI>& r);

 private:
  void WaitEndLoad();
  engine::Task WaitAOA();
  engine::Task EndLoad();
};

}  // namespace KeltoExtension::GUI
