#pragma once
// Registers the player camera components with the content registry.
void RegisterPlayerCameraTypes();
