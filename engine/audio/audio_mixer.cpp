/*
 * Turns loaded mixer content into a linked tree and finds groups by name or path. OnLoaded comes
 * first: it resolves parent names to pointers, builds the paths and fills targets_, which SetFloat
 * and GetFloat read. Those pointers lead into the groups vector, so it must not grow or be
 * reordered afterwards. Gain is worked out anew on each call, so a changed volume counts from the
 * next call.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace engine {

float DecibelsToGain(float decibels) {
  // -6 dB gives about 0.501 and 20 dB gives 10. The cut-off gives an exact zero, which lets the
  // mix skip the voice instead of resampling it.
  return decibels <= kSilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= DecibelsToGain(g->volume);
  return gain;
}

// With duplicate names the first in the list wins.
AudioMixerGroup* AudioMixer::Group(std::string_view name) {
  for (AudioMixerGroup& g : groups)
    if (g.name == name) return &g;
  return nullptr;
}

void AudioMixer::OnLoaded() {
  auto fail = [this](const std::string& pointer, const std::string& detail) {
    const std::string asset = path().substr(0, path().find('#'));
    const std::string file =
        Engine::HasCurrent() ? Engine::Current().Get<Content>().FilePath(asset) : asset;
    throw ContentError(file, pointer, detail);
  };
  for (size_t i = 0; i < groups.size(); ++i) {
    AudioMixerGroup& g = groups[i];
    if (g.name.empty()) fail("/groups/" + std::to_string(i) + "/name", "a group needs a name");
    g.parent_ = nullptr;
    if (!g.parent.empty()) {
      g.parent_ = Group(g.parent);
      if (!g.parent_)
        fail("/groups/" + std::to_string(i) + "/parent", "no group named \"" + g.parent + "\"");
    }
  }
  // Paths wait until all parents are linked, as a group may name a parent listed after it.
  for (size_t i = 0; i < groups.size(); ++i) {
    AudioMixerGroup& g = groups[i];
    g.path_ = g.name;
    size_t depth = 0;
    for (const AudioMixerGroup* p = g.parent_; p; p = p->parent_) {
      // A chain without a loop has fewer parents than there are groups, so a greater depth proves
      // a loop: two groups naming each other fail at depth 3. Gain walks the same chain with no
      // such check and relies on this one.
      if (++depth > groups.size())
        fail("/groups/" + std::to_string(i) + "/parent", "the parent chain loops");
      g.path_ = p->name + "/" + g.path_;
    }
  }
  targets_.clear();
  for (size_t i = 0; i < exposed.size(); ++i) {
    AudioMixerGroup* g = Group(exposed[i].group);
    if (!g)
      fail("/exposed/" + std::to_string(i) + "/group",
           "no group named \"" + exposed[i].group + "\"");
    targets_.push_back(g);
  }
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (size_t i = 0; i < exposed.size() && i < targets_.size(); ++i)
    if (exposed[i].name == parameter) {
      targets_[i]->volume = decibels;
      return true;
    }
  return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (size_t i = 0; i < exposed.size() && i < targets_.size(); ++i)
    if (exposed[i].name == parameter) {
      decibels = targets_[i]->volume;
      return true;
    }
  return false;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<AudioMixerGroup*> found;
  for (AudioMixerGroup& g : groups) {
    const std::string_view p = g.path_;
    // A match has to start at a path segment: "Sfx" matches "Master/Sfx" but not "Master/BigSfx".
    // The size tests come first so that the index cannot go below zero.
    const bool tail = p.size() >= subPath.size() && p.ends_with(subPath) &&
                      (p.size() == subPath.size() || p[p.size() - subPath.size() - 1] == '/');
    if (subPath.empty() || tail) found.push_back(&g);
  }
  return found;
}

}  // namespace engine
