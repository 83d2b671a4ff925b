#pragma once
// A content error at `pointer` inside a loaded asset; an inline asset ("<file>#<pointer>")
// reports against its outer file. Assets built in code have no file.
#include <string>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/data_asset.h"

namespace engine {

inline ContentError AssetError(const DataAsset& a, std::string_view pointer, std::string detail) {
  if (a.path().empty())
    return ContentError("(built in code)", std::string(pointer), std::move(detail));
  const std::string& p = a.path();
  const size_t hash = p.find('#');
  if (hash == std::string::npos)
    return ContentError(p + ".json", std::string(pointer), std::move(detail));
  return ContentError(p.substr(0, hash) + ".json", p.substr(hash + 1) + std::string(pointer),
                      std::move(detail));
}

}  // namespace engine
