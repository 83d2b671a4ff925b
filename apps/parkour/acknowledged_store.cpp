/*
 * Wraps one store in another so that writes leave a trace in the log. Reads go straight to the
 * inner store, while each write runs three steps in a fixed order: log the change, forward it, log
 * the acknowledgement. The wrapper owns the inner store and keeps no other state.
 */
#include "apps/parkour/acknowledged_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/printable.h"

namespace parkour {

namespace {

using engine::Log;

class AcknowledgedStore final : public engine::Store {
 public:
  explicit AcknowledgedStore(std::unique_ptr<engine::Store> inner) : inner_(std::move(inner)) {}

  int GetInt(std::string_view key, int d) override { return inner_->GetInt(key, d); }
  float GetFloat(std::string_view key, float d) override { return inner_->GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) override {
    return inner_->GetString(key, d);
  }
  bool HasKey(std::string_view key) override { return inner_->HasKey(key); }

  void SetInt(std::string_view key, int value) override {
    Announce(key, std::to_string(value));
    inner_->SetInt(key, value);
    // Reached only if the inner call returned: when it throws, the log keeps the announcement with
    // no "saved" line after it.
    Acknowledge(key);
  }
  void SetFloat(std::string_view key, float value) override {
    // "{}" prints the shortest text that reads back as the same float, so 0.1f is logged as 0.1.
    Announce(key, fmt::format("{}", value));
    inner_->SetFloat(key, value);
    Acknowledge(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    // Whole, not cut: the line is compared with the save.
    Announce(key, engine::Printable(value, value.size()));
    inner_->SetString(key, value);
    Acknowledge(key);
  }
  void DeleteKey(std::string_view key) override {
    Log::Info(fmt::format("save: {} deleted", key));
    inner_->DeleteKey(key);
    Acknowledge(key);
  }
  void DeleteAll() override {
    Log::Info("save: * deleted");
    inner_->DeleteAll();
    // The star stands for the whole store, matching the line logged before the deletion.
    Acknowledge("*");
  }

 private:
  static void Announce(std::string_view key, const std::string& value) {
    Log::Info(fmt::format("save: {} = {}", key, value));
  }
  static void Acknowledge(std::string_view key) { Log::Info(fmt::format("saved: {}", key)); }

  std::unique_ptr<engine::Store> inner_;
};

}  // namespace

std::unique_ptr<engine::Store> AcknowledgeWrites(std::unique_ptr<engine::Store> store) {
  return std::make_unique<AcknowledgedStore>(std::move(store));
}

}  // namespace parkour
