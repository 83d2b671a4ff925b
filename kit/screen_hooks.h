#pragma once
// What the screens and the layers beside them ask of each other without including each other's
// headers: the loading screen asks the advert and remote-configuration services whether it may
// end, and the rating prompt asks the screen layer for its screen. One per engine; each side
// installs its part when it starts, and a part left empty answers as a machine without that
// side would.
#include <functional>

#include "engine/core/system.h"

namespace engine {
class AudioClip;
}

namespace KeltoExtension {

class ScreenHooks : public engine::System {
 public:
  // The current engine's.
  static ScreenHooks& Current();

  // Installed by the advert manager.
  std::function<float()> maxTimeLoadAOAInStart;  // empty: 10
  std::function<bool()> isAOAShowed;             // empty: true
  std::function<void()> showBanner;              // empty: nothing
  // Installed by the remote configuration manager.
  std::function<bool()> isRemoteFetched;  // empty: true
  // Installed by the screen manager: opens the rating screen; `onClose` runs when it closes.
  std::function<void(std::function<void()> onClose)> openRatingScreen;
  // Installed by the audio manager: an effect sound, and the buttons' click.
  std::function<void(const engine::AudioClip*)> playEffect;  // empty: silence
  std::function<void()> playButtonClick;                     // empty: silence

  float MaxTimeLoadAOAInStart() const {
    return maxTimeLoadAOAInStart ? maxTimeLoadAOAInStart() : 10.f;
  }
  bool IsAOAShowed() const { return isAOAShowed ? isAOAShowed() : true; }
  bool IsRemoteFetched() const { return isRemoteFetched ? isRemoteFetched() : true; }
  void ShowBanner() const {
    if (showBanner) showBanner();
  }
  void PlayEffect(const engine::AudioClip* clip) const {
    if (playEffect) playEffect(clip);
  }
  void PlayButtonClick() const {
    if (playButtonClick) playButtonClick();
  }
};

}  // namespace KeltoExtension
