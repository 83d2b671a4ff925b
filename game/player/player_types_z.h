#pragma once
// Registers the player's controller, its movement asset, its trigger volumes and the items it
// carries with the content registry.
void RegisterPlayerTypes();
