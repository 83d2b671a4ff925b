#pragma once
// A parsed template or scene file, for the sources that read its JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content.h"

namespace engine {

struct Content::Document {
  std::string path;  // "Prefabs/CheckPoint"
  std::string file;  // "<root>/Prefabs/CheckPoint.json"
  nlohmann::json root;
};

}  // namespace engine
