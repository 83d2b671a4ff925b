/*
 * Finds a graphic's rect and canvas afresh on each call, and names the fields Graphic and Text
 * expose to a Reflector.
 */
#include "engine/ui/graphic.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::Reflect(Reflector<Graphic>& r) {
  // tint_ and rendererAlpha_ are left out: they hold run-time state set by selectables and
  // toggles.
  r.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget);
}

void Text::Reflect(Reflector<Text>& r) {
  // The list below has only Text's own fields; color and raycastTarget depend on this call.
  r.Base<Graphic>();
  r.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("wrap", &Text::wrap);
}

}  // namespace engine::ui
