/*
 * Turns per-frame input state into script text by comparing each frame with what was last written.
 * Keys and buttons come from their one-frame flags; mouse position, stick and fingers are compared
 * with remembered copies, so an unchanged value adds no line. Frames must not go backwards between
 * Capture calls, since lines are appended as they come and the script parser refuses a falling
 * frame number.
 */
#include "engine/input/input_recorder.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

constexpr const char* kButtons[] = {"left", "right", "middle"};

// Nine significant digits let a finite float read back as the same value: 0.1f is written as
// 0.100000001.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::string At(glm::vec2 p) { return Number(p.x) + " " + Number(p.y); }

}  // namespace

void InputRecorder::Line(uint64_t frame, const std::string& event) {
  text_ += std::to_string(frame);
  text_ += ' ';
  text_ += event;
  text_ += '\n';
}

void InputRecorder::Capture(const Input& in, uint64_t frame) {
  if (in.mousePosition() != mouse_) {
    mouse_ = in.mousePosition();
    Line(frame, "mouse move " + At(mouse_));
  }
  for (int b = 0; b < 3; ++b) {
    if (in.GetMouseButtonDown(b)) Line(frame, std::string("mouse down ") + kButtons[b]);
    if (in.GetMouseButtonUp(b)) Line(frame, std::string("mouse up ") + kButtons[b]);
  }
  // Starts at 1 to pass over Key::None, which the script parser refuses.
  for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k) {
    const Key key = static_cast<Key>(k);
    if (in.GetKeyDown(key)) Line(frame, "key down " + std::string(KeyName(key)));
    if (in.GetKeyUp(key)) Line(frame, "key up " + std::string(KeyName(key)));
  }
  if (in.virtualStick() != stick_) {
    stick_ = in.virtualStick();
    Line(frame, "stick " + At(stick_));
  }
  for (const Touch& t : in.touches()) {
    auto known = std::find_if(fingers_.begin(), fingers_.end(),
                              [&](const Finger& f) { return f.id == t.fingerId; });
    const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A new finger may already have ended within this frame; it then gets both a down and an up
    // line and is not remembered.
    if (known == fingers_.end()) {
      Line(frame, "touch down " + std::to_string(t.fingerId) + " " + At(t.position));
      if (ends)
        Line(frame, "touch up " + std::to_string(t.fingerId) + " " + At(t.position));
      else
        fingers_.push_back({t.fingerId, t.position});
      continue;
    }
    if (t.position != known->at) {
      known->at = t.position;
      Line(frame, "touch " + std::string(ends ? "up " : "move ") + std::to_string(t.fingerId) +
                      " " + At(t.position));
      if (ends) fingers_.erase(known);
      continue;
    }
    if (ends) {
      Line(frame, "touch up " + std::to_string(t.fingerId) + " " + At(t.position));
      fingers_.erase(known);
    }
  }
}

}  // namespace engine
