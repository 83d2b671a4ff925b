#pragma once
// A field naming a template ("Prefabs/CheckPoint") to build copies of with Content::Instantiate.
#include <string>

namespace engine {

struct TemplateRef {
  TemplateRef() = default;
  explicit TemplateRef(std::string templatePath) : path(std::move(templatePath)) {}

  std::string path;  // empty when the field was null

  bool empty() const { return path.empty(); }
  explicit operator bool() const { return !path.empty(); }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace engine
