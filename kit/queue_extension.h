/*
 * Pushes copies of the items onto the back of the queue in their own order.
 */
#pragma once
#include <queue>

namespace KeltoExtension::QueueExtension {

template <class T, class Range>
void AddRange(std::queue<T>& queue, const Range& items) {
  for (const auto& item : items) queue.push(item);
}

}  // namespace KeltoExtension::QueueExtension
