#pragma once
// A row that shows a record's name, description and avatar. T is any record with Name,
// Description and Avatar (the game's BaseData).
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/list/item_view.h"

namespace KeltoExtension::GUI {

template <class T>
class BaseDataView : public ItemView<T> {
 public:
  engine::Ref<engine::ui::Text> nameText, descriptionText;
  engine::Ref<engine::ui::Image> avatarImage;
  bool setNativeSizeAvatar = false;

  void SetData(T* data, int index) override {
    ItemView<T>::SetData(data, index);
    if (!data) return;
    if (auto* t = nameText.Get()) t->SetText(data->Name);
    if (auto* t = descriptionText.Get()) t->SetText(data->Description);
    if (auto* image = avatarImage.Get()) {
      image->SetSprite(data->Avatar);
      if (setNativeSizeAvatar) image->SetNativeSize();
    }
  }

  static void Reflect(engine::Reflector<BaseDataView>& r) {
    r.template Base<ItemView<T>>()
        .Field("nameText", &BaseDataView::nameText)
        .Field("descriptionText", &BaseDataView::descriptionText)
        .Field("avatarImage", &BaseDataView::avatarImage)
        .Field("setNativeSizeAvatar", &BaseDataView::setNativeSizeAvatar);
  }
};

}  // namespace KeltoExtension::GUI
