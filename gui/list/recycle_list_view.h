#pragma once
// A list view inside a vertical scroll view that keeps views only for the rows in sight: the
// content is as tall as every row, and scrolling hands the views that left the window to the
// rows that entered it, so a list of any length costs a screenful of views.
//
// The content's top edge is the list's top (anchors and pivot at the top); rows are laid out
// from it, `itemHeight` tall and `spacing` apart.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "gui/list/list_item_view.h"

namespace KeltoExtension::GUI {

template <class I, class T>
class RecycleListView : public ListItemView<I, T> {
  using Base = ListItemView<I, T>;

 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  float itemHeight = 100;
  float spacing = 0;
  float padding = 0;  // above the first row and below the last

  void Display(const std::vector<T*>& datas) override {
    datas_ = datas;
    first_ = -1;
    if (auto* content = Content()) {
      const float total = 2 * padding + static_cast<float>(datas_.size()) * Stride() -
                          (datas_.empty() ? 0 : spacing);
      content->SetSizeDelta({content->sizeDelta().x, total});
      content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    }
    // Views for a window of rows; the rest of the records reach them as the list scrolls.
    const size_t window = std::min(datas_.size(), WindowSize());
    Base::Display(std::vector<T*>(datas_.begin(), datas_.begin() + static_cast<long>(window)));
    Refresh();
  }

  // The row shown at the top of the view.
  int FirstVisible() const { return std::max(first_, 0); }
  const std::vector<T*>& Datas() const { return datas_; }

  void LateUpdate() override { Refresh(); }

  static void Reflect(engine::Reflector<RecycleListView>& r) {
    r.template Base<Base>()
        .Field("scrollRect", &RecycleListView::scrollRect)
        .Field("itemHeight", &RecycleListView::itemHeight)
        .Field("spacing", &RecycleListView::spacing)
        .Field("padding", &RecycleListView::padding);
  }

 protected:
  void OnItemDisplayed(I* item, int index) override { Place(*item, index); }

 private:
  float Stride() const { return itemHeight + spacing; }

  engine::ui::RectTransform* Content() const {
    engine::ui::ScrollRect* s = scrollRect.Get();
    return s ? s->content.Get() : nullptr;
  }

  size_t WindowSize() const {
    engine::ui::ScrollRect* s = scrollRect.Get();
    engine::ui::RectTransform* view = s ? s->viewRect() : nullptr;
    if (!view || Stride() <= 0) return datas_.size();
    // One more row than fits, for the one half out at each edge.
    return static_cast<size_t>(std::ceil(view->rect().height / Stride())) + 1;
  }

  void Place(I& item, int index) {
    if (auto* rt = item.template GetComponent<engine::ui::RectTransform>())
      rt->SetAnchoredPosition(
          {rt->anchoredPosition().x, -(padding + static_cast<float>(index) * Stride())});
  }

  // Rebinds the views when the top row changed; nothing happens while it stays.
  void Refresh() {
    auto& views = this->usingItems;
    if (views.empty() || Stride() <= 0) return;
    const engine::ui::RectTransform* content = Content();
    const float offset = content ? std::max(0.f, content->anchoredPosition().y - padding) : 0;
    const int maxFirst = std::max(0, static_cast<int>(datas_.size() - views.size()));
    const int first = std::clamp(static_cast<int>(offset / Stride()), 0, maxFirst);
    if (first == first_) return;
    first_ = first;
    for (size_t k = 0; k < views.size(); ++k) {
      I* item = views[k].Get();
      const int index = first + static_cast<int>(k);
      if (!item || index >= static_cast<int>(datas_.size())) continue;
      if (item->Index != index) item->SetData(datas_[static_cast<size_t>(index)], index);
      Place(*item, index);
    }
  }

  std::vector<T*> datas_;
  int first_ = -1;
};

}  // namespace KeltoExtension::GUI
