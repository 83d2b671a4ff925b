// Cost of written-through settings: 10,000 sets or gets per iteration, so the reported time is
// milliseconds per 10,000 operations.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

constexpr int kOps = 10000;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kOps; ++i) keys.push_back("item_quantity_" + std::to_string(i));
  return keys;
}

// A store in a fresh temp folder, removed afterwards; memory store when `sqlite` is false.
struct Fixture {
  explicit Fixture(bool sqlite) {
    std::string pattern = (std::filesystem::temp_directory_path() / "store_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    dir = pattern;
    store = sqlite ? engine::OpenSqliteStore((dir / "settings.sqlite").string())
                   : engine::MakeMemoryStore();
  }
  ~Fixture() {
    store.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::Store> store;
};

void SetInt10k(benchmark::State& state) {
  Fixture f(state.range(0) != 0);
  const auto keys = Keys();
  int value = 0;
  for (auto _ : state) {
    for (const auto& key : keys) f.store->SetInt(key, ++value);
  }
  state.SetItemsProcessed(state.iterations() * kOps);
}

void GetInt10k(benchmark::State& state) {
  Fixture f(state.range(0) != 0);
  const auto keys = Keys();
  for (int i = 0; i < kOps; ++i) f.store->SetInt(keys[static_cast<size_t>(i)], i);
  for (auto _ : state) {
    int sum = 0;
    for (const auto& key : keys) sum += f.store->GetInt(key);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kOps);
}

// Arg 1: SQLite store on disk; arg 0: memory store, for scale.
BENCHMARK(SetInt10k)->ArgName("sqlite")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(GetInt10k)->ArgName("sqlite")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
