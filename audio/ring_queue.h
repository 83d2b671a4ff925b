#pragma once
// First-in-first-out queue on one growable ring: unlike std::deque it stops allocating once it
// has held its largest count, so steady recycling never touches the heap.
#include <cstddef>
#include <utility>
#include <vector>

namespace KeltoExtension {

template <class T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

  void push(T value) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = std::move(value);
    ++count_;
  }
  // Oldest first; call only when not empty.
  T pop() {
    T value = std::move(ring_[head_]);
    ring_[head_] = T{};
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return value;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < count_; ++i) f(ring_[(head_ + i) % ring_.size()]);
  }

 private:
  void Grow() {
    std::vector<T> bigger(ring_.empty() ? 8 : ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<T> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace KeltoExtension
