// The stored-value decoders, as the game reads its save: a date-time, a vector, a colour, a
// bounded float, a bool and a JSON value under keys that hold whatever the input says (an int,
// a float or text of any bytes). Each read gives a value or its default, never a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"
#include "kit/date_time_extension.h"
#include "kit/game_extensions.h"
#include "kit/player_datas.h"
#include "kit/stored_settings_extension.h"
#include "services/ads/ad_manager.h"

namespace {

namespace sse = KeltoExtension::StoredSettingsExtension;
using KeltoExtension::DateTime;

constexpr std::string_view kKeys[] = {"last_time_login", "vector_x", "vector_y", "vector_z",
                                      "colour", "volume", "flag", "ads_settings"};

void Put(engine::Store& store, std::string_view key, FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      store.SetInt(key, in.ConsumeIntegral<int>());
      break;
    case 1:
      store.SetFloat(key, in.ConsumeFloatingPoint<float>());
      break;
    case 2:
      store.SetString(key, in.ConsumeRandomLengthString(256));
      break;
    default:
      break;  // absent
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  auto store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine.SetStore(store.get());
  engine::Engine::CurrentScope scope(engine);
  for (std::string_view key : kKeys) Put(*store, key, in);
  // Whatever is left is the text of the date, the most read value of all.
  if (in.remaining_bytes() > 0) store->SetString("last_time_login", in.ConsumeRemainingBytesAsString());

  // The launch's first-session-of-the-day check, then the ad manager's refocus arithmetic.
  const DateTime last = KeltoExtension::PlayerDatas::LastTimeLogin();
  const DateTime now = DateTime::UtcNow();
  (void)KeltoExtension::DateTimeExtension::IsDayAfter(now.ToLocalTime(), last);
  (void)last.ToString();
  (void)(now.Ticks() - last.ToUniversalTime().Ticks());
  KeltoExtension::GameExtensions::CheckFirstSession();

  const engine::Vector3 v = sse::GetVector3("vector", {1, 2, 3});
  (void)v;
  (void)sse::GetColor("colour", {1, 1, 1, 1});
  const float volume = sse::GetFloatIn("volume", 0.5f, 0, 1);
  if (!(volume >= 0 && volume <= 1)) __builtin_trap();
  (void)sse::GetBool("flag", false);
  (void)sse::GetValue<API::Ads::AdsRemoteSetting>("ads_settings", {});
  engine::Log::Get().Clear();
  return 0;
}
