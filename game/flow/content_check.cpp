#include "game/flow/content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "engine/content/component_recorder.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/mesh/mesh.h"
#include "engine/render/material.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data_manager_z.h"
#include "game/boosters/booster_types_z.h"
#include "game/enemies/enemy_types.h"
#include "game/flow/world_gate_z.h"
#include "game/items/items_types.h"
#include "game/items/list_item_data_z.h"
#include "game/level/level_types.h"
#include "game/player/player_types_z.h"
#include "gui/base_gui_extension.h"

namespace {

class Checker {
 public:
  explicit Checker(ContentReport start = {}) : report(std::move(start)) {
    seen_.insert(report.errors.begin(), report.errors.end());
  }
  ContentReport report;

  template <class L>
  L* LoadList(const std::string& name) {
    L* list = nullptr;
    Try([&] {
      list = engine::Content::Get().Load<L>(std::string(DataManagerZ::kListRoot) + "/" + name);
    });
    return list;
  }

  // Every screen the game registers opens from its template, whose root is that screen.
  void CheckScreens() {
    engine::Content& content = engine::Content::Get();
    for (const std::string& name : KeltoExtension::GUI::BaseGUIExtension::AllImplements()) {
      const std::string path = "GUI/" + KeltoExtension::GUI::BaseGUIExtension::TemplateName(name);
      if (!std::filesystem::exists(content.FilePath(path))) {
        Error(fmt::format("screen {} has no template {}.json", name, path));
        continue;
      }
      Try([&] { content.CheckTemplate(path, engine::TypeRegistry::FindComponent(name)); });
    }
  }

  // Every file of the content by its kind, loaded or built as the game would: data assets,
  // templates and scenes, pictures, sounds and meshes. World scenes were loaded already.
  void CheckFiles() {
    namespace fs = std::filesystem;
    engine::Content& content = engine::Content::Get();
    std::error_code ec;
    std::set<std::string> files;  // sorted, so that the report reads the same every time
    for (fs::recursive_directory_iterator it(content.root(), ec), end; !ec && it != end;
         it.increment(ec))
      if (it->is_regular_file(ec))
        files.insert(fs::relative(it->path(), content.root(), ec).generic_string());
    if (ec)
      Error(fmt::format("{}: cannot list the content folder: {}", content.root(), ec.message()));
    for (const std::string& file : files) {
      const std::string_view top = std::string_view(file).substr(0, file.find('/'));
      const std::string ext = fs::path(file).extension().string();
      const std::string path = file.substr(0, file.size() - ext.size());
      if (ext == ".png" || ext == ".wav" || ext == ".ogg") {
        Try([&] { content.LoadAsset(file); });
      } else if (ext == ".obj") {
        Try([&] { engine::Engine::Current().Get<engine::MeshLibrary>().Load(file); });
      } else if (ext != ".json") {
        continue;  // notes and input scripts
      } else if (top == "Scenes") {
        const std::string name = path.substr(top.size() + 1);
        if (!loadedScenes_.contains(name)) Try([&] { content.CheckScene(name); });
      } else if (top == "Prefabs" || top == "GUI") {
        Try([&] { content.CheckTemplate(path); });
      } else if (path == kRemoteConfig) {
        Try([&] { content.Template(path); });  // plain values, read by the remote config
      } else {
        Try([&] {
          // A picture a material names but nobody made would only show as white in play.
          const auto* m = dynamic_cast<const engine::Material*>(content.LoadAsset(path));
          if (m && !m->mainTexture().empty() &&
              !fs::is_regular_file(content.FileOf(m->mainTexture()), ec))
            Error(fmt::format("{}: mainTexture: no picture {}", file, m->mainTexture()));
        });
      }
    }
  }

  template <class L>
  void CheckIds(const L& list, const std::string& what) {
    std::set<std::string> seen;
    for (size_t i = 0; i < list.Datas.size(); ++i) {
      const auto* record = list.Datas[i];
      if (!record) {
        Error(fmt::format("{}: {} #{} is null", list.path(), what, i));
        continue;
      }
      if (record->ID.empty()) Error(fmt::format("{}: {} #{} has no ID", list.path(), what, i));
      // Reported from the second appearance on: IDs a, b, a give one error, raised at #2. Two
      // empty IDs also count as duplicates of each other.
      if (!seen.insert(record->ID).second)
        Error(fmt::format("{}: duplicate {} ID \"{}\"", list.path(), what, record->ID));
    }
    if (list.Datas.empty()) Error(fmt::format("{}: no {} at all", list.path(), what));
  }

