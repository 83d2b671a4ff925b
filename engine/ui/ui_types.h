#pragma once
// Registers the canvas components, their enums and the Sprite asset with the content registry,
// and the ".png" importer that loads a picture as a sprite.
namespace engine::ui {

void RegisterUiTypes();

}  // namespace engine::ui
