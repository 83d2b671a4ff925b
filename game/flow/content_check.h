#pragma once
// Checks the authored game content for what authors get wrong: every list loads, IDs are
// unique, every world has its scene, the scene's checkpoints follow the world's rooms, and
// references resolve. Needs a running engine with the game's types registered.
#include <string>
#include <vector>

struct ContentReport {
  std::vector<std::string> worlds;  // world <ID> "<Name>" rooms=<ID>,<ID>,...
  std::vector<std::string> errors;  // one clear line each
  bool ok() const { return errors.empty(); }
};

ContentReport CheckGameContent();
