#pragma once
// Registers carried items, storages, interactables and counted resources with the content
// registry.
void RegisterItemTypes();
