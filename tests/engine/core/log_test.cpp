/*
 * Checks two parts of the log: stripping rich text tags from a line, and reporting a file that
 * cannot be written.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LogTest, TheConsoleTextLosesRichTextTagsOnly) {
  // Only known, complete tags go. In the case with a tag nested in a broken one, the inner b tags
  // are removed and the outer text stays.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#00FF00>[Ads] shown</color>", "[Ads] shown"},
      {"<b>bold</b> and <i>slanted</i>", "bold and slanted"},
      {"<size=20><color=red>big</color></size>", "big"},
      {"<quad material=1 size=20 x=0.1>icon", "icon"},
      {"a < b and c > d", "a < b and c > d"},
      {"<none> <bold> </color=x> <br>", "<none> <bold> </color=x> <br>"},
      {"<color=#FF0000", "<color=#FF0000"},
      {"<color=<b>x</b>>", "<color=x>"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(WithoutMarkup(in), out) << in;
}

TEST(LogTest, AFileThatCannotBeWrittenIsReportedAtOpenAndAtTheFirstFailedWrite) {
  Log& log = Log::Get();
  EXPECT_FALSE(log.SetFile("/proc/no_such_dir/log.txt"));
  EXPECT_EQ(log.fileError(),
            "cannot write the log file /proc/no_such_dir/log.txt: No such file or directory");

  // This Linux device opens normally and fails each write with "no space left", so the error can
  // only appear once something is logged.
  ASSERT_TRUE(log.SetFile("/dev/full"));
  EXPECT_EQ(log.fileError(), "");
  Log::Info("lost");
  EXPECT_EQ(log.fileError(), "cannot write the log file /dev/full: No space left on device");
  Log::Info("kept in memory");
  EXPECT_TRUE(log.Contains("kept in memory"));

  EXPECT_TRUE(log.SetFile(""));
  EXPECT_EQ(log.fileError(), "");
}

}  // namespace
}  // namespace engine
