#pragma once
// Named animation parameters on an object. Names resolve to ids once (StringToHash), so per-frame
// sets do not hash strings.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name);

  void SetFloat(int id, float v) { Set(id, AnimatorParameterType::Float, v); }
  void SetInteger(int id, int v) { Set(id, AnimatorParameterType::Int, static_cast<float>(v)); }
  void SetBool(int id, bool v) { Set(id, AnimatorParameterType::Bool, v ? 1.0f : 0.0f); }
  void SetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 1); }
  void ResetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 0); }
  float GetFloat(int id) const { return Get(id); }
  int GetInteger(int id) const { return static_cast<int>(Get(id)); }
  bool GetBool(int id) const { return Get(id) != 0; }

  void SetFloat(std::string_view n, float v) { SetFloat(StringToHash(n), v); }
  void SetInteger(std::string_view n, int v) { SetInteger(StringToHash(n), v); }
  void SetBool(std::string_view n, bool v) { SetBool(StringToHash(n), v); }
  void SetTrigger(std::string_view n) { SetTrigger(StringToHash(n)); }
  float GetFloat(std::string_view n) const { return GetFloat(StringToHash(n)); }
  int GetInteger(std::string_view n) const { return GetInteger(StringToHash(n)); }
  bool GetBool(std::string_view n) const { return GetBool(StringToHash(n)); }

  static void Reflect(Reflector<Animator>&) {}

 private:
  struct Parameter {
    int id;
    AnimatorParameterType type;
    float value;
  };
  void Set(int id, AnimatorParameterType type, float value);
  float Get(int id) const;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
