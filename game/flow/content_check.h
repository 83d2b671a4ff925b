#pragma once
// Checks the authored game content for what authors get wrong: every list loads, IDs are
// unique, every world has its scene, the scene's checkpoints follow the world's rooms, and
// every file of the content (data, templates, scenes, pictures, sounds, meshes) loads. Needs an
// engine of its own with the game's types registered: world scenes are loaded into it. The
// launch runs it too, so what it passes does not crash the game.
#include <string>
#include <vector>

struct ContentReport {
  std::vector<std::string> worlds;  // world <ID> "<Name>" rooms=<ID>,<ID>,...
  // uses <world ID> <kind>=<count>,... per world, then unused <kind> for each kind of level
  // object no world's rooms use: notes, never errors.
  std::vector<std::string> kinds;
  std::vector<std::string> errors;  // one clear line each
  bool ok() const { return errors.empty(); }
};

ContentReport CheckGameContent();
// Adds to `report` every registered screen without a template ("GUI/<class>") whose root is it.
void CheckScreenTemplates(ContentReport& report);
// The component types that are kinds of level object, sorted.
const std::vector<std::string>& LevelObjectKinds();
