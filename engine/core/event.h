#pragma once
// Multicast callbacks. Subscribe hands out a token; the listener is removed when the token is
// destroyed or reset, so a listener that dies cannot be called. Raising is safe while listeners
// subscribe or unsubscribe from inside a callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& o) noexcept : unsubscribe_(std::move(o.unsubscribe_)) {
    o.unsubscribe_ = nullptr;
  }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      unsubscribe_ = std::move(o.unsubscribe_);
      o.unsubscribe_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (unsubscribe_) {
      auto f = std::move(unsubscribe_);
      unsubscribe_ = nullptr;
      f();
    }
  }
  bool active() const { return static_cast<bool>(unsubscribe_); }

 private:
  template <class...>
  friend class Event;
  explicit Subscription(std::function<void()> f) : unsubscribe_(std::move(f)) {}
  std::function<void()> unsubscribe_;
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Callback cb) {
    const uint64_t id = ++state_->nextId;
    state_->listeners.push_back({id, std::make_shared<Callback>(std::move(cb))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) s->Remove(id);
    });
  }

  void Invoke(Args... args) {
    auto& ls = state_->listeners;
    ++state_->raising;
    // Listeners added while raising wait for the next raise.
    const size_t count = ls.size();
    for (size_t i = 0; i < count && i < ls.size(); ++i) {
      if (ls[i].callback) {
        // Hold it: the callback may unsubscribe itself and clear its own slot.
        std::shared_ptr<Callback> cb = ls[i].callback;
        (*cb)(args...);
      }
    }
    if (--state_->raising == 0 && state_->dirty) state_->Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  bool HasListeners() const {
    for (auto& l : state_->listeners)
      if (l.callback) return true;
    return false;
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& l : state_->listeners) n += l.callback ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& l : state_->listeners) l.callback = nullptr;
    state_->dirty = true;
    if (state_->raising == 0) state_->Compact();
  }

 private:
  struct Listener {
    uint64_t id;
    std::shared_ptr<Callback> callback;
  };
  struct State {
    std::vector<Listener> listeners;
    uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;
    void Remove(uint64_t id) {
      for (auto& l : listeners)
        if (l.id == id) l.callback = nullptr;
      dirty = true;
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(listeners, [](const Listener& l) { return !l.callback; });
      dirty = false;
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
