/*
 * Plays a remote config backend from a JSON file or given values. Requests queue their callbacks
 * through Later, and none is answered until Poll runs it. Values move through three maps:
 * defaults_ from SetDefaults, fetched_ from a good Fetch, and active_, copied from fetched_ by
 * Activate. Lookups read active_ and defaults_, so a fetch stays invisible until it is activated.
 */
#include "services/remote_config/local_remote_config_service.h"

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace API::RemoteConfig {

namespace {
// Without an engine the clock stands at 0, so answers queued with zero latency are still due at
// the next Poll.
double Now() { return engine::Engine::HasCurrent() ? engine::Time::unscaledTime() : 0.0; }
}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(std::string file) : file_(std::move(file)) {}

LocalRemoteConfigService::LocalRemoteConfigService(nlohmann::json v) : values(std::move(v)) {}

void LocalRemoteConfigService::Later(std::function<void()> done) {
  pending_.push_back({Now() + latencySeconds, std::move(done)});
}

void LocalRemoteConfigService::Poll() {
  const double now = Now();
  // Answers may start new operations: those wait for the next Poll.
  std::vector<Pending> due;
  // Due entries leave pending_ before any callback runs, because a callback that calls Later would
  // grow the vector and invalidate this iterator. They keep request order.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due)
    if (p.done) p.done();
}

void LocalRemoteConfigService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // The status is read when the answer is delivered, not when it is requested.
  Later([this, done = std::move(done)] { done(dependencies); });
}

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, DefaultValue>& defaults,
                                           std::function<void()> done) {
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
  Later(std::move(done));
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfigService::Read() const {
  nlohmann::json j;
  if (values) {
    j = *values;
  } else {
    std::ifstream in(file_);
    if (!in) return std::nullopt;
    j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  }
  // Malformed JSON yields a discarded value instead of an exception, and this test rejects it
  // along with arrays and scalars.
  if (!j.is_object()) return std::nullopt;
  std::map<std::string, std::string> out;
  // dump() would put quotes around text, so strings are taken out as they are.
  for (const auto& [key, v] : j.items()) out[key] = v.is_string() ? v.get<std::string>() : v.dump();
  return out;
}

void LocalRemoteConfigService::Fetch(double, std::function<void()> done) {
  fetchCount++;
  Later([this, done = std::move(done)] {
    // Evaluated at answer time, so changes to the file or to reachable made during the latency
    // count.
    auto read = reachable ? Read() : std::nullopt;
    lastFetchOk_ = read.has_value();
    if (lastFetchOk_) {
      // Reached on success only: a failed fetch leaves the last good values for a later Activate.
      fetched_.clear();
      for (auto& [k, v] : *read) fetched_[k] = std::move(v);
    } else if (reachable) {
      engine::Log::Warning("[RemoteConfigs] cannot read " +
                           (values ? std::string("values") : file_));
    }
    done();
  });
}

void LocalRemoteConfigService::Activate(std::function<void()> done) {
  // Replaces the whole set at once, before the callback: a key gone from the last fetch falls back
  // to its default.
  active_ = fetched_;
  Later(std::move(done));
}

std::vector<std::pair<std::string, RemoteValue>> LocalRemoteConfigService::AllValues() const {
  std::vector<std::pair<std::string, RemoteValue>> out;
  // Lists each key once. With defaults a=1, b=2 and active b=3, the result is a=1 as Default, then
  // b=3 as Remote.
  for (const auto& [k, v] : defaults_)
    if (!active_.contains(k)) out.push_back({k, {v, ValueSource::Default}});
  for (const auto& [k, v] : active_) out.push_back({k, {v, ValueSource::Remote}});
  return out;
}

RemoteValue LocalRemoteConfigService::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end())
    return {it->second, ValueSource::Default};
  return {};
}

}  // namespace API::RemoteConfig
