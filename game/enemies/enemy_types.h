#pragma once
// Registers the enemies' and creatures' components with the content registry.
void RegisterEnemyTypes();
