#pragma once
// The callbacks of one curtain transition. Each runs at most once per registration and is
// cleared when run; the setters chain.
#include <functional>

namespace KeltoExtension::GUI {

class TransitionSettings {
 public:
  std::function<void()> onOpenComplete;  // the curtain covers the screen
  std::function<void()> onClose;         // the curtain starts to lift
  std::function<void()> onFinished;      // the curtain is gone

  TransitionSettings& OnOpenComplete(std::function<void()> callback);
  TransitionSettings& OnClose(std::function<void()> callback);
  TransitionSettings& OnFinish(std::function<void()> callback);

  void RunOpenComplete() { Run(onOpenComplete); }
  void RunClose() { Run(onClose); }
  void RunFinished() { Run(onFinished); }

 private:
  static void Run(std::function<void()>& slot);
};

}  // namespace KeltoExtension::GUI
