#pragma once
// A shuffle bag: every element of the source once per cycle, in random order. The source is the
// caller's list, not a copy; changes to it show from the next cycle on.
#include <vector>

#include "kit/list_extension.h"

namespace KeltoExtension {

template <class T>
class UniquePopList {
 public:
  explicit UniquePopList(const std::vector<T>& source) : source_(&source) {}
  UniquePopList(const std::vector<T>&&) = delete;  // would dangle

  // Starts a new cycle at the next Pop.
  void SetSource(const std::vector<T>& source) {
    source_ = &source;
    clone_.clear();
  }
  void SetSource(const std::vector<T>&&) = delete;

  // Needs a non-empty source.
  T Pop() {
    if (clone_.empty()) clone_ = *source_;
    return ListExtension::PopRandomElement(clone_);
  }

 private:
  const std::vector<T>* source_;
  std::vector<T> clone_;
};

}  // namespace KeltoExtension
