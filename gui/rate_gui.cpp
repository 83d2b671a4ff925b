/*
 * Paints the stars up to the tapped one and closes the prompt after a short real-time delay,
 * opening the store page just before when the choice is high enough. SetUp wires the taps, Open
 * re-arms the prompt, and the rated flag lets one star choice through per opening.
 */
#include "gui/rate_gui.h"

#include "engine/content/reflector.h"
#include "kit/game_extensions.h"

namespace KeltoExtension::GUI {

void RateGUI::SetUp() {
  BasePopupGUI::SetUp();
  for (size_t i = 0; i < stars.size(); ++i) {
    RateStar* s = stars[i].Get();
    if (!s) continue;
    // An empty slot still uses up its number: with the second slot empty, the third is star 3.
    s->SetStar(static_cast<int>(i) + 1);
    s->SetSprite(deactiveSprite);
    Listen(s->OnSelect, [this](int star) { OnSelect(star); });
  }
  if (closeButton) Listen(closeButton->onClick, [this] { OnClickClose(); });
}

void RateGUI::Open() {
  BasePopupGUI::Open();
  rated = false;
}

void RateGUI::OnSelect(int star) {
  if (rated) return;  // the prompt is already on its way out
  rated = true;
  for (auto& s : stars)
    if (s) s->SetSprite(s->star <= star ? activeSprite : deactiveSprite);
  StartTask(CloseAfterRate(star));
  OnRate.Invoke(star);
}

engine::Task RateGUI::CloseAfterRate(int star) {
  co_await engine::WaitRealtime(timeDelayClose);
  // With minStar 4, a choice of 4 opens the store and a 3 only closes.
  if (star >= minStar) GameExtensions::OpenGoogleStore();
  Close();
}

void RateGUI::OnClickClose() {
  Close();
  OnRate.Invoke(0);
}

void RateGUI::Reflect(engine::Reflector<RateGUI>& r) {
  r.Base<BasePopupGUI>();
  r.Field("timeDelayClose", &RateGUI::timeDelayClose)
      .Field("minStar", &RateGUI::minStar)
      .Field("activeSprite", &RateGUI::activeSprite)
      .Field("deactiveSprite", &RateGUI::deactiveSprite)
      .Field("stars", &RateGUI::stars)
      .Field("closeButton", &RateGUI::closeButton);
}

}  // namespace KeltoExtension::GUI
