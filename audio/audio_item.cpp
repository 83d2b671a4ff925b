/*
 * Plays clips through the audio source on the same object and steps two timed processes from
 * Update: the volume fade in ieSmooth and the end of a one-shot in oneShotEnd_. The play methods
 * show the object first, because both processes depend on it being active and OnDisable cancels
 * them. When a one-shot's time comes, Update runs the finished callback, which is how the
 * manager's effects get back to the spare queue.
 */
#include "audio/audio_item.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace KeltoExtension {

namespace {
// The engine only reads clips; the source's field is non-const for content's sake.
engine::AudioClip* Mutable(const engine::AudioClip* clip) {
  return const_cast<engine::AudioClip*>(clip);
}
// A one-shot is reported done a little after its end so the last samples reach the device.
constexpr double kOneShotTail = 0.1;
constexpr float kFadeEpsilon = 0.01f;
}  // namespace

void AudioItem::Reflect(engine::Reflector<AudioItem>&) {}

engine::AudioSource* AudioItem::source() {
  if (!source_) source_ = GetComponent<engine::AudioSource>();
  return source_;
}

void AudioItem::Show() { gameObject().SetActive(true); }

void AudioItem::PlaySoundOnce(const engine::AudioClip* clip) {
  if (!clip) return;
  Show();
  engine::AudioSource* s = source();
  if (!s) return;
  s->volume = 1;
  s->loop = false;
  s->clip = Mutable(clip);
  s->SetTime(0);
  s->Play();
  // The end is worked out once, on the unscaled clock, so time scaling does not move it: a 2 s
  // clip started at 10.0 is reported by the first Update at or after 12.1.
  oneShotEnd_ = engine::Time::clocks().unscaledTime + clip->length() + kOneShotTail;
}

void AudioItem::PlaySoundLoop(const engine::AudioClip* clip) {
  Show();
  engine::AudioSource* s = source();
  if (!s) return;
  s->clip = Mutable(clip);
  s->loop = true;
  s->volume = 1;
  s->Play();
}

void AudioItem::Play() {
  Show();
  if (engine::AudioSource* s = source()) s->Play();
}

void AudioItem::StopSound() {
  if (engine::AudioSource* s = source()) s->Stop();
}

void AudioItem::PauseImmedietely() {
  StopFade();
  if (engine::AudioSource* s = source()) {
    s->volume = 0;
    s->Pause();
  }
}

void AudioItem::UnpauseImmedietely() {
  StopFade();
  if (engine::AudioSource* s = source()) {
    s->volume = 1;
    s->UnPause();
  }
}

void AudioItem::PauseSmoothy(float speed) { StartFade(0, speed, true); }
void AudioItem::UnpauseSmoothy(float speed) { StartFade(1, speed, false); }

void AudioItem::StartFade(float target, float speed, bool pauseAtEnd) {
  // A fade, like a task, needs the object shown to run.
  if (!isActiveAndEnabled() || !source()) return;
  // Stamped with the current frame because the first step is taken right here; Update would
  // otherwise step the fade a second time in the same frame.
  ieSmooth = Fade{target, speed, pauseAtEnd, true, engine::Time::frameCount()};
  StepFade();
}

bool AudioItem::StepFade() {
  engine::AudioSource* s = source();
  if (!s) {
    StopFade();
    return true;
  }
  // Each step covers only a share of the remaining distance, so the volume may never equal the
  // target; within 0.01 counts as arrived.
  if (std::abs(s->volume - ieSmooth.target) <= kFadeEpsilon) {
    // StopFade clears only the running flag, so pauseAtEnd can still be read afterwards.
    StopFade();
    if (ieSmooth.pauseAtEnd)
      s->Pause();
    else
      s->UnPause();
    return true;
  }
  // With speed 5 and a 0.02 s frame k is 0.1, so a fade from 1 to 0 goes 0.9, 0.81 and so on. The
  // clamp to 1 keeps a long frame from overshooting the target.
  const float k = std::clamp(ieSmooth.speed * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  s->volume += (ieSmooth.target - s->volume) * k;
  return false;
}

void AudioItem::Update() {
  if (ieSmooth.running && ieSmooth.lastFrame != engine::Time::frameCount()) {
    ieSmooth.lastFrame = engine::Time::frameCount();
    StepFade();
  }
  if (oneShotEnd_ >= 0 && engine::Time::clocks().unscaledTime >= oneShotEnd_) {
    oneShotEnd_ = -1;
    // Cleared before the call: the callback may start the next sound on this item.
    auto done = std::move(finished);
    finished = nullptr;
    if (done) done();
  }
}

void AudioItem::OnDisable() {
  StopFade();
  // A hidden item forgets its pending end, and finished is not run for it.
  oneShotEnd_ = -1;
}

void AudioItem::SetMixer(engine::AudioMixerGroup* group) {
  if (engine::AudioSource* s = source()) s->outputAudioMixerGroup = group;
}

void AudioItem::Set3DSound(engine::AudioRolloffMode rolloff, float minDistance, float maxDistance) {
  if (engine::AudioSource* s = source()) {
    s->spatialBlend = 1;
    s->rolloffMode = rolloff;
    s->minDistance = minDistance;
    s->maxDistance = maxDistance;
  }
}

void AudioItem::SetNormalSound() {
  if (engine::AudioSource* s = source()) s->spatialBlend = 0;
}

bool AudioItem::IsPlaying() {
  engine::AudioSource* s = source();
  return s && s->isPlaying();
}

// With no manager there is no queue to return to, so the object is only hidden.
void AudioItem::Recyle() {
  if (AudioManager* manager = AudioManager::Ins())
    manager->RecycleAudioItem(this);
  else
    gameObject().SetActive(false);
}

}  // namespace KeltoExtension
