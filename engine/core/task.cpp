/*
 * Runs coroutine chains through one scheduler entry per root task. Start, or a later Tick, calls
 * Resume on the entry's leaf, the innermost suspended coroutine; the awaiters then use SetWait,
 * SetPoll or SetLeaf to record what to wait for and which coroutine to resume next. Finish frees
 * the entry and the root frame once the root completes or is stopped. Owned tasks are also
 * threaded by slot index into a doubly linked list headed by the component's firstTask_, so
 * StopAllOf need not scan the map.
 */
#include "engine/core/task.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// A finished child hands control straight back to its awaiting parent, which becomes the leaf
// again. A root has no continuation, so control returns to Resume, where root.done() is now true.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.scheduler) p.scheduler->SetLeaf(p.continuation);
    return p.continuation;
  }
  return std::noop_coroutine();
}

// The child copies its parent's scheduler and slot, so a wait made at any depth lands in the
// root's one entry.
std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  child.scheduler = parent.promise().scheduler;
  child.slot = parent.promise().slot;
  child.continuation = parent;
  if (child.scheduler) child.scheduler->SetLeaf(h_);
  return h_;
}

void WaitAwaiter::await_suspend(Task::Handle h) const noexcept {
  if (h.promise().scheduler) h.promise().scheduler->SetWait(h, kind, seconds);
}

Scheduler::~Scheduler() { StopAll(); }

TaskHandle Scheduler::Start(Component* owner, Task task) {
  Task::Handle root = task.Release();
  if (!root) return {};
  const TaskHandle handle = entries_.Acquire();
  const uint32_t slot = handle.index;
  Entry& e = entries_[slot];
  e.root = e.leaf = root;
  e.owner = owner;
  e.stopRequested = false;
  e.wait = WaitKind::None;
  e.poll = nullptr;
  root.promise().scheduler = this;
  root.promise().slot = slot;
  if (owner) {
    e.prevOfOwner = UINT32_MAX;
    e.nextOfOwner = owner->firstTask_;
    if (owner->firstTask_ != UINT32_MAX) entries_[owner->firstTask_].prevOfOwner = slot;
    owner->firstTask_ = slot;
  }
  Resume(slot);
  return handle;
}

void Scheduler::Resume(uint32_t slot) {
  Task::Handle leaf = entries_[slot].leaf;
  entries_[slot].wait = WaitKind::None;
  entries_[slot].executing = true;
  leaf.resume();
  Entry& e = entries_[slot];  // entries_ may have grown
  e.executing = false;
  if (e.stopRequested || e.root.done()) {
    // Copied out first because Finish destroys the promise that holds it; the entry is already
    // released when a FatalError leaves here.
    std::exception_ptr error = e.root.done() ? e.root.promise().exception : nullptr;
    Finish(slot);
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const FatalError&) {
        throw;
      } catch (const std::exception& ex) {
        Log::Error(std::string("task failed: ") + ex.what());
      } catch (...) {
        Log::Error("task failed");
      }
    }
  }
}

// Clearing owner makes a second call do nothing: Stop unlinks an executing task early, and Finish
// calls this again once it suspends.
void Scheduler::Unlink(uint32_t slot) {
  Entry& e = entries_[slot];
  if (!e.owner) return;
  if (e.prevOfOwner != UINT32_MAX)
    entries_[e.prevOfOwner].nextOfOwner = e.nextOfOwner;
  else
    e.owner->firstTask_ = e.nextOfOwner;
  if (e.nextOfOwner != UINT32_MAX) entries_[e.nextOfOwner].prevOfOwner = e.prevOfOwner;
  e.owner = nullptr;
  e.prevOfOwner = e.nextOfOwner = UINT32_MAX;
}

// The entry is cleared and released before the frame is destroyed, so a destructor in that frame
// that stops this same handle finds it dead and cannot destroy the frame twice.
void Scheduler::Finish(uint32_t slot) {
  Unlink(slot);
  Entry& e = entries_[slot];
  Task::Handle root = e.root;
  e.root = e.leaf = {};
  e.stopRequested = false;
  e.poll = nullptr;
  entries_.Release(entries_.IdAt(slot));
  // Destroying the root frame destroys the awaited child tasks with it.
  root.destroy();
}

void Scheduler::Stop(TaskHandle h) {
  if (!IsRunning(h)) return;
  if (entries_[h.index].executing) {
    // It is on the stack right now (it stopped itself, or a task it started did): finish it
    // once it suspends.
    entries_[h.index].stopRequested = true;
    Unlink(h.index);
    return;
  }
  Finish(h.index);
}

void Scheduler::StopAllOf(const Component* owner) {
  if (!owner) return;
  while (owner->firstTask_ != UINT32_MAX) {
    const uint32_t slot = owner->firstTask_;
    Stop(entries_.IdAt(slot));
    if (owner->firstTask_ == slot) Unlink(slot);  // defensive: never loop forever
  }
}

void Scheduler::StopAll() {
  for (uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_.LiveAt(i) && !entries_[i].stopRequested) Stop(entries_.IdAt(i));
}

bool Scheduler::IsRunning(TaskHandle h) const {
  const Entry* e = entries_.Find(h);
  return e && !e->stopRequested;
}

void Scheduler::SetLeaf(Task::Handle leaf) { entries_[leaf.promise().slot].leaf = leaf; }

void Scheduler::SetWait(Task::Handle leaf, WaitKind kind, double seconds) {
  Entry& e = entries_[leaf.promise().slot];
  e.leaf = leaf;
  e.wait = kind;
  e.poll = nullptr;
  switch (kind) {
    case WaitKind::GameTime:
      e.until = clocks_.time + seconds;
      break;
    case WaitKind::RealTime:
      e.until = clocks_.unscaledTime + seconds;
      break;
    default:
      break;
  }
  e.frame = clocks_.frameCount;
}

void Scheduler::SetPoll(Task::Handle leaf, bool (*poll)(void*), void* ctx) {
  Entry& e = entries_[leaf.promise().slot];
  e.leaf = leaf;
  e.wait = WaitKind::Until;
  e.poll = poll;
  e.pollCtx = ctx;
  e.frame = clocks_.frameCount;
}

bool Scheduler::Ready(const Entry& e) const {
  // Every wait lasts at least until the next frame's tick.
  if (e.frame >= clocks_.frameCount) return false;
  switch (e.wait) {
    case WaitKind::GameTime:
      // The 1e-9 absorbs rounding in summed frame times: a wait until 2.5 ends at 2.4999999995.
      return clocks_.time + 1e-9 >= e.until;
    case WaitKind::RealTime:
      return clocks_.unscaledTime + 1e-9 >= e.until;
    case WaitKind::Until:
      return e.poll(e.pollCtx);
    case WaitKind::NextFrame:
    case WaitKind::None:
      return true;
  }
  return true;
}

void Scheduler::Tick() {
  // Slots added during this pass lie beyond n and wait for the next tick; a task started in a
  // reused slot is held back by the frame stamp checked in Ready.
  const uint32_t n = entries_.size();
  for (uint32_t i = 0; i < n; ++i) {
    if (!entries_.LiveAt(i) || entries_[i].stopRequested) continue;
    if (Ready(entries_[i])) Resume(i);
  }
}

}  // namespace engine
