#include "game/bots/parkour_area.h"

#include <algorithm>

#include "game/bots/parkour_bot.h"

namespace NPBot {

void ParkourArea::Start() {
  // A bot may have connected before this first frame: its room stays on.
  if (!alwayActive && connectedBots.empty()) SetNavigation(false);
}

void ParkourArea::Connect(ParkourBot* bot) {
  if (!bot) return;
  const bool known = std::any_of(connectedBots.begin(), connectedBots.end(),
                                 [bot](const engine::Ref<ParkourBot>& b) { return b.Get() == bot; });
  if (!known) connectedBots.emplace_back(bot);
  SetNavigation(true);
}

void ParkourArea::Disconnect(ParkourBot* bot) {
  std::erase_if(connectedBots, [bot](const engine::Ref<ParkourBot>& b) {
    return !b || b.Get() == bot;
  });
  if (connectedBots.empty() && !alwayActive) SetNavigation(false);
}

void ParkourArea::SetNavigation(bool on) {
  if (navigationOn_ == on) return;
  navigationOn_ = on;
  // Each piece rebuilds only the tiles it touches.
  for (auto& l : links)
    if (l) l->SetEnabled(on);
  for (auto& o : obstacles)
    if (o) o->SetEnabled(on);
  for (auto& s : surfaces)
    if (s) s->SetEnabled(on);
}

}  // namespace NPBot
