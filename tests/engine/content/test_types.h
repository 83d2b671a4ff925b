/*
 * Each type here lists the fields a file may set in a static Reflect, which pairs a JSON name with
 * a member pointer; derived types pull in their parent's list with Base. Members left out of
 * Reflect are written by code only, which is how the tests observe callbacks such as Awake and
 * OnLoaded. ContentTest ties it together: it owns an engine, registers the types and points the
 * engine's Content at the fixtures. The lookup helpers then fetch the built objects for the
 * assertions.
 */
#pragma once
// Small components and data records the content tests build from the fixtures.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace engine::test {

// The enumerators count from 0, so Run is 1 and Climb is 2. Files name a mode by word or by
// number, so inserting one before the end shifts the numbers after it.
enum class Mode { Walk, Run, Climb };

// A plain record with no base class, read by value inside Kinds. The initialisers matter: a key
// absent from the file leaves them in place.
struct Range {
  float min = 0, max = 1;
  static void Reflect(Reflector<Range>& r) {
    r.Field("min", &Range::min).Field("max", &Range::max);
  }
};

struct Item : DataAsset {
  std::string id;
  int price = 0;
  // Not listed in Reflect, so no file can set it; it counts the calls to OnLoaded.
  int loads = 0;
  void OnLoaded() override { ++loads; }
  static void Reflect(Reflector<Item>& r) { r.Field("id", &Item::id).Field("price", &Item::price); }
};

struct Skin : Item {
  Color tint;
  static void Reflect(Reflector<Skin>& r) { r.Base<Item>().Field("tint", &Skin::tint); }
};

struct Hat : Item {
  float height = 0;
  static void Reflect(Reflector<Hat>& r) { r.Base<Item>().Field("height", &Hat::height); }
};

// Holds data by pointer, with bestSkin narrower than the other two: it takes a Skin, not just an
// Item.
struct Shop : DataAsset {
  std::vector<Item*> items;
  Item* featured = nullptr;
  Skin* bestSkin = nullptr;
  TemplateRef prefab;
  Ref<GameObject> object;  // not allowed in data: the file must not set it
  static void Reflect(Reflector<Shop>& r) {
    r.Field("items", &Shop::items)
        .Field("featured", &Shop::featured)
        .Field("bestSkin", &Shop::bestSkin);
    r.Field("prefab", &Shop::prefab).Field("object", &Shop::object);
  }
};

// Exists so that Kinds has an inherited field to read.
struct KindsBase : Component {
  int baseValue = 0;
  static void Reflect(Reflector<KindsBase>& r) { r.Field("baseValue", &KindsBase::baseValue); }
};

// Nearly every initial value differs from the one fields_test.cpp expects, so a field that was
// never read shows up as a failure. A new kind of field needs the member, its line in Reflect, an
// entry in the fixture and an expectation in the test.
struct Kinds : KindsBase {
  bool flag = false;
  int8_t small = 0;
  uint16_t count = 0;
  int64_t big = 0;
  float speed = 0;
  double precise = 0;
  std::string label;
  Mode mode = Mode::Walk;
  Mode modeByNumber = Mode::Walk;
  Vector2 v2{0};
  Vector3 v3{0};
  Vector4 v4{0};
  // The identity rotation: this constructor takes w first, while a file gives four numbers as x,
  // y, z, w.
  Quaternion euler{1, 0, 0, 0};
  Quaternion quat{1, 0, 0, 0};
  Color rgb, rgba, hex, hexAlpha;
  std::vector<int> ints;
  std::vector<std::vector<std::string>> nested;
  std::vector<bool> bools;
  Range range;
  std::vector<Range> ranges;
  RawJson raw;
  Item* item = nullptr;
  // Declared as Item but expected to hold a Hat, so the loader must build the type the data names
  // and not the type of the pointer.
  Item* inlineItem = nullptr;
  TemplateRef prefab;
  Ref<GameObject> self;
  // The fixture leaves this one out. It is not zero, so a kept default can be told from a field
  // that was cleared.
  float untouched = 7.5f;

