#pragma once
// Timed tasks: C++20 coroutines owned by a component, resumed by the engine once a frame after
// Update. A task stops, with its whole chain of awaited tasks, when its owner's object is
// deactivated or destroyed, or when stopped by its handle.
//
//   Task Blink(Light* l) {
//     while (true) { l->on = !l->on; co_await Wait(0.5f); }
//   }
//   StartTask(Blink(light));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/slot_map.h"

namespace engine {

class Component;
class Scheduler;
struct Clocks;

struct TaskTag;
using TaskHandle = SlotId<TaskTag>;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    uint32_t slot = 0;
    Handle continuation;
    std::exception_ptr exception;
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (h_) h_.destroy();
  }

  // Awaiting another task runs it at once, inside the same chain; its exception reaches us.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (h_ && h_.promise().exception) std::rethrow_exception(h_.promise().exception);
  }

  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Task(Handle h) : h_(h) {}
  Handle h_;
};

// The waits a task can await.
enum class WaitKind : uint8_t { None, GameTime, RealTime, Until, NextFrame };

struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

template <class F, bool kWhile>
struct UntilAwaiter {
  F pred;
  bool Done() { return kWhile ? !pred() : static_cast<bool>(pred()); }
  bool await_ready() { return Done(); }
  void await_suspend(Task::Handle h) noexcept;
  void await_resume() const noexcept {}
  static bool Poll(void* self) { return static_cast<UntilAwaiter*>(self)->Done(); }
};

// Game time (stands still while paused).
inline WaitAwaiter Wait(float seconds) { return {WaitKind::GameTime, seconds}; }
// Real time (runs while paused).
inline WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// GCC 12 destroys a predicate awaited this way twice: capture plain pointers and handles only.
template <class F>
UntilAwaiter<F, false> WaitUntil(F pred) {
  static_assert(std::is_trivially_destructible_v<F>,
                "capture plain pointers or handles: the predicate's captures are destroyed twice");
  return {std::move(pred)};
}
template <class F>
UntilAwaiter<F, true> WaitWhile(F pred) {
  static_assert(std::is_trivially_destructible_v<F>,
                "capture plain pointers or handles: the predicate's captures are destroyed twice");
  return {std::move(pred)};
}

class Scheduler {
 public:
  explicit Scheduler(const Clocks& clocks) : clocks_(clocks) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the task up to its first wait. Owner may be null for engine-owned tasks.
  TaskHandle Start(Component* owner, Task task);
  void Stop(TaskHandle handle);
  void StopAllOf(const Component* owner);
  void StopAll();
  bool IsRunning(TaskHandle handle) const;
  size_t RunningCount() const { return entries_.liveCount(); }

  // Resumes every task whose wait is over (phase 4 of the frame).
  void Tick();

  // Used by the awaiters.
  void SetWait(Task::Handle leaf, WaitKind kind, double seconds);
  void SetPoll(Task::Handle leaf, bool (*poll)(void*), void* ctx);
  void SetLeaf(Task::Handle leaf);

 private:
  struct Entry {
    Task::Handle root;
    Task::Handle leaf;
    Component* owner = nullptr;
    uint32_t prevOfOwner = UINT32_MAX, nextOfOwner = UINT32_MAX;
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t frame = 0;
    bool (*poll)(void*) = nullptr;
    void* pollCtx = nullptr;
    bool stopRequested = false;
    bool executing = false;
  };
  void Resume(uint32_t slot);
  void Finish(uint32_t slot);
  void Unlink(uint32_t slot);
  bool Ready(const Entry& e) const;

  const Clocks& clocks_;
  SlotMap<Entry, TaskTag> entries_;
};

template <class F, bool kWhile>
void UntilAwaiter<F, kWhile>::await_suspend(Task::Handle h) noexcept {
  h.promise().scheduler->SetPoll(h, &UntilAwaiter::Poll, this);
}

}  // namespace engine
