#pragma once
// Registers the level mechanisms with the content registry.
void RegisterLevelTypes();
