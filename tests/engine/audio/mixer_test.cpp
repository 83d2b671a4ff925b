/*
 * Loads mixers from JSON and checks how groups, their parents and the exposed parameters work
 * together. A parameter name leads to a group, setting it writes that group's volume in decibels,
 * and a group's gain multiplies its own with those of its parents. The fixture's Mixer() supplies
 * a small tree for the first tests; another loads the game's own mixer, and the last checks where
 * errors in a bad file are reported.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine::test {
namespace {

class MixerTest : public AudioTest {
 protected:
  // Writes the JSON and loads it, so the reference is to an object obtained from `content`. The
  // tree is Master over BgMusic and Sfx, with Steps under Sfx. Only Master and Sfx are exposed,
  // which lets tests try a real group that has no parameter.
  AudioMixer& Mixer() {
    dir.Write("Audio/Mixer.json", R"({"$type": "AudioMixer",
      "groups": [{"name": "Master"}, {"name": "BgMusic", "parent": "Master", "volume": -6},
                 {"name": "Sfx", "parent": "Master"}, {"name": "Steps", "parent": "Sfx"}],
      "exposed": [{"name": "MasterVolume", "group": "Master"},
                  {"name": "SfxVolume", "group": "Sfx"}]})");
    return *content.Load<AudioMixer>("Audio/Mixer");
  }
};

TEST_F(MixerTest, ExposedParametersSetTheirGroupsVolume) {
  AudioMixer& mixer = Mixer();
  // Starts at 1 so that a call which succeeded without writing the value would fail the check for
  // 0.
  float db = 1;
  ASSERT_TRUE(mixer.GetFloat("SfxVolume", db));
  EXPECT_EQ(db, 0);
  EXPECT_TRUE(mixer.SetFloat("SfxVolume", -120));
  ASSERT_TRUE(mixer.GetFloat("SfxVolume", db));
  EXPECT_EQ(db, -120) << "kept as given, below the silent floor too";
  EXPECT_EQ(mixer.FindMatchingGroups("Sfx")[0]->volume, -120);

  EXPECT_FALSE(mixer.SetFloat("BgMusicVolume", 0)) << "not exposed in this mixer";
  EXPECT_FALSE(mixer.GetFloat("Nothing", db));
  EXPECT_EQ(db, -120) << "an unknown name leaves the output alone";
}

TEST_F(MixerTest, AGroupsGainIncludesEveryParent) {
  AudioMixer& mixer = Mixer();
  AudioMixerGroup* steps = mixer.FindMatchingGroups("Steps")[0];
  AudioMixerGroup* music = mixer.FindMatchingGroups("BgMusic")[0];
  EXPECT_FLOAT_EQ(steps->Gain(), 1);
  EXPECT_NEAR(music->Gain(), 0.501f, 1e-3f);
  mixer.SetFloat("MasterVolume", -20);
  mixer.SetFloat("SfxVolume", -6.0206f);
  // Master at -20 dB is 0.1 and Sfx at -6.0206 dB is 0.5, so Steps gets 0.1 * 0.5 * 1 = 0.05.
  // BgMusic is not under Sfx and gets 0.1 * 0.501.
  EXPECT_NEAR(steps->Gain(), 0.05f, 1e-4f);
  EXPECT_NEAR(music->Gain(), 0.0501f, 1e-4f);
  mixer.SetFloat("MasterVolume", kSilentDecibels);
  EXPECT_EQ(steps->Gain(), 0) << "the floor is silence, not a whisper";
}

TEST_F(MixerTest, FindMatchingGroupsByNameOrPathTail) {
  AudioMixer& mixer = Mixer();
  // A query must match the end of a group's path: "Sfx" finds Master/Sfx but not Steps below it.
  // An empty query returns the whole tree. The lists are compared in order, so the order of the
  // results is checked too.
  const struct {
    const char* query;
    std::vector<std::string> paths;
  } cases[] = {
      {"Sfx", {"Master/Sfx"}},
      {"Master/Sfx", {"Master/Sfx"}},
      {"Sfx/Steps", {"Master/Sfx/Steps"}},
      {"Master", {"Master"}},
      {"fx", {}},  // only whole names match
      {"Music", {}},
      {"", {"Master", "Master/BgMusic", "Master/Sfx", "Master/Sfx/Steps"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (AudioMixerGroup* g : mixer.FindMatchingGroups(c.query)) found.push_back(g->path());
    EXPECT_EQ(found, c.paths) << "query \"" << c.query << "\"";
  }
}

TEST_F(MixerTest, TheShippedMixerHasTheGamesGroupsAndParameters) {
  content.SetRoot(PARKOUR_CONTENT_DIR);
  auto* mixer = content.Load<AudioMixer>("Audio/MainMixer");
  // Exactly one match each, so a lookup that takes the first result cannot depend on the order of
  // groups.
  for (const char* name : {"Master", "BgMusic", "Sfx"})
    EXPECT_EQ(mixer->FindMatchingGroups(name).size(), 1u) << name;
  EXPECT_EQ(mixer->FindMatchingGroups("Sfx")[0]->parentGroup()->name, "Master");
  float db;
  for (const char* name : {"MasterVolume", "BgMusicVolume", "SfxVolume"})
    EXPECT_TRUE(mixer->GetFloat(name, db)) << name;
}

// Errors carry a JSON pointer to the offending value. In the loop of A and B both parents are at
// fault, and the first group is the one reported.
TEST_F(MixerTest, BadNamesAreContentErrorsAtTheirPointer) {
  const struct {
    const char* json;
    const char* pointer;
    const char* reason;
  } cases[] = {
      {R"({"$type": "AudioMixer", "groups": [{"name": "A", "parent": "B"}]})", "/groups/0/parent",
       "no group named \"B\""},
      {R"({"$type": "AudioMixer", "groups": [{"name": "A", "parent": "B"},
          {"name": "B", "parent": "A"}]})",
       "/groups/0/parent", "the parent chain loops"},
      {R"({"$type": "AudioMixer", "groups": [{"name": "A"}],
          "exposed": [{"name": "V", "group": "Sfx"}]})",
       "/exposed/0/group", "no group named \"Sfx\""},
      {R"({"$type": "AudioMixer", "groups": [{"parent": "A"}]})", "/groups/0/name",
       "a group needs a name"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A separate name for each case keeps one case's load from answering for another.
    const std::string path = "Bad" + std::to_string(n++);
    const std::string file = dir.Write(path + ".json", c.json);
    try {
      content.Load<AudioMixer>(path);
      ADD_FAILURE() << c.json;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.pointer(), c.pointer);
      EXPECT_EQ(e.detail(), c.reason);
    }
  }
}

}  // namespace
}  // namespace engine::test
