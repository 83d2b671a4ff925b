/*
 * Converts configuration values between their text form and typed form, and builds the local
 * provider. The readers are strict: a text counts as a number only when all of it parses, and
 * anything else gives nullopt so that callers can keep their earlier value.
 */
#include "services/remote_config/remote_config_service.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "services/remote_config/local_remote_config_service.h"

namespace API::RemoteConfig {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "";
}

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

// Surrounding spaces are not removed, so " true" gives nullopt, as does any number other than 0 or
// 1.
std::optional<bool> RemoteValue::AsBool() const {
  const std::string t = Lower(text);
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off") return false;
  return std::nullopt;
}

std::optional<int64_t> RemoteValue::AsLong() const {
  // strtoll would skip leading space, and on an empty text `end` would equal the start and pass as
  // 0, so both are turned away first.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  // strtoll sets errno on overflow but does not clear it on success; a stale ERANGE would reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // "12" is read to its end and gives 12; "12.5" stops at the point and gives nullopt.
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return static_cast<int64_t>(v);
}

std::optional<double> RemoteValue::AsDouble() const {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The finite check rejects "inf" and "nan", which strtod accepts, and overflow such as "1e999",
  // which it returns as infinity.
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string ToText(const DefaultValue& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    // fmt writes the shortest digits that read back as the same float: 0.1f becomes "0.1", where
    // std::to_string would give "0.100000".
    std::string operator()(float f) const { return fmt::format("{}", f); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

std::unique_ptr<RemoteConfigService> RemoteConfigService::MakeDefault() {
  // Without an engine there is no content root but the default one.
  const std::string file = engine::Engine::HasCurrent()
                               ? engine::Content::Get().FilePath("Datas/RemoteConfig")
                               : std::string("content/Datas/RemoteConfig.json");
  return std::make_unique<LocalRemoteConfigService>(file);
}

}  // namespace API::RemoteConfig
