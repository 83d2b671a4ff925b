#pragma once
// While one lives, every component registration with the type registry (also a repeated one,
// which is harmless) adds its type's name to `names`: how a caller learns which types a
// registration function stands for.
#include <string>
#include <vector>

namespace engine {

class ComponentRecorder {
 public:
  explicit ComponentRecorder(std::vector<std::string>& names);
  ~ComponentRecorder();
  ComponentRecorder(const ComponentRecorder&) = delete;
  ComponentRecorder& operator=(const ComponentRecorder&) = delete;

 private:
  std::vector<std::string>* previous_;
};

}  // namespace engine
