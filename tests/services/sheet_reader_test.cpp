// Sheet values: the rows' lookups, the network form through the engine's web requests (here a
// file address standing in for the service) with the key kept out of every log line, and the
// local sheet shipped in content.
#include "services/remote_config/sheet_reader.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "services/service_types.h"
#include "services_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using API::RemoteConfig::SheetData;
using API::RemoteConfig::SheetReader;

// Each row shape has its own job here: a padded key, a repeated key, a row with no value cell, and
// a key found in both a two-cell and a three-cell row.
TEST(SheetDataTest, ValueAndValuesByTrimmedKey) {
  SheetData sheet;
  sheet.values = {
      {" gold ", " 5 "}, {"gems", "1", " 2 "}, {"gems", "3", "4"}, {"lone"}, {"gold", "6", "7"}};
  // The row holding " gold " and " 5 " answers for "gold" with "5", so key and value are both
  // trimmed, and the later gold row does not override it.
  EXPECT_EQ(sheet.GetValue("gold"), "5") << "the first row of two cells or more";
  EXPECT_TRUE(sheet.GetValues("lone").empty());
  EXPECT_EQ(sheet.GetValues("gold"), (std::vector<std::string>{"6", "7"}))
      << "a row of two cells counts for the value only";
  // Rows sharing a key are joined in sheet order, here 1, 2 and then 3, 4, while GetValue takes
  // just the first cell of the first such row.
  EXPECT_EQ(sheet.GetValues("gems"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(sheet.GetValue("gems"), "1");
  EXPECT_EQ(sheet.GetValue("missing"), "");
}

TEST(SheetDataTest, OnlyAWholeSheetIsRead) {
  const auto good = SheetData::FromJson(
      R"({"range":"A1:B2","majorDimension":"ROWS","values":[["gold","5"],["x"]]})");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->range, "A1:B2");
  EXPECT_EQ(good->GetValue("gold"), "5");
  // The inputs break at different levels: the text, the root, the values list, a numeric cell, a
  // row that is an object, and a numeric range.
  for (const char* bad : {"not json", "[]", R"({"values":"gold"})", R"({"values":[["a", 5]]})",
                          R"({"values":[{"a":"b"}]})", R"({"range":3})"})
    EXPECT_FALSE(SheetData::FromJson(bad)) << bad;
}

class SheetReaderTest : public services_test::ServicesTest {
 protected:
  // The folder layout mirrors the path in the link, so a file written by Answer("Tuning", ...) is
  // what a request for tab Tuning of SHEET finds.
  SheetReaderTest() {
    engine.application().SetSetting("sheet_host", "file://" + dir.path().string());
    folder = dir.path() / "v4/spreadsheets/SHEET/values";
    std::filesystem::create_directories(folder);
  }
  void Answer(const std::string& name, const std::string& body) {
    std::ofstream(folder / name) << body;
  }
  // Searches what was logged since the base fixture cleared the shared log, so lines from earlier
  // tests cannot match.
  static bool LogsMention(const std::string& s) {
    for (const auto& line : engine::Log::Get().lines())
      if (line.text.find(s) != std::string::npos) return true;
    return false;
  }

  parkour::testing::TempDir dir;
  std::filesystem::path folder;
};

TEST_F(SheetReaderTest, LinkNamesSheetAndKeyAndTheLogsNeverTheKey) {
  EXPECT_EQ(SheetReader::GetLink("k3y", "ID", "Tab"),
            "file://" + dir.path().string() + "/v4/spreadsheets/ID/values/Tab?key=k3y");
  Answer("Tuning", R"({"range":"Tuning!A1:B2","majorDimension":"ROWS",
                      "values":[["gold","5"],["speed","1.5","2"]]})");
  int calls = 0;
  std::string gold;
  std::vector<std::string> speed;
  SheetReader::ReadFromSheet("s3cret-key", "SHEET", "Tuning", [&](const SheetData& s) {
    ++calls;
    gold = s.GetValue("gold");
    speed = s.GetValues("speed");
  });
  EXPECT_EQ(calls, 0) << "answered on a later frame";
  // Twenty quarter-second steps give the request five seconds of engine time.
  Frames(20);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(gold, "5");
  EXPECT_EQ(speed, (std::vector<std::string>{"1.5", "2"}));
  EXPECT_TRUE(LogsMention("Request data from: "));
  EXPECT_TRUE(LogsMention("Requested data from: "));
  EXPECT_TRUE(LogsMention("[Sheet value] gold: 5"));
  // The request lines are required above, so this check cannot pass merely because nothing was
  // logged.
  EXPECT_FALSE(LogsMention("s3cret-key"));
}

TEST_F(SheetReaderTest, AFailedOrForeignAnswerNeverReachesTheCallback) {
  // Broken parses as JSON but is not a sheet, while Missing has no file at all, so the two reads
  // fail at different stages.
  Answer("Broken", R"({"values":"gold"})");
  int calls = 0;
  SheetReader::ReadFromSheet("s3cret-key", "SHEET", "Broken", [&](const SheetData&) { ++calls; });
  SheetReader::ReadFromSheet("s3cret-key", "SHEET", "Missing", [&](const SheetData&) { ++calls; });
  Frames(20);
  EXPECT_EQ(calls, 0);
  // One tagged line is expected for each of the two failures.
  EXPECT_EQ(engine::Log::Get().Count("[SheetReader]"), 2u);
  EXPECT_FALSE(LogsMention("s3cret-key"));
}

TEST_F(SheetReaderTest, TheLocalSheetInContentReadsTheSameWay) {
  API::RegisterServiceTypes();
  engine.Get<engine::Content>().SetRoot(CONTENT_DIR);
  const SheetData* sheet = SheetReader::ReadFromContent("Datas/Sheets/Values");
  ASSERT_NE(sheet, nullptr);
  // Only the presence of values is checked, so the shipped numbers can be retuned without touching
  // this test.
  EXPECT_FALSE(sheet->GetValue("checkpoint_coin").empty());
  EXPECT_FALSE(sheet->GetValues("more_coin_multipliers").empty());
}

}  // namespace