  void CheckShop(const ListShopDataZ& list, const std::string& what) {
    CheckIds(list, what);
    for (const ShopDataZ* record : list.Datas) {
      if (!record) continue;
      // A null Manager passes; only a pointer to a different list is an error.
      if (record->Manager && record->Manager != &list)
        Error(fmt::format("{}: {} \"{}\" names another list as its Manager", list.path(), what,
                          record->ID));
      // The cast lets records that aren't skins, such as hats, skip this test. It only asks
      // whether the template's file exists and doesn't load it.
      if (auto* skin = dynamic_cast<const SkinDataZ*>(record);
          skin && skin->ModelTemplate &&
          !std::filesystem::exists(engine::Content::Get().FilePath(skin->ModelTemplate.path)))
        Error(fmt::format("{}: skin \"{}\": no template {}", list.path(), skin->ID,
                          skin->ModelTemplate.path));
    }
  }

  void CheckWorlds(const ListWorldDataZ& worlds) {
    CheckIds(worlds, "world");
    // Room ID to the first world that lists it.
    std::map<std::string, std::string> roomWorld;
    for (const WorldDataZ* world : worlds.Datas) {
      if (!world) continue;
      CheckIds(*world, "room");
      for (const RoomDataZ* room : world->Datas) {
        if (!room) continue;
        // emplace leaves an existing entry alone. Room r in worlds 1 and 2 is stored under 1, then
        // reported when met under 2. A repeat inside one world is left to CheckIds.
        auto [it, fresh] = roomWorld.emplace(room->ID, world->ID);
        if (!fresh && it->second != world->ID)
          Error(fmt::format("room \"{}\" is in worlds \"{}\" and \"{}\"", room->ID, it->second,
                            world->ID));
      }
    }
    // A second pass, so the record checks of every world are done before any scene is loaded.
    for (const WorldDataZ* world : worlds.Datas)
      if (world) CheckScene(*world, worlds);
  }

  void CheckScene(const WorldDataZ& world, const ListWorldDataZ& worlds) {
    std::string rooms;
    for (const RoomDataZ* room : world.Datas)
      if (room) rooms += (rooms.empty() ? "" : ",") + room->ID;
    report.worlds.push_back(fmt::format("world {} \"{}\" rooms={}", world.ID, world.Name, rooms));

    const std::string scene = "Scenes/" + world.Name;
    if (!std::filesystem::exists(engine::Content::Get().FilePath(scene))) {
      Error(fmt::format("world \"{}\": no scene {}.json (the scene is named by the world's Name)",
                        world.ID, scene));
      return;
    }
    engine::Engine& engine = engine::Engine::Current();
    loadedScenes_.insert(world.Name);
    if (!Try([&] { engine.scenes().LoadScene(world.Name); })) return;
    std::vector<CheckPointManagerZ*> managers;
    engine.world().FindObjectsOfType(managers, true);
    if (managers.size() != 1) {
      Error(fmt::format("{}: {} checkpoint managers, expected one", scene, managers.size()));
      if (managers.empty()) return;
    }
    const CheckPointManagerZ& manager = *managers.front();
    if (manager.rooms.size() != world.Datas.size())
      Error(fmt::format("{}: {} checkpoints for the world's {} rooms", scene, manager.rooms.size(),
                        world.Datas.size()));
    for (size_t i = 0; i < manager.rooms.size(); ++i) {
      const CheckPointZ* cp = manager.rooms[i].Get();
      if (!cp) {
        Error(fmt::format("{}: checkpoint #{} does not resolve", scene, i));
        continue;
      }
      const std::string label = fmt::format("{}: checkpoint #{} ({})", scene, i, cp->name());
      if (!cp->Data) {
        Error(label + " has no room");
        continue;
      }
      if (!cp->StartPoint) Error(label + " has no start point");
      if (i < world.Datas.size() && world.Datas[i] && !cp->IsMine(*world.Datas[i]))
        Error(fmt::format("{} is room \"{}\" where the world's room order has \"{}\"", label,
                          cp->Data->ID, world.Datas[i]->ID));
    }
    CountKinds(world);
    std::vector<WorldGateZ*> gates;
    engine.world().FindObjectsOfType(gates, true);
    for (const WorldGateZ* gate : gates) {
      if (!gate->worldData)
        Error(fmt::format("{}: world gate {} leads nowhere", scene, gate->name()));
      else if (!worlds.Has(gate->worldData->ID))
        Error(fmt::format("{}: world gate {} leads to \"{}\", not in the world list", scene,
                          gate->name(), gate->worldData->ID));
    }
  }

