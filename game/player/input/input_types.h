#pragma once
// Registers the touch controls' components with the content registry.
void RegisterPlayerInputTypes();
