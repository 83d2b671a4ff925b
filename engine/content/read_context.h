#pragma once
// Where a value being read sits (file and JSON pointer, for messages) and what it may refer to:
// the ids of the file being built, and the data asset that owns inline sub-assets.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Content;
class DataAsset;
class RefScope;

class ReadContext {
 public:
  // `path` is the content path ("Scenes/World 1"), `file` the file it names.
  ReadContext(Content& content, const std::string& path, const std::string& file, RefScope* scope,
              DataAsset* owner)
      : content_(content), path_(path), file_(file), scope_(scope), owner_(owner) {}
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  Content& content() const { return content_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  // Null where object references make no sense (data assets).
  RefScope* scope() const { return scope_; }
  // Null outside data asset files: inline sub-assets then belong to the content cache.
  DataAsset* owner() const { return owner_; }

  [[noreturn]] void Fail(std::string_view detail) const;
  // "expected <what>, found <kind of found>".
  [[noreturn]] void Expected(std::string_view what, const nlohmann::json& found) const;

  // Appends one pointer segment for as long as it lives.
  class Segment {
   public:
    Segment(ReadContext& ctx, std::string_view key);
    Segment(ReadContext& ctx, size_t index);
    ~Segment() { ctx_.pointer_.resize(size_); }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

   private:
    ReadContext& ctx_;
    size_t size_;
  };

  // Swaps the scope and owner for a nested read (an inline sub-asset), restoring them after.
  class Nested {
   public:
    Nested(ReadContext& ctx, RefScope* scope, DataAsset* owner)
        : ctx_(ctx), scope_(ctx.scope_), owner_(ctx.owner_) {
      ctx.scope_ = scope;
      ctx.owner_ = owner;
    }
    ~Nested() {
      ctx_.scope_ = scope_;
      ctx_.owner_ = owner_;
    }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    ReadContext& ctx_;
    RefScope* scope_;
    DataAsset* owner_;
  };

 private:
  Content& content_;
  const std::string& path_;
  const std::string& file_;
  std::string pointer_;
  RefScope* scope_;
  DataAsset* owner_;
};

// "a number", "an object", "null"... as messages name JSON kinds.
std::string DescribeJson(const nlohmann::json& value);

// The member `key` of an object, or null. (The library's own find() iterators trip GCC's
// null-dereference analysis in optimised builds.)
const nlohmann::json* JsonMember(const nlohmann::json& node, std::string_view key);

}  // namespace engine
