/*
 * Gives RawJson value semantics over a heap-held JSON value: copies duplicate it, moves hand over
 * the pointer.
 */
#include "engine/content/raw_json.h"

#include <nlohmann/json.hpp>

namespace engine {

RawJson::RawJson() = default;
// Defaulted here, where nlohmann::json is complete, as unique_ptr needs to delete it.
RawJson::~RawJson() = default;
RawJson::RawJson(const RawJson& other)
    : value_(other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr) {}
RawJson& RawJson::operator=(const RawJson& other) {
  if (this != &other)
    value_ = other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr;
  return *this;
}
RawJson::RawJson(RawJson&&) noexcept = default;
RawJson& RawJson::operator=(RawJson&&) noexcept = default;

const nlohmann::json& RawJson::get() const {
  // Static, so the returned reference outlives the call.
  static const nlohmann::json kNull;
  return value_ ? *value_ : kNull;
}

void RawJson::Reset() { value_.reset(); }

void RawJson::Set(const nlohmann::json& value) { value_ = std::make_unique<nlohmann::json>(value); }

}  // namespace engine
