/*
 * Splits the offer into an abstract base that owns the ring, the buttons and the decline path, and
 * two small subclasses that say what an accepted advert gives.
 */
#pragma once
// The offers after a death or when stuck: a count-down ring, an advert to accept, a decline
// that leads to the death screen.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gui/base_pause_gui.h"

class SaveGameGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<engine::ui::Button> acceptButton, noThanksButton;
  engine::Ref<engine::ui::Image> progressImage;
  // Length of the count-down in real seconds; the content can override it.
  float timeWait = 5;
  engine::Tween progressTween;

  static void Reflect(engine::Reflector<SaveGameGUIZ>& r);
  void SetUp() override;
  void Open() override;
  // Stops the count-down so that it does not outlive the screen.
  void OnDestroy() override { progressTween.Kill(); }

  virtual std::string AdsPlacement() const = 0;
  // Called after a successful advert; a decline never reaches it.
  virtual void Accept() = 0;
  void OnClickReviveButton();
  void OnClickNoThanksButton();
  void Deny();
};

class ReviveGUIZ : public SaveGameGUIZ {
 public:
  static void Reflect(engine::Reflector<ReviveGUIZ>& r) { r.Base<SaveGameGUIZ>(); }
  std::string AdsPlacement() const override;
  void Accept() override;
};

class SkipGUIZ : public SaveGameGUIZ {
 public:
  static void Reflect(engine::Reflector<SkipGUIZ>& r) { r.Base<SaveGameGUIZ>(); }
  std::string AdsPlacement() const override;
  void Accept() override;
};
