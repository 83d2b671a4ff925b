// The content check on the shipped content and on small content broken one way at a time.
#include "game/flow/content_check.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ContentCheckTest = ContentTest;

// Pins the full report for the shipped worlds, so adding, removing or renaming a room there means
// changing this test as well. The line for world 1 starts with: world world_1 "World 1"
// rooms=w1_room1,w1_room2 and goes on to w1_room8, with no spaces after the commas.
TEST_F(ContentCheckTest, ShippedContentIsOkWithOneLinePerWorld) {
  const ContentReport report = CheckGameContent();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  std::vector<std::string> want;
  // The number of rooms in worlds 1, 2 and 3; the loop reads it with w - 1.
  const int rooms[] = {8, 8, 9};
  for (int w = 1; w <= 3; ++w) {
    std::string line = "world world_" + std::to_string(w) + " \"World " + std::to_string(w) + "\" rooms=";
    for (int r = 1; r <= rooms[w - 1]; ++r)
      line += (r > 1 ? ",w" : "w") + std::to_string(w) + "_room" + std::to_string(r);
    want.push_back(line);
  }
  EXPECT_EQ(report.worlds, want);
}

// Each world's line lists the kinds of level object in its rooms; a kind no room uses is a note,
// not a fault.
TEST_F(ContentCheckTest, KindsOfLevelObjectArePerWorldAndTheUnusedAreNotesOnly) {
  const ContentReport report = CheckGameContent();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  const std::vector<std::string>& kinds = LevelObjectKinds();
  // The binary searches below give meaningful answers only on a sorted list, so the order is
  // checked first.
  EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end()));
  for (const char* kind : {"CheckPointZ", "TrapZ", "DoorZ", "PoliceBotZ", "CoinZ", "UnderWaterTrigger"})
    EXPECT_TRUE(std::binary_search(kinds.begin(), kinds.end(), kind)) << kind;
  // Registered names that must stay out of the list, such as a screen, the player or a renderer:
  // being a component in a scene does not make something a kind of level object.
  for (const char* notKind : {"PlayGUIZ", "PlayerZ", "ParkourArea", "MeshRenderer", "ItemZ"})
    EXPECT_FALSE(std::binary_search(kinds.begin(), kinds.end(), notKind)) << notKind;

  // Collects the kinds from both sorts of line, used and unused, to compare them with the full
  // list at the end.
  std::set<std::string> used;
  size_t worlds = 0;
  for (const std::string& line : report.kinds) {
    if (line.starts_with("uses ")) {
      ++worlds;
      // The search starts at 5, past "uses ", so it finds the space after the world's ID. From
      // "uses world_1 CoinZ=3,DoorZ=1" this leaves "CoinZ=3,DoorZ=1".
      std::string list = line.substr(line.find(' ', 5) + 1);
      for (size_t at = 0; at < list.size();) {
        // The last entry has no comma after it; find then gives npos, which min turns into the
        // list's end, and the step to end + 1 finishes the loop.
        const size_t end = std::min(list.find(',', at), list.size());
        used.insert(list.substr(at, list.find('=', at) - at));
        at = end + 1;
      }
    } else {
      ASSERT_TRUE(line.starts_with("unused ")) << line;
      // 7 is the length of "unused ". Checking before inserting catches a kind that some world
      // uses as well as one listed as unused twice; this works because the lines of the worlds
      // come first.
      EXPECT_FALSE(used.contains(line.substr(7))) << line;
      used.insert(line.substr(7));
    }
  }
  EXPECT_EQ(worlds, report.worlds.size());
  // Equality fails both for a kind that no line mentions and for a mentioned kind that is not in
  // the list.
  EXPECT_EQ(used, std::set<std::string>(kinds.begin(), kinds.end())) << "every kind, once";
  EXPECT_THAT(report.kinds, Contains(HasSubstr("CheckPointZ=8")));
  EXPECT_THAT(report.kinds.front(), AllOf(HasSubstr("uses world_1 "), HasSubstr("MapButtonZ=1"),
                                          HasSubstr("WorldGateZ=1"), HasSubstr("DoorZ=1")));
}

TEST_F(ContentCheckTest, EveryScreenOfTheShippedContentOpensFromItsTemplate) {
  ContentReport report;
  CheckScreenTemplates(report);
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
}

// The small content the broken cases start from passes as it is.
class FixtureContentTest : public ContentTest {
 protected:
  // Passes the fixture's folder on as the content root in place of the shipped content; nothing
  // else about the set-up changes.
  FixtureContentTest() : ContentTest(std::string(FLOW_FIXTURES) + "/content") {}
};

// The fixture has no screens: each one the game registers is named, once, after what was there.
TEST_F(FixtureContentTest, AScreenWithoutItsTemplateIsAnError) {
  // Starts with an error already in the report, to show that the check appends and does not clear
  // what it was given.
  ContentReport report{.worlds = {}, .kinds = {}, .errors = {"earlier"}};
  CheckScreenTemplates(report);
  // The second run finds the same screens missing and must add nothing; the comparison of the
  // set's size with the list's below fails on a repeated line.
  CheckScreenTemplates(report);
  ASSERT_GT(report.errors.size(), 2u);
  EXPECT_EQ(report.errors.front(), "earlier");
  EXPECT_THAT(
      report.errors,
      ::testing::Contains("screen CheckPointCGUIZ has no template GUI/CheckPointCGUIZ.json"));
  EXPECT_EQ(std::set<std::string>(report.errors.begin(), report.errors.end()).size(),
            report.errors.size());
}

