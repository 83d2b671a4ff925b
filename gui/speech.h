#pragma once
// A speech bubble that types out a conversation line by line. A tap finishes the line being
// typed, or moves on to the next; a finished line also moves on by itself after a while.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace KeltoExtension::GUI {

class Speech : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> mainButton;
  engine::Ref<engine::ui::Text> speechText;
  float timeDoText = 0.05f;  // seconds per character
  float maxTimeWait = 1;     // before a finished line moves on
  std::vector<std::string> conversationContents;
  int conversationIndex = -1;
  std::function<void()> onFinishConversation;
  engine::Tween textingTween;
  bool isTexting = false;
  float timeFinish = 0;  // game time the last line was finished
  bool isTutoring = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override { textingTween.Kill(); }

  void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
  void NextSpeech();
  void OnClick();
  void FinishConversation();

  static void Reflect(engine::Reflector<Speech>& r);

 private:
  void FinishLine();
  std::string line_;
  float typed_ = 0;
};

}  // namespace KeltoExtension::GUI
