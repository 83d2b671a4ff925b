#pragma once
// What the screens need from the services above them, installed by those services when they
// exist. Each hook left empty falls back to the value a machine without those services sees.
#include <functional>

namespace KeltoExtension::GUI {

struct ScreenServices {
  static inline std::function<float()> maxTimeLoadAOAInStart;  // empty: 10
  static inline std::function<bool()> isAOAShowed;             // empty: true
  static inline std::function<bool()> isRemoteFetched;         // empty: true
  static inline std::function<void()> showBanner;              // empty: nothing

  static float MaxTimeLoadAOAInStart() {
    return maxTimeLoadAOAInStart ? maxTimeLoadAOAInStart() : 10.f;
  }
  static bool IsAOAShowed() { return isAOAShowed ? isAOAShowed() : true; }
  static bool IsRemoteFetched() { return isRemoteFetched ? isRemoteFetched() : true; }
  static void ShowBanner() {
    if (showBanner) showBanner();
  }
};

}  // namespace KeltoExtension::GUI
