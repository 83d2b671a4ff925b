/*
 * Races two ways of filling the bar to one ending. Opening starts a slow fill and, beside it, a
 * task that polls CheckEnd; if that passes first, a quick fill takes over. Either fill sets
 * loadEnded as it completes and starts EndLoad, which shows the banner and closes the screen.
 */
#include "gui/loading_gui.h"

#include <fmt/format.h>

#include "engine/content/reflector.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension::GUI {

void LoadingGUI::Open() {
  BaseGUI::Open();
  StartLoad();
}

// needWait is tested once, when EndLoad starts, so the predicate has to be set before the bar has
// filled.
LoadingGUI* LoadingGUI::SetWait(std::function<bool()> predicate) {
  needWait = true;
  Wait = std::move(predicate);
  return this;
}

void LoadingGUI::StartLoad() {
  if (loadImage) loadImage->SetFillAmount(0);
  // One second more than the advert may take, so a late advert still lands inside the bar.
  const float time = ScreenHooks::Current().MaxTimeLoadAOAInStart() + 1;
  engine::Log::Info(fmt::format("Load in {0}s.", time));
  Load(time, 1, [this] { WaitEndLoad(); });
  StartTask(WaitAOA());
}

void LoadingGUI::Load(float time, float amount, std::function<void()> finish) {
  // The old fill goes first so that two tweens never drive the same image.
  loadTween.Kill();
  engine::Ref<engine::ui::Image> image = loadImage;
  loadTween = engine::TweenSystem::Current()
                  .To<float>([image] { return image ? image->fillAmount() : 0.f; },
                             [image](float v) {
                               if (image) image->SetFillAmount(v);
                             },
                             amount, time)
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(this)
                  .SetTimeSource(engine::TimeSource::Real)
                  .OnComplete(std::move(finish));
}

bool LoadingGUI::CheckEnd() const {
  const ScreenHooks& hooks = ScreenHooks::Current();
  return hooks.IsAOAShowed() && (!waitRemoteConfig || hooks.IsRemoteFetched());
}

void LoadingGUI::WaitEndLoad() {
  loadEnded = true;
  StartTask(EndLoad());
}

engine::Task LoadingGUI::WaitAOA() {
  co_await engine::WaitUntil([this] { return CheckEnd(); });
  // The slow fill has already started EndLoad; going on would show the banner and close the screen
  // a second time.
  if (loadEnded) co_return;
  Load(endLoadTime, 1, [this] {
    loadEnded = true;
    StartTask(EndLoad());
  });
}

engine::Task LoadingGUI::EndLoad() {
  // An empty predicate counts as met, so SetWait with nothing to call does not hold the screen
  // open.
  if (needWait) co_await engine::WaitUntil([this] { return !Wait || Wait(); });
  ScreenHooks::Current().ShowBanner();
  Close();
}

void LoadingGUI::Reflect(engine::Reflector<LoadingGUI>& r) {
  r.Base<BaseGUI>();
  r.Field("loadImage", &LoadingGUI::loadImage)
      .Field("endLoadTime", &LoadingGUI::endLoadTime)
      .Field("waitRemoteConfig", &LoadingGUI::waitRemoteConfig);
}

}  // namespace KeltoExtension::GUI