  // The level objects of the loaded world scene, prefab instances' insides included.
  void CountKinds(const WorldDataZ& world) {
    const std::vector<std::string>& kinds = LevelObjectKinds();
    std::map<std::string, int> counts;
    std::vector<engine::Component*> components;
    engine::Engine::Current().world().FindObjectsOfType(components, true);
    for (const engine::Component* c : components) {
      const std::string name = engine::TypeNameOf(typeid(*c));
      if (std::binary_search(kinds.begin(), kinds.end(), name)) ++counts[name];
    }
    std::string line;
    for (const auto& [kind, n] : counts) {
      line += fmt::format("{}{}={}", line.empty() ? "" : ",", kind, n);
      used_.insert(kind);
    }
    report.kinds.push_back(fmt::format("uses {} {}", world.ID, line));
  }
  void ReportUnused() {
    for (const std::string& kind : LevelObjectKinds())
      if (!used_.contains(kind)) report.kinds.push_back("unused " + kind);
  }

  // A file that failed once fails again the same way: each line is reported once.
  void Error(std::string line) {
    if (seen_.insert(line).second) report.errors.push_back(std::move(line));
  }
  template <class F>
  bool Try(F&& f) {
    try {
      f();
      return true;
    } catch (const std::exception& e) {
      Error(e.what());
      return false;
    }
  }

 private:
  static constexpr std::string_view kRemoteConfig = "Datas/RemoteConfig";
  std::set<std::string> seen_;
  std::set<std::string> loadedScenes_;
  std::set<std::string> used_;
};

}  // namespace

ContentReport CheckGameContent() {
  Checker c;
  if (auto* skins = c.LoadList<ListShopDataZ>("Skins")) c.CheckShop(*skins, "skin");
  if (auto* hats = c.LoadList<ListShopDataZ>("Hats")) c.CheckShop(*hats, "hat");
  if (auto* items = c.LoadList<ListItemDataZ>("Items")) c.CheckIds(*items, "item");
  if (auto* worlds = c.LoadList<ListWorldDataZ>("Worlds")) {
    c.CheckWorlds(*worlds);
    c.ReportUnused();
  }
  c.CheckFiles();
  return c.report;
}

void CheckScreenTemplates(ContentReport& report) {
  Checker c(std::move(report));
  c.CheckScreens();
  report = std::move(c.report);
}

// A kind of level object is a component type that the level mechanisms, the items and
// interactables, the enemies and creatures, and the boosters and pickups register, with the
// player's trigger volumes that rooms place (water, ice, wind, deadly streams...) and the flow's
// checkpoints, gates and world buttons. The types are read from the registry as those
// registrations run again (which is harmless). Screens, services, the engine's own types and the
// bots' route markers are not kinds; nor is what the player carries or a manager owns, nor what
// other kinds spawn while playing, since no room places them, nor a base that rooms place only
// as its derived kinds.
const std::vector<std::string>& LevelObjectKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> names;
    {
      engine::ComponentRecorder record(names);
      RegisterLevelTypes();
      RegisterItemTypes();
      RegisterEnemyTypes();
      RegisterBoosterTypes();
      RegisterPlayerTypes();
    }
    // The flow's objects that rooms place, registered among the screens.
    names.insert(names.end(), {"CheckPointZ", "WorldGateZ", "EndGateZ", "MapButtonZ"});
    static const std::set<std::string_view> notKinds = {
        // The player and its managers.
        "PlayerZ", "PlayerTriggerManagerZ", "StorageManagerZ", "ItemHolderZ", "BackPackZ",
        "ItemAttachmentZ", "InventoryBar", "LimitedInventoryBar", "ItemIconZ",
        // The character's arms (data only) and its reach for interactables.
        "CarryAnimalZ", "InteractableTriggerZ",
        // Worn on the launcher item the player carries.
        "RocketLauncherZ",
        // Spawned while playing; the tween mover rides on every item.
        "ItemZ", "MovingCTransformZ", "BasicBulletZoo", "BananaMove", "TrapEffectZ",
        "RocketBulletZ", "RocketGooBulletZ",
        // The carriers' base: rooms place its lifts and ships.
        "TransporterZ"};
    std::erase_if(names, [](const std::string& n) { return notKinds.contains(n); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }();
  return kinds;
}
