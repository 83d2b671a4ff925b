/*
 * Steps through a conversation with conversationIndex, where -1 means none is running. NextSpeech
 * starts a tween that counts typed_ up to the line's length, and each update shows that many
 * characters; FinishLine ends the typing and stamps the time. From there Update or a tap calls
 * NextSpeech again, until the index passes the last line and FinishConversation resets the state.
 */
#include "gui/speech.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void Speech::Reflect(engine::Reflector<Speech>& r) {
  r.Field("mainButton", &Speech::mainButton)
      .Field("speechText", &Speech::speechText)
      .Field("timeDoText", &Speech::timeDoText)
      .Field("maxTimeWait", &Speech::maxTimeWait)
      .Field("conversationContents", &Speech::conversationContents);
}

void Speech::Start() {
  if (auto* b = mainButton.Get()) Listen(b->onClick, [this] { OnClick(); });
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
  conversationContents = std::move(contents);
  onFinishConversation = std::move(finish);
  conversationIndex = -1;
  gameObject().SetActive(true);
  NextSpeech();
}

void Speech::NextSpeech() {
  ++conversationIndex;
  if (conversationIndex >= static_cast<int>(conversationContents.size())) {
    FinishConversation();
    return;
  }
  line_ = conversationContents[static_cast<size_t>(conversationIndex)];
  // An underscore in the content marks a line break.
  std::replace(line_.begin(), line_.end(), '_', '\n');
  isTexting = true;
  textingTween.Kill();
  engine::ui::Text* label = speechText.Get();
  if (label) label->SetText("");
  typed_ = 0;
  const float chars = static_cast<float>(line_.size());
  textingTween = engine::TweenSystem::Current()
                     .To<float>(&typed_, chars, timeDoText * chars)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnUpdate([this] {
                       // typed_ is cut to whole characters: at 0.05 a character, a 20-character
                       // line takes 1 second, and 7.6 shows 7. The label is set only when that
                       // count changes.
                       const auto n = std::min(line_.size(), static_cast<size_t>(typed_));
                       if (auto* t = speechText.Get(); t && t->text().size() != n)
                         t->SetText(line_.substr(0, n));
                     })
                     .OnComplete([this] { FinishLine(); });
}

void Speech::FinishLine() {
  if (auto* t = speechText.Get()) t->SetText(line_);
  isTexting = false;
  timeFinish = engine::Time::time();
}

void Speech::Update() {
  if (conversationIndex < 0 || isTexting) return;
  if (engine::Time::time() - timeFinish > maxTimeWait) NextSpeech();
}

void Speech::OnClick() {
  if (isTexting) {
    // The tween is stopped before the whole line is shown, or its next update would cut the text
    // short again.
    textingTween.Kill();
    FinishLine();
  } else {
    NextSpeech();
  }
}

void Speech::FinishConversation() {
  textingTween.Kill();
  isTexting = false;
  conversationIndex = -1;
  // Moved out and cleared before the call, so the field is already empty while the callback runs.
  auto finish = std::move(onFinishConversation);
  onFinishConversation = nullptr;
  if (finish) finish();
  gameObject().SetActive(false);
}

}  // namespace KeltoExtension::GUI
