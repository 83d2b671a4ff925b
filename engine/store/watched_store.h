#pragma once
// A store that remembers whether anything was written to it since last asked, so a host whose
// file system keeps the save only once told (the browser's) can do so once a frame at most.
#include <memory>
#include <utility>

#include "engine/store/store.h"

namespace engine {

class WatchedStore final : public Store {
 public:
  explicit WatchedStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {}

  int GetInt(std::string_view key, int d = 0) override { return inner_->GetInt(key, d); }
  float GetFloat(std::string_view key, float d = 0) override { return inner_->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d = "") override {
    return inner_->GetString(key, d);
  }
  bool HasKey(std::string_view key) override { return inner_->HasKey(key); }

  void SetInt(std::string_view key, int v) override { Wrote(), inner_->SetInt(key, v); }
  void SetFloat(std::string_view key, float v) override { Wrote(), inner_->SetFloat(key, v); }
  void SetString(std::string_view key, std::string_view v) override {
    Wrote(), inner_->SetString(key, v);
  }
  void DeleteKey(std::string_view key) override { Wrote(), inner_->DeleteKey(key); }
  void DeleteAll() override { Wrote(), inner_->DeleteAll(); }

  // True once after any write (or delete) since the last call.
  bool TakeWritten() { return std::exchange(written_, false); }

 private:
  void Wrote() { written_ = true; }

  std::unique_ptr<Store> inner_;
  bool written_ = false;
};

}  // namespace engine
