#pragma once
// Registers the boosters, the booster pickups and coins for content.
void RegisterBoosterTypes();
