#pragma once
// A tree of mixer groups, each with a volume in decibels, and named parameters exposed to code
// that set a group's volume. Content:
//
//   {"$type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master", "volume": -6}],
//    "exposed": [{"name": "SfxVolume", "group": "Sfx"}]}
//
// The lists are fixed once loaded: sources keep pointers to the groups.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"

namespace engine {

// At or below this a group is silent (a volume of 0 is about -120 dB).
inline constexpr float kSilentDecibels = -80.0f;
float DecibelsToGain(float decibels);

struct AudioMixerGroup {
  std::string name;
  std::string parent;  // name of the parent group; empty for a root
  float volume = 0;    // dB

  // Linear gain of this group and every group above it.
  float Gain() const;
  const std::string& path() const { return path_; }  // "Master/Sfx"
  const AudioMixerGroup* parentGroup() const { return parent_; }

  static void Reflect(Reflector<AudioMixerGroup>& r) {
    r.Field("name", &AudioMixerGroup::name)
        .Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume);
  }

 private:
  friend class AudioMixer;
  const AudioMixerGroup* parent_ = nullptr;
  std::string path_;
};

struct AudioMixerParameter {
  std::string name;
  std::string group;

  static void Reflect(Reflector<AudioMixerParameter>& r) {
    r.Field("name", &AudioMixerParameter::name).Field("group", &AudioMixerParameter::group);
  }
};

class AudioMixer : public DataAsset {
 public:
  std::vector<AudioMixerGroup> groups;
  std::vector<AudioMixerParameter> exposed;

  static void Reflect(Reflector<AudioMixer>& r) {
    r.Field("groups", &AudioMixer::groups).Field("exposed", &AudioMixer::exposed);
  }
  // Links parents and parameters; an unknown or looping name throws ContentError.
  void OnLoaded() override;

  // The volume (dB) of the group behind an exposed parameter; false for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;
  // Groups whose path ends with `subPath` ("Sfx", "Master/Sfx"), in list order; every group
  // for an empty one.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);

 private:
  AudioMixerGroup* Group(std::string_view name);
  std::vector<AudioMixerGroup*> targets_;  // per exposed parameter
};

}  // namespace engine
