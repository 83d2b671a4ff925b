/*
 * Collects key, mouse and touch events into state the game can query for a frame. Events set held
 * flags, one-frame down and up flags, and touch phases; BeginFrame then moves the smoothed axes
 * towards the held keys, and EndFrame clears whatever lasts a single frame. EndFrame therefore has
 * to come after the game has read the frame, and new events after EndFrame. Releases are recorded
 * only for what was held, so stray ones change nothing.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
// Indexed by Key's value, so the order must follow the enum. The assert below checks only the
// count, not the order.
constexpr std::string_view kNames[] = {"None",        "A",
                                       "B",           "C",
                                       "D",           "E",
                                       "F",           "G",
                                       "H",           "I",
                                       "J",           "K",
                                       "L",           "M",
                                       "N",           "O",
                                       "P",           "Q",
                                       "R",           "S",
                                       "T",           "U",
                                       "V",           "W",
                                       "X",           "Y",
                                       "Z",           "Alpha0",
                                       "Alpha1",      "Alpha2",
                                       "Alpha3",      "Alpha4",
                                       "Alpha5",      "Alpha6",
                                       "Alpha7",      "Alpha8",
                                       "Alpha9",      "Space",
                                       "Return",      "Escape",
                                       "Backspace",   "Tab",
                                       "LeftShift",   "RightShift",
                                       "LeftControl", "RightControl",
                                       "LeftAlt",     "RightAlt",
                                       "UpArrow",     "DownArrow",
                                       "LeftArrow",   "RightArrow",
                                       "F1",          "F2",
                                       "F3",          "F4",
                                       "F5",          "F6",
                                       "F7",          "F8",
                                       "F9",          "F10",
                                       "F11",         "F12",
                                       "Minus",       "Equals",
                                       "Comma",       "Period"};
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));

// Axis change per second: at 3, going from 0 to 1 takes a third of a second.
constexpr float kSensitivity = 3.0f;
constexpr float kGravity = 3.0f;
}  // namespace

// A lone digit means the number row, so "5" gives Alpha5, and a lone letter matches in either
// case. Longer names must match exactly. The search starts at 1 because None is already the
// fallback.
Key KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  std::string upper(name);
  if (upper.size() == 1)
    upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
  for (size_t i = 1; i < std::size(kNames); ++i)
    if (kNames[i] == upper) return static_cast<Key>(i);
  return Key::None;
}

std::string_view KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  return i < std::size(kNames) ? kNames[i] : "None";
}

// The down flag is set only on the change from released to held. It outlives a release in the same
// frame, so a quick tap still shows as both down and up.
void Input::KeyDown(Key key) {
  const size_t i = Index(key);
  if (i == 0 || i >= kKeys || held_[i]) return;
  held_[i] = true;
  down_[i] = true;
}

void Input::KeyUp(Key key) {
  const size_t i = Index(key);
  if (i == 0 || i >= kKeys || !held_[i]) return;
  held_[i] = false;
  up_[i] = true;
}

void Input::MouseMove(glm::vec2 p) { mousePosition_ = p; }

void Input::MouseButton(int b, bool down) {
  if (b < 0 || b >= 3) return;
  const auto i = static_cast<size_t>(b);
  if (down && !mouseHeld_[i]) mouseDown_[i] = true;
  if (!down && mouseHeld_[i]) mouseUp_[i] = true;
  mouseHeld_[i] = down;
}

// Skips finished touches, which stay listed until EndFrame, so an id reused within the frame
// starts a new entry instead of reviving the old one.
Touch* Input::Find(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

// Unlike Find, this also returns a touch that has ended this frame, so its last position can still
// be read.
const Touch* Input::FindTouch(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 p) {
  if (Find(fingerId)) {  // a repeated down is a move
    TouchMove(fingerId, p);
    return;
  }
  touches_.push_back({fingerId, TouchPhase::Began, p, {0, 0}});
}

void Input::TouchMove(int fingerId, glm::vec2 p) {
  Touch* t = Find(fingerId);
  if (!t) return;
  // Added up rather than replaced, so several moves in a frame give the whole distance: x from 10
  // to 14 to 20 leaves a delta of 10.
  t->deltaPosition += p - t->position;
  t->position = p;
  // A touch that lands and moves in the same frame stays Began, or the game would miss its start.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, glm::vec2 p) {
  Touch* t = Find(fingerId);
  if (!t) return;
  t->deltaPosition += p - t->position;
  t->position = p;
  t->phase = TouchPhase::Ended;
}

// Moves each axis towards its raw value without overshooting. With dt 0.1 and D held, Horizontal
// goes 0.3, 0.6, 0.9, then stops at 1. The order of kAxes must match the indices GetAxis uses.
void Input::BeginFrame(float dt) {
  static constexpr std::string_view kAxes[] = {"Horizontal", "Vertical"};
  for (int a = 0; a < 2; ++a) {
    const float target = GetAxisRaw(kAxes[a]);
    float& v = axis_[a];
    if (target != 0 && v != 0 && (target > 0) != (v > 0)) v = 0;  // snap through zero
    const float rate = (target == 0 ? kGravity : kSensitivity) * dt;
    if (v < target)
      v = std::min(target, v + rate);
    else if (v > target)
      v = std::max(target, v - rate);
  }
}

void Input::EndFrame() {
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  // Finished touches go first; the loop below would otherwise mark them Stationary and they would
  // never be removed.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

// Each component is clamped on its own, so a full diagonal of (1, 1) is longer than 1.
void Input::SetVirtualStick(glm::vec2 v) {
  virtualStick_ = {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

// Also forgets held keys and touches, so a release arriving later for one of them is ignored.
void Input::Reset() { *this = Input(); }

// Looks at keys only; mouse buttons and touches do not count.
bool Input::anyKey() const { return std::find(held_.begin(), held_.end(), true) != held_.end(); }
bool Input::anyKeyDown() const {
  return std::find(down_.begin(), down_.end(), true) != down_.end();
}

// Opposite keys cancel to 0, two keys for the same direction still give 1, and an unknown axis
// name gives 0.
float Input::GetAxisRaw(std::string_view axis) const {
  float v = 0;
  if (axis == "Horizontal") {
    if (GetKey(Key::D) || GetKey(Key::RightArrow)) v += 1;
    if (GetKey(Key::A) || GetKey(Key::LeftArrow)) v -= 1;
  } else if (axis == "Vertical") {
    if (GetKey(Key::W) || GetKey(Key::UpArrow)) v += 1;
    if (GetKey(Key::S) || GetKey(Key::DownArrow)) v -= 1;
  }
  return v;
}

float Input::GetAxis(std::string_view axis) const {
  if (axis == "Horizontal") return axis_[0];
  if (axis == "Vertical") return axis_[1];
  return 0;
}

}  // namespace engine
