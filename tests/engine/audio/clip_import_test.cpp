/*
 * Builds small WAV and Ogg files in memory, writes them through the fixture's `dir`, loads them
 * through `content` and compares the resulting AudioClip with the samples that went in. Good files
 * are checked for channels, rate, frame count and sample values, broken ones for a ContentError
 * that names the file and the reason. The last tests leave the synthetic files behind: one points
 * `content` at the shipped sounds, the other reaches a clip through a prefab's field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine::test {
namespace {

using ClipImportTest = AudioTest;

struct WavCase {
  // Doubles as the file name under Audio/, so two cases with one name would write to the same
  // path.
  const char* name;
  // The format tag of the "fmt " chunk: 1 is integer PCM, 3 is IEEE float.
  int encoding;
  int bits;
  bool extensible;
  // Roughly the rounding an encoding may cost. One 8-bit step is 1/128, about 0.0078, which 1/100
  // covers; one 16-bit step is 1/32768, about 0.00003, which 1e-4 covers.
  float tolerance;
};

TEST_F(ClipImportTest, WavEncodingsDecodeToTheSameSamples) {
  // Three stereo frames, left and right interleaved. Each value is a sum of a few powers of two,
  // so the float encodings hold it exactly and can ask for a tolerance of 0.
  const std::vector<float> stereo = {0.0f, 0.5f, -0.5f, 0.25f, 0.75f, -1.0f};
  const WavCase cases[] = {
      {"pcm8", 1, 8, false, 1.0f / 100}, {"pcm16", 1, 16, false, 1e-4f},
      {"pcm24", 1, 24, false, 1e-6f},    {"pcm32", 1, 32, false, 1e-6f},
      {"float32", 3, 32, false, 0},      {"float64", 3, 64, false, 0},
      {"ext16", 1, 16, true, 1e-4f},     {"extfloat", 3, 32, true, 0},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("Audio/") + c.name + ".wav";
    dir.Write(path, MakeWav(stereo, 2, 22050, c.encoding, c.bits, c.extensible));
    const AudioClip* clip = content.Load<AudioClip>(path);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Fatal, because the loop below reads six samples (3 frames of 2 channels) and would run off
    // the end of a shorter clip.
    ASSERT_EQ(clip->frames(), 3u);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050);
    for (size_t i = 0; i < stereo.size(); ++i)
      EXPECT_NEAR(clip->samples()[i], stereo[i], c.tolerance + 1e-7f) << "sample " << i;
  }
}

// A float file can hold anything; the mixer gets finite samples within [-1, 1].
TEST_F(ClipImportTest, FloatWavSamplesBeyondTheRangeAreKeptToIt) {
  const float inf = std::numeric_limits<float>::infinity();
  // NaN has no nearest value in the range, so it becomes silence. The others go to the nearer end:
  // 2 to 1, -3 to -1, and the infinities to 1 and -1. The 0.5 shows that samples already in range
  // pass unchanged.
  const std::vector<float> wild = {std::nanf(""), 2.0f, -3.0f, inf, -inf, 0.5f};
  const std::vector<float> kept = {0.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.5f};
  for (int bits : {32, 64}) {
    SCOPED_TRACE(bits);
    const std::string path = "Audio/wild" + std::to_string(bits) + ".wav";
    dir.Write(path, MakeWav(wild, 1, 8000, 3, bits));
    const AudioClip* clip = content.Load<AudioClip>(path);
    ASSERT_EQ(clip->frames(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(clip->samples()[i], kept[i]) << i;
  }
}

TEST_F(ClipImportTest, WavSkipsUnknownChunksAndOddPadding) {
  std::vector<uint8_t> wav = MakeWav({0.5f, -0.5f}, 1, 8000, 1, 16);
  // A three-byte "LIST" chunk, padded to four, before "fmt ".
  const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 12 is just past "RIFF", the four size bytes and "WAVE", where the first chunk begins. A
  // reader that moved on by the stated 3 bytes and not the padded 4 would look for the next tag
  // one byte early and miss "fmt ".
  wav.insert(wav.begin() + 12, std::begin(list), std::end(list));
  dir.Write("odd.wav", wav);
  const AudioClip* clip = content.Load<AudioClip>("odd.wav");
  ASSERT_EQ(clip->frames(), 2u);
  EXPECT_NEAR(clip->samples()[1], -0.5f, 1e-4f);
}

// Vorbis decodes in whole blocks, so the raw output can be longer than the sound. The clip must
// hold exactly the 1000 frames that were encoded.
TEST_F(ClipImportTest, OggDecodesToItsFrames) {
  dir.Write("Audio/quiet.ogg", MakeSilentOgg(2, 32000, 1000));
  const AudioClip* clip = content.Load<AudioClip>("Audio/quiet.ogg");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 32000);
  EXPECT_EQ(clip->frames(), 1000u) << "the last page's position trims the final block";
  // Samples are interleaved, hence two per frame. ASSERT ends the test at the first wrong one,
  // where EXPECT could report up to 2000.
  for (size_t i = 0; i < clip->frames() * 2; ++i) ASSERT_EQ(clip->samples()[i], 0.0f);
}

TEST_F(ClipImportTest, BadFilesAreContentErrorsNamingTheFile) {
  std::vector<uint8_t> noData = MakeWav({0.1f}, 1, 8000, 1, 16);
  noData.resize(noData.size() - 10);
  noData[noData.size() - 8] = 'x';  // the data chunk's tag
  std::vector<uint8_t> badBlock = MakeWav({0.1f}, 1, 8000, 1, 16);
  // Offset 32 is 12 bytes of RIFF header, 8 of chunk header, then tag, channels, rate and byte
  // rate (2 + 2 + 4 + 4). One 16-bit mono frame takes 2 bytes, so 7 contradicts the other fields.
  badBlock[32] = 7;  // block align
  // The "cut.ogg" case keeps 40 bytes of this, which ends inside the first page, before the Vorbis
  // identification header is complete.
  const std::vector<uint8_t> ogg = MakeSilentOgg(1, 8000, 10);
  const struct {
    const char* path;
    std::vector<uint8_t> bytes;
    // Only a part of the detail, found by substring. "wav.ogg" holds valid WAV bytes and still
    // fails as Ogg, so the extension picks the decoder and not the contents.
    const char* reason;
  } cases[] = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "no RIFF/WAVE header"},
      {"nodata.wav", noData, "no data chunk"},
      {"empty.wav", MakeWav({}, 1, 8000, 1, 16), "the data chunk holds no whole sample"},
      {"adpcm.wav", MakeWav({0.1f}, 1, 8000, 2, 4), "unsupported WAV encoding (format 2, 4 bits)"},
      {"block.wav", badBlock, "block size 7"},
      {"rate0.wav", MakeWav({0.1f}, 1, 0, 1, 16), "unsupported sample rate 0"},
      {"wav.ogg", MakeWav({0.1f}, 1, 8000, 1, 16), "not an Ogg Vorbis file"},
      {"cut.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 40), "not an Ogg Vorbis file"},
      {"rate.ogg", MakeSilentOgg(1, 500000, 10), "unsupported sample rate 500000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string file = dir.Write(c.path, c.bytes);
    try {
      content.Load<AudioClip>(c.path);
      // ADD_FAILURE does not return as FAIL would, so the remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_NE(e.detail().find(c.reason), std::string::npos) << e.what();
    }
    // A failed load fails the same way again, without reading the file.
    EXPECT_THROW(content.Load<AudioClip>(c.path), ContentError);
  }
  EXPECT_THROW(content.Load<AudioClip>("missing.wav"), ContentError);
}

TEST_F(ClipImportTest, TheShippedSoundsLoad) {
  content.SetRoot(PARKOUR_CONTENT_DIR);
  // Counts the files checked, so that a folder without any .wav cannot pass by skipping the loop
  // body.
  int count = 0;
  // The iterator does not descend, so sounds in subfolders are not checked. It throws if the
  // folder does not exist.
  for (const auto& entry : std::filesystem::directory_iterator(content.root() + "/Audio")) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const AudioClip* clip = content.Load<AudioClip>("Audio/" + entry.path().filename().string());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_GT(clip->length(), 0.01f);
    EXPECT_LE(clip->length(), 10.0f) << "keep the repository small";
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST_F(ClipImportTest, AClipFieldOfAComponentNamesTheFile) {
  dir.Write("Audio/jump.wav", MakeWav({0.25f, 0.5f}, 1, 11025, 1, 16));
  dir.Write("Prefabs/Jumper.json", R"({"components": [
      {"$type": "AudioSource", "clip": "Audio/jump.wav", "loop": true, "rolloffMode": "Linear",
       "spatialBlend": 1, "playOnAwake": false}]})");
  GameObject* go = content.Instantiate("Prefabs/Jumper");
  auto* source = go->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // Equality here means that the field and a direct load of the same path give one shared clip,
  // not two decoded copies.
  EXPECT_EQ(source->clip, content.Load<AudioClip>("Audio/jump.wav"));
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
  // The prefab's false must take effect before the component wakes, since a source plays on awake
  // by default.
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine::test
