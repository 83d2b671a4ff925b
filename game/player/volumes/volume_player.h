#pragma once
// The player the volumes act on: the one the gameplay manager holds.
class PlayerZ;

PlayerZ* VolumePlayer();