  static void Reflect(Reflector<Kinds>& r) {
    r.Base<KindsBase>();
    r.Field("flag", &Kinds::flag).Field("small", &Kinds::small).Field("count", &Kinds::count);
    r.Field("big", &Kinds::big).Field("speed", &Kinds::speed).Field("precise", &Kinds::precise);
    r.Field("label", &Kinds::label)
        .Field("mode", &Kinds::mode)
        .Field("modeByNumber", &Kinds::modeByNumber);
    r.Field("v2", &Kinds::v2).Field("v3", &Kinds::v3).Field("v4", &Kinds::v4);
    r.Field("euler", &Kinds::euler).Field("quat", &Kinds::quat);
    r.Field("rgb", &Kinds::rgb)
        .Field("rgba", &Kinds::rgba)
        .Field("hex", &Kinds::hex)
        .Field("hexAlpha", &Kinds::hexAlpha);
    r.Field("ints", &Kinds::ints).Field("nested", &Kinds::nested).Field("bools", &Kinds::bools);
    r.Field("range", &Kinds::range).Field("ranges", &Kinds::ranges).Field("raw", &Kinds::raw);
    r.Field("item", &Kinds::item)
        .Field("inlineItem", &Kinds::inlineItem)
        .Field("prefab", &Kinds::prefab);
    r.Field("self", &Kinds::self).Field("untouched", &Kinds::untouched);
  }
};

// Tests of copies without an override rely on the default speed of 1.
struct Mover : Component {
  float speed = 1;
  static void Reflect(Reflector<Mover>& r) { r.Field("speed", &Mover::speed); }
};

struct Lamp : Component {
  float intensity = 1;
  Ref<GameObject> owner;
  static void Reflect(Reflector<Lamp>& r) {
    r.Field("intensity", &Lamp::intensity).Field("owner", &Lamp::owner);
  }
};

// Holds one ref to an object and one to a component, so both forms can be checked within a prefab.
struct CheckPoint : Component {
  int roomIndex = 0;
  Ref<GameObject> flag;
  Ref<Lamp> lamp;
  static void Reflect(Reflector<CheckPoint>& r) {
    r.Field("roomIndex", &CheckPoint::roomIndex)
        .Field("flag", &CheckPoint::flag)
        .Field("lamp", &CheckPoint::lamp);
  }
};

// Records in Awake what its references pointed at, to show they were resolved by then.
struct Linker : Component {
  Ref<GameObject> target;
  Ref<Transform> hand;
  Ref<Mover> mover;
  std::vector<Ref<GameObject>> list;
  std::string sawTarget, sawHand;
  // A value no fixture speed uses, so an unresolved mover stands out from the default of 1.
  float sawSpeed = -1;
  // Null refs are turned into an empty name or -1, so a failure to resolve shows as a failed
  // comparison and not as a crash while the scene loads.
  void Awake() override {
    GameObject* t = target.Get();
    Transform* h = hand.Get();
    Mover* m = mover.Get();
    sawTarget = t ? t->name() : "";
    sawHand = h ? h->gameObject().name() : "";
    sawSpeed = m ? m->speed : -1;
  }
  static void Reflect(Reflector<Linker>& r) {
    r.Field("target", &Linker::target).Field("hand", &Linker::hand).Field("mover", &Linker::mover);
    r.Field("list", &Linker::list);
  }
};

// Marks its own object during Awake, so putting one in a scene file is enough and the test needs
// no call of its own.
struct Keeper : Component {
  void Awake() override { GameObject::DontDestroyOnLoad(&gameObject()); }
};

// Called by the constructor of every ContentTest, so it must bear being repeated within one
// process.
void RegisterTestTypes();

// Lookups that fail the test (by throwing) instead of handing back null.
GameObject& Named(const char* name);
// The path is relative to root, with names parted by slashes, as in "Flag/Light".
GameObject& ChildOf(GameObject& root, const char* path);
// Throws because the ASSERT macros return void and cannot be used in a function that returns a
// reference. GoogleTest reports the exception as a failure of the running test.
template <class T>
T& ComponentOf(GameObject& object) {
  T* t = object.GetComponent<T>();
  if (!t) throw std::runtime_error("\"" + object.name() + "\" has no such component");
  return *t;
}

// An engine with its content rooted at the fixtures.
class ContentTest : public testing::Test {
 protected:
  ContentTest() {
    RegisterTestTypes();
    content.SetRoot(CONTENT_FIXTURES);
  }
  // Takes a content path without its extension: "Prefabs/Flag" becomes Prefabs/Flag.json under the
  // fixture directory, whatever root is set on content.
  static std::string File(const std::string& path) {
    return std::string(CONTENT_FIXTURES) + "/" + path + ".json";
  }

  // Must stay declared before content, which is a reference obtained from it during member
  // initialisation.
  Engine engine;
  Content& content = engine.Get<Content>();
};

}  // namespace engine::test
