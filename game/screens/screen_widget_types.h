#pragma once
// Registers the play screen's widgets and the currency buttons for content.
void RegisterScreenWidgetTypes();
