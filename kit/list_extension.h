#pragma once
// List helpers over std::vector. "Random" is uniform over indices from the shared random source;
// on an empty list the element getters and pops give the empty value T{} instead of failing.
#include <functional>
#include <queue>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace KeltoExtension::ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
  return engine::Random::Shared().Range(0, static_cast<int>(list.size()));
}

template <class T>
T RandomElement(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(RandomIndex(list))];
}

template <class T>
T GetElementClamp(const std::vector<T>& list, int index) {
  if (list.empty()) return T{};
  const int last = static_cast<int>(list.size()) - 1;
  return list[static_cast<size_t>(index < 0 ? 0 : (index > last ? last : index))];
}

template <class T>
int LastIndex(const std::vector<T>& list) {
  return static_cast<int>(list.size()) - 1;
}

template <class T>
T FirstElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

template <class T>
T LastElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// Keeps the order of the others.
template <class T>
T PopAt(std::vector<T>& list, size_t index) {
  T value = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return value;
}

template <class T>
T PopFirstElement(std::vector<T>& list) {
  return list.empty() ? T{} : PopAt(list, 0);
}

template <class T>
T PopLastElement(std::vector<T>& list) {
  if (list.empty()) return T{};
  T value = std::move(list.back());
  list.pop_back();
  return value;
}

template <class T>
T PopRandomElement(std::vector<T>& list) {
  return list.empty() ? T{} : PopAt(list, static_cast<size_t>(RandomIndex(list)));
}

template <class T>
void Swap(std::vector<T>& list, int a, int b) {
  std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
}

// Removes and returns the first element that matches; T{} when none does.
template <class T, class Match>
T Remove(std::vector<T>& list, Match&& match) {
  for (size_t i = 0; i < list.size(); ++i)
    if (match(list[i])) return PopAt(list, i);
  return T{};
}

template <class T, class Match>
bool Contain(const std::vector<T>& list, Match&& match) {
  for (const T& v : list)
    if (match(v)) return true;
  return false;
}

// Draws `count` elements without repeats until the list is used up; then starts over from the
// whole list when `allowRepeat`, else stops.
template <class T>
std::vector<T> RandomElements(const std::vector<T>& list, int count, bool allowRepeat) {
  std::vector<T> result;
  if (list.empty()) return result;
  std::vector<T> clone = list;
  for (int i = 0; i < count; ++i) {
    if (clone.empty()) {
      if (!allowRepeat) break;
      clone = list;
    }
    result.push_back(PopRandomElement(clone));
  }
  return result;
}

template <class T>
std::vector<T> Mix(const std::vector<T>& list) {
  std::vector<T> clone = list, result;
  result.reserve(list.size());
  while (!clone.empty()) result.push_back(PopRandomElement(clone));
  return result;
}

template <class T>
void Add(std::vector<T>& list, const std::vector<T>& other) {
  list.insert(list.end(), other.begin(), other.end());
}

template <class T>
std::vector<T> ValueList(std::queue<T> queue) {
  std::vector<T> result;
  result.reserve(queue.size());
  for (; !queue.empty(); queue.pop()) result.push_back(std::move(queue.front()));
  return result;
}

template <class Map>
requires requires { typename Map::mapped_type; }
std::vector<typename Map::mapped_type> ValueList(const Map& dictionary) {
  std::vector<typename Map::mapped_type> result;
  result.reserve(dictionary.size());
  for (const auto& [key, value] : dictionary) result.push_back(value);
  return result;
}

template <class Map>
requires requires { typename Map::mapped_type; }
std::unordered_set<typename Map::key_type> KeyHashset(const Map& dictionary) {
  std::unordered_set<typename Map::key_type> keys;
  for (const auto& [key, value] : dictionary) keys.insert(key);
  return keys;
}

template <class T>
std::queue<T> ToQueue(const std::vector<T>& list) {
  std::queue<T> queue;
  for (const T& v : list) queue.push(v);
  return queue;
}

template <class T>
std::vector<T> ReverseList(const std::vector<T>& list) {
  return std::vector<T>(list.rbegin(), list.rend());
}

// A lazy view from the last element to the first; the list must outlive it.
template <class T>
auto ReverseEnumerable(const std::vector<T>& list) {
  return std::ranges::subrange(list.rbegin(), list.rend());
}

}  // namespace KeltoExtension::ListExtension
