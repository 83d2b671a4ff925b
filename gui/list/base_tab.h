/*
 * Passes a click from the Button on the same object through OnClick to the subscribers of
 * OnSelect. The tab does not select itself on a click: a listener decides and calls SetSelect,
 * which stores the flag and swaps the background. Data is held for the listener and is not read
 * here.
 */
#pragma once
// A tab button of a tab group: shows whether it is selected and asks to be selected when
// clicked. T is the record the tab stands for.
#include <algorithm>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace KeltoExtension::GUI {

template <class T>
class BaseTab : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Image> bgImage;
  const engine::ui::Sprite* selectedSprite = nullptr;
  const engine::ui::Sprite* unselectedSprite = nullptr;
  bool setBGNativeSize = false;
  bool isSelected = false;
  // Borrowed: nothing here frees it, so the record must outlive the tab's use of it.
  T* Data = nullptr;
  engine::Event<BaseTab*> OnSelect;

  void Start() override {
    if (auto* button = GetComponent<engine::ui::Button>())
      Listen(button->onClick, [this] { OnClick(); });
  }

  virtual void OnClick() {
    // A click on the selected tab is dropped, so listeners do not show the same record again.
    if (!isSelected) OnSelect(this);
  }
  virtual void SetData(T* data) { Data = data; }

  void SetSelect(bool select) {
    isSelected = select;
    engine::ui::Image* bg = bgImage.Get();
    // The flag is already stored, so a tab without a background still knows its state.
    if (!bg) return;
    bg->SetSprite(select ? selectedSprite : unselectedSprite);
    if (setBGNativeSize) bg->SetNativeSize();
  }
  // "Top_Ten" reads as two lines.
  void SetTitle(std::string title) {
    std::replace(title.begin(), title.end(), '_', '\n');
    if (auto* t = titleText.Get()) t->SetText(std::move(title));
  }

  static void Reflect(engine::Reflector<BaseTab>& r) {
    r.Field("titleText", &BaseTab::titleText)
        .Field("bgImage", &BaseTab::bgImage)
        .Field("selectedSprite", &BaseTab::selectedSprite)
        .Field("unselectedSprite", &BaseTab::unselectedSprite)
        .Field("setBGNativeSize", &BaseTab::setBGNativeSize)
        .Field("isSelected", &BaseTab::isSelected);
  }
};

}  // namespace KeltoExtension::GUI
