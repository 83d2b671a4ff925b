#pragma once
// A field's JSON value kept as the file gave it, for data read after the load (a material's
// named values) or not read yet. The value is held out of line, so headers that declare such a
// field need no JSON library; the sources that read it include <nlohmann/json.hpp>.
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class RawJson {
 public:
  RawJson();
  ~RawJson();
  RawJson(const RawJson& other);
  RawJson& operator=(const RawJson& other);
  RawJson(RawJson&&) noexcept;
  RawJson& operator=(RawJson&&) noexcept;

  // Null when the file had no value.
  const nlohmann::json& get() const;
  void Set(const nlohmann::json& value);
  void Reset();

 private:
  std::unique_ptr<nlohmann::json> value_;
};

}  // namespace engine
