#pragma once
// Registers the kit's buttons, followers and flying icons for content.
namespace KeltoExtension::GUI {
void RegisterWidgetTypes();
}
