#pragma once
// Registers the game's components and data assets with the content registry.
void RegisterGameTypes();
