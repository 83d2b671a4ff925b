#pragma once
// Base of authored data records loaded from JSON ({"$type": "...", fields...}). Loaded through
// Content, which keeps one shared instance per path.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_info.h"

namespace engine {

class DataAsset {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = delete;
  DataAsset& operator=(const DataAsset&) = delete;
  virtual ~DataAsset() = default;

  // Runs once, after every field was read.
  virtual void OnLoaded() {}

  // The content path it was loaded from; for an inline sub-asset, "<outer path>#<JSON pointer>".
  const std::string& path() const { return path_; }
  const std::string& typeName() const { return type_->name; }

 private:
  friend class Content;
  std::string path_;
  const TypeInfo* type_ = nullptr;
  std::vector<std::unique_ptr<DataAsset>> embedded_;  // inline sub-assets it owns
};

}  // namespace engine
