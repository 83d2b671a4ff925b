/*
 * Loads deliberately broken fixtures and checks that each stops with one exact line of text. A
 * table pairs an action that must fail with its message, and ErrorTest runs once per entry,
 * comparing the whole of what(). Two further tests cover paths that would leave the content folder
 * and a second load of a file that has already failed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

// One broken fixture: how to load it and what the error must say. A new case needs an entry in
// kCases and its fixture file.
struct BadCase {
  // Becomes part of the GoogleTest test name, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* name;
  // Takes both objects because the cases enter by different doors: data and prefabs through
  // Content, scenes through the engine's scene manager.
  std::function<void(Engine&, Content&)> load;
  // Reads "file: pointer: problem", where the pointer is a JSON Pointer to the offending value.
  // Errors without a place in the document, such as a missing file or a syntax error, have no
  // pointer. The text is matched in full, so rewording an error means changing it here too.
  std::string message;  // after "<fixtures>/"
};

// Spells out long pointers: 256 times "/0" is the path to the first element of the first element,
// 256 arrays down, where the nesting limit is reported. A count of zero or less gives an empty
// string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// The pointers follow the file as written: "/children/0/prefab" is the prefab field of the first
// child. A slash inside a key is escaped as "~1", so "/overrides/Flag~1Lite" means the single key
// "Flag/Lite" and not two levels.
const BadCase kCases[] = {
    {"MissingFile", [](Engine&, Content& c) { c.Load<Item>("Datas/Nope"); },
     "Datas/Nope.json: file not found"},
    {"BadJson", [](Engine&, Content& c) { c.Load<Item>("Bad/Syntax"); },
     "Bad/Syntax.json: parse error at line 1, column 29: syntax error while parsing value - "
     "unexpected '}'; "
     "expected '[', '{', or a literal"},
    {"NumberOutOfRange", [](Engine&, Content& c) { c.Load<Item>("Bad/NumberOverflow"); },
     "Bad/NumberOverflow.json: /price: number out of range: 1e400"},
    {"BytesAfterTheValue", [](Engine&, Content& c) { c.Load<Item>("Bad/TrailingBytes"); },
     "Bad/TrailingBytes.json: parse error at line 5, column 1: syntax error while parsing value - "
     "unexpected '{'; expected end of input"},
    {"NestedTooDeep", [](Engine&, Content& c) { c.Load<Item>("Bad/TooDeep"); },
     "Bad/TooDeep.json: " + Repeat("/0", 256) + ": nested deeper than 256 levels"},
    {"AssetPathLeavesTheFolder", [](Engine&, Content& c) { c.Load<Shop>("Bad/AssetOutside"); },
     "Bad/AssetOutside.json: /items/1: \"../Datas/Sword\" leaves the content folder"},
    {"TemplatePathLeavesTheFolder",
     [](Engine&, Content& c) { c.Load<Shop>("Bad/TemplateOutside"); },
     "Bad/TemplateOutside.json: /prefab: \"Prefabs/../../Prefabs/Flag\" leaves the content folder"},
    {"PrefabPathLeavesTheFolder", [](Engine&, Content& c) { c.Instantiate("Bad/PrefabOutside"); },
     "Bad/PrefabOutside.json: /children/0/prefab: \"/etc/Flag\" leaves the content folder"},
    {"WrongKind", [](Engine&, Content& c) { c.Load<Item>("Bad/WrongKind"); },
     "Bad/WrongKind.json: /price: expected an integer, found a string"},
    {"UnknownField", [](Engine&, Content& c) { c.Load<Item>("Bad/UnknownField"); },
     "Bad/UnknownField.json: /prise: Item has no field \"prise\""},
    {"UnknownDataType", [](Engine&, Content& c) { c.Load<Item>("Bad/UnknownData"); },
     "Bad/UnknownData.json: /$type: unknown data type \"Weapon\""},
    {"LoadedAsTheWrongType", [](Engine&, Content& c) { c.Load<Skin>("Datas/Sword"); },
     "Datas/Sword.json: /$type: expected a Skin, found Item"},
    {"InlineRecordNotASubclass", [](Engine&, Content& c) { c.Load<Shop>("Bad/WrongSubtype"); },
     "Bad/WrongSubtype.json: /bestSkin/$type: expected a Skin, found Hat"},
    {"ObjectRefInData", [](Engine&, Content& c) { c.Load<Shop>("Bad/RefInData"); },
     "Bad/RefInData.json: /object: object references are only allowed in scenes and templates"},
    {"UnknownComponentType", [](Engine&, Content& c) { c.Instantiate("Bad/UnknownComponent"); },
     "Bad/UnknownComponent.json: /components/1/$type: unknown component type \"Rocket\""},
    {"UnknownEnumName", [](Engine&, Content& c) { c.Instantiate("Bad/UnknownEnum"); },
     "Bad/UnknownEnum.json: /components/0/mode: unknown Mode value \"Sprint\""},
    {"WrongKindDeepInAList", [](Engine&, Content& c) { c.Instantiate("Bad/NestedKind"); },
     "Bad/NestedKind.json: /components/0/ranges/1/max: expected a number, found a boolean"},
    {"IntegerOutOfRange", [](Engine&, Content& c) { c.Instantiate("Bad/OutOfRange"); },
     "Bad/OutOfRange.json: /components/0/small: expected an integer in [-128, 127], found 300"},
    {"UnknownLayerName", [](Engine&, Content& c) { c.Instantiate("Bad/UnknownLayer"); },
     "Bad/UnknownLayer.json: /children/1/layer: unknown layer \"Lava\""},
    {"PrefabContainsItself", [](Engine&, Content& c) { c.Instantiate("Bad/Loop"); },
     "Bad/Loop.json: /children/0/prefab: \"Bad/Loop\" contains an instance of itself"},
    {"UnresolvedRef", [](Engine& e, Content&) { e.scenes().LoadScene("Bad/BadRef"); },
     "Scenes/Bad/BadRef.json: /objects/1/components/0/target: no object with id 12 in this scene"},
    {"RefPathNotFound", [](Engine& e, Content&) { e.scenes().LoadScene("Bad/BadPath"); },
     "Scenes/Bad/BadPath.json: /objects/1/components/0/hand: object 2 has no descendant "
     "\"Arm/Hand\""},
    {"RefToAMissingComponent",
     [](Engine& e, Content&) { e.scenes().LoadScene("Bad/RefMissingComponent"); },
     "Scenes/Bad/RefMissingComponent.json: /objects/1/components/0/mover: \"Body\" has no Mover"},
    {"DuplicateId", [](Engine& e, Content&) { e.scenes().LoadScene("Bad/DuplicateId"); },
     "Scenes/Bad/DuplicateId.json: /objects/1/id: duplicate id 7"},
    {"OverrideOfAMissingComponent",
     [](Engine& e, Content&) { e.scenes().LoadScene("Bad/MissingComponent"); },
     "Scenes/Bad/MissingComponent.json: /objects/0/components/Kinds: \"CheckPoint\" has no Kinds"},
    {"OverrideOfAMissingPath",
     [](Engine& e, Content&) { e.scenes().LoadScene("Bad/MissingOverridePath"); },
     "Scenes/Bad/MissingOverridePath.json: /objects/0/overrides/Flag~1Lite: no object at "
     "\"Flag/Lite\" in "
     "Prefabs/CheckPoint"},
};

class ErrorTest : public ContentTest, public testing::WithParamInterface<BadCase> {};

// The fixture supplies `engine` and `content`, and the case picks the one it needs. An exception
// of another type is not caught here and fails the test through GoogleTest itself.
TEST_P(ErrorTest, StopsWithOneLineNamingFilePointerAndExpectation) {
  const BadCase& c = GetParam();
  try {
    c.load(engine, content);
    // FAIL records the failure and returns from the test; it does not throw a ContentError, so the
    // handler below cannot mistake it for the expected error.
    FAIL() << "loaded without an error";
  } catch (const ContentError& e) {
    // Compares the complete text with the fixture root in front, so a missing pointer, a changed
    // path or an extra line is a failure too.
    EXPECT_EQ(std::string(e.what()), std::string(CONTENT_FIXTURES) + "/" + c.message);
  }
}

// Every way into the file system refuses a path out of the content folder, not only the readers.
TEST_F(ContentTest, NoPathLeavesTheContentFolder) {
  // Paths that climb out part of the way ("a/../../x"), absolute ones, and those that end on the
  // root itself ("a/..") are refused alike. The last stays inside the folder by plain arithmetic,
  // but it is still not accepted.
  for (const char* path : {"../x", "a/../../x", "/etc/passwd", "a/..", ".."}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Content::InsideRoot(path));
    // FileOf and LoadAsset are separate ways in, so both are tried with each path; a check in only
    // one of them would leave the other open to it.
    EXPECT_THROW(content.FileOf(path), ContentError);
    EXPECT_THROW(content.LoadAsset(path), ContentError);
  }
  // Only a whole ".." segment counts. Dots within a name, as in "a..b" or "..a", and a leading dot
  // as in ".hidden" are ordinary names, so a plain search for ".." in the text would refuse too
  // much.
  for (const char* path : {"Datas/Sword", "a..b/c", "..a/b", "Datas/.hidden"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Content::InsideRoot(path));
  }
}

INSTANTIATE_TEST_SUITE_P(Malformed, ErrorTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BadCase>& p) {
                           // Names each instance after its case, so a failure shows as, say,
                           // "WrongKind" and a filter can pick it. The default would be the index
                           // in the table, which shifts when entries are added.
                           return std::string(p.param.name);
                         });

// The first failure must not leave a half-read Item behind for the second load to return as if it
// were good.
TEST_F(ContentTest, AFailedDataLoadFailsAgainTheSameWay) {
  EXPECT_THROW(content.Load<Item>("Bad/WrongKind"), ContentError);
  try {
    content.Load<Item>("Bad/WrongKind");
    FAIL();
  } catch (const ContentError& e) {
    // Checks the pointer on its own: the repeated error still says where in the file the fault
    // lies, not just that the load failed before.
    EXPECT_EQ(e.pointer(), "/price");
  }
}

}  // namespace
}  // namespace engine::test
