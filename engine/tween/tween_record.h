#pragma once
// One pooled tween, sequence or delayed call. Internal to the tween engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_plugins.h"

namespace engine::tween_detail {

inline constexpr uint32_t kNone = UINT32_MAX;

enum class Kind : uint8_t { Tweener, Sequence, Call };

struct SequenceEntry {
  TweenId child;  // empty: a callback
  double start = 0;
  std::function<void()> callback;
};

struct Record {
  // Hot: read by every tween on every frame, kept together in the first cache lines.
  uint32_t index = 0;       // its slot in the pool
  uint32_t generation = 0;  // the pool's while alive, 0 once killed: the frame pass reads it here
  Kind kind = Kind::Tweener;
  bool playing = true;
  bool started = false;
  bool complete = false;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  TimeSource source = TimeSource::Game;
  HandleId target;
  double delay = 0;
  double duration = 0;  // of one cycle; the speed until a speed-based tween starts
  double delayElapsed = 0;
  double position = 0;  // seconds played since the start, cycles included
  int completedLoops = 0;
  uint32_t epoch = 0;       // bumped by every jump, so a loop interrupted by a callback stops
  int loops = 1;            // -1 for ever
  uint32_t parent = kNone;  // the sequence driving it
  uint64_t birthFrame = 0;
  double birthFixedTime = 0;
  std::unique_ptr<TweenPlugin> plugin;
  std::function<void()> onUpdate;

  // Settings read at the start.
  bool relative = false;
  bool speedBased = false;
  bool autoKill = true;
  std::string id;
  double childTime = -1;  // as a child: the time its sequence last drove it to

  // Sequences.
  std::vector<SequenceEntry> entries;
  double lastStart = 0;  // where Join places the next tween
  double timelineEnd = 0;
  double lastAt = -1;  // timeline position last rendered; -1 before the start of a cycle
  int lastPass = -1;
  bool lastBackward = false;

  std::function<void()> onStart, onStepComplete, onComplete, onKill;
  std::function<void(int)> onWaypoint;

  bool infinite() const { return loops < 0; }
  int cycles() const { return loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
  double total() const { return duration * cycles(); }
};

}  // namespace engine::tween_detail
