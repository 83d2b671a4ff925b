#include "game/player/volumes/deadly_stream_z.h"

#include "game/player/player_z.h"

void DeadlyStreamZ::OnPlayerLanded(PlayerZ& player) { player.Die(false, false); }

// A shielded player walks on it like ground.
bool DeadlyStreamZ::IsSkipPlayerLanded(PlayerZ& player) { return !player.IsInvincible; }
