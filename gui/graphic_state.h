#pragma once
// The two ends every screen animation runs between.
namespace KeltoExtension::GUI {

enum class GraphicState { Visible = 0, Hidden = 1 };

}  // namespace KeltoExtension::GUI