TEST_F(FixtureContentTest, IntactFixtureIsOk) {
  const ContentReport report = CheckGameContent();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
  EXPECT_THAT(report.worlds,
              ElementsAre("world hills \"Hills\" rooms=h1,h2", "world caves \"Caves\" rooms=c1"));
}

// A file of the fixture replaced, or removed when there is no text.
struct Edit {
  std::string path;
  // No value removes the file, which is not the same as an empty text: that would write an empty
  // file.
  std::optional<std::string> text;
};
// One broken copy of the fixture. `error` must be part of each reported line and `lines` is their
// exact number, so a fault that sets off further, unrelated messages fails the case.
struct BrokenCase {
  std::string name;
  std::vector<Edit> edits;
  std::string error;  // every reported line says this
  size_t lines;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenContentTest : public ContentTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  // Each case works on a copy of its own, so the fixture itself stays untouched. The case name and
  // process ID in the folder's name keep tests running side by side apart, and a folder left by an
  // earlier process with the same ID is cleared before copying. The content root is moved to the
  // copy last.
  BrokenContentTest() {
    root = fs::temp_directory_path() /
           ("flow_content_" + GetParam().name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(fs::path(FLOW_FIXTURES) / "content", root, fs::copy_options::recursive);
    content.SetRoot(root.string());
  }
  ~BrokenContentTest() override { fs::remove_all(root); }

  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the content check reads it. No folders are created: a path must lie in one the fixture
  // already has.
  void Apply(const std::vector<Edit>& edits) const {
    for (const Edit& e : edits) {
      if (e.text)
        std::ofstream(root / e.path) << *e.text;
      else
        fs::remove(root / e.path);
    }
  }
  fs::path root;
};

// The scene with its three variable places: %A% and %B% are the rooms of the first and second
// checkpoint and %GATE% is the gate's world. Refs 11 and 12 tie the room list to the checkpoints,
// 21 and 22 each checkpoint to its start point.
const char* const kHillsScene = R"({ "objects": [
  { "name": "Rooms", "components": [ { "$type": "CheckPointManagerZ",
      "rooms": [ { "ref": 11 }, { "ref": 12 } ] } ] },
  { "id": 11, "name": "CheckPoint A", "components": [ { "$type": "CheckPointZ",
      "Data": "Datas/Rooms/%A%", "StartPoint": { "ref": 21 } } ],
    "children": [ { "id": 21, "name": "StartPoint" } ] },
  { "id": 12, "name": "CheckPoint B", "components": [ { "$type": "CheckPointZ",
      "Data": "Datas/Rooms/%B%", "StartPoint": { "ref": 22 } } ],
    "children": [ { "id": 22, "name": "StartPoint" } ] },
  { "name": "Gate", "components": [ { "$type": "WorldGateZ", "worldData": "Datas/Worlds/%GATE%" } ] }
] })";

// Fills in the template. Each placeholder occurs once there, so replacing the first match is
// enough. HillsScene("h1", "h2", "caves") would give rooms in order and a gate to a listed world.
std::string HillsScene(const std::string& a, const std::string& b, const std::string& gate) {
  std::string s = kHillsScene;
  for (auto [key, value] : {std::pair{"%A%", a}, {"%B%", b}, {"%GATE%", gate}})
    s.replace(s.find(key), std::string_view(key).size(), value);
  return s;
}

TEST_P(BrokenContentTest, EachFaultIsOneClearError) {
  Apply(GetParam().edits);
  const ContentReport report = CheckGameContent();
  EXPECT_FALSE(report.ok());
  // The number is checked as well because Each also passes on an empty list.
  EXPECT_EQ(report.errors.size(), GetParam().lines) << ::testing::PrintToString(report.errors);
  EXPECT_THAT(report.errors, Each(HasSubstr(GetParam().error)));
}

// Each case changes as little as its fault needs. The duplicate needs two files, a second skin
// with the ID "plain" and a list that names it; swapping h1 and h2 puts both checkpoints out of
// place, hence two lines.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"DuplicateId",
                   {{"Datas/_List/Skins.json",
                     R"({"$type": "ListShopDataZ", "ID": "skins",
                         "Datas": ["Datas/Skins/plain", "Datas/Skins/copy"]})"},
                    {"Datas/Skins/copy.json",
                     R"({"$type": "SkinDataZ", "ID": "plain", "Manager": "Datas/_List/Skins"})"}},
                   "duplicate skin ID \"plain\"",
                   1},
        BrokenCase{"WorldWithoutScene",
                   {{"Scenes/Caves.json", std::nullopt}},
                   "world \"caves\": no scene Scenes/Caves.json",
                   1},
        BrokenCase{"CheckpointsOutOfRoomOrder",
                   {{"Scenes/Hills.json", HillsScene("h2", "h1", "caves")}},
                   "where the world's room order has",
                   2},
        BrokenCase{"GateToUnknownWorld",
                   {{"Scenes/Hills.json", HillsScene("h1", "h2", "lost")}},
                   "leads to \"lost\", not in the world list",
                   1},
        BrokenCase{"MaterialWithoutItsPicture",
                   {{"Datas/Moss.json",
                     R"({"$type": "Material", "mainTexture": "Textures/Moss.png"})"}},
                   "Datas/Moss.json: mainTexture: no picture Textures/Moss.png",
                   1}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace flow_test
