#pragma once
// One reusable player of sounds: an object with an audio source, drawn from the manager's spare
// queue, playing either a one-shot (and reporting when it ends) or a loop.
// The one-shot wait and the volume fade are stepped in Update rather than run as coroutines: a
// coroutine frame per effect would allocate on every play. Like tasks, both stop when the
// object is hidden.
#include <cstdint>
#include <functional>

#include "engine/audio/spatial.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {
class AudioClip;
class AudioSource;
struct AudioMixerGroup;
}  // namespace engine

namespace KeltoExtension {

class AudioItem : public engine::Component {
 public:
  // Run once when a one-shot ends, then cleared.
  std::function<void()> finished;

  engine::AudioSource* source();

  void PlaySoundOnce(const engine::AudioClip* clip);
  void PlaySoundLoop(const engine::AudioClip* clip);
  void Play();
  void StopSound();
  void PauseImmedietely();
  void UnpauseImmedietely();
  void PauseSmoothy(float speed);
  void UnpauseSmoothy(float speed);

  void SetMixer(engine::AudioMixerGroup* group);
  void Set3DSound(engine::AudioRolloffMode rolloff, float minDistance, float maxDistance);
  void SetNormalSound();
  bool IsPlaying();
  void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
  // Back to the manager's spare queue (or destroyed when there is no manager).
  void Recyle();

  bool IsFading() const { return ieSmooth.running; }
  bool IsWaitingForOneShot() const { return oneShotEnd_ >= 0; }
  bool IsSpare() const { return spare_; }

  void Update() override;
  void OnDisable() override;

  static void Reflect(engine::Reflector<AudioItem>& r);

 private:
  friend class AudioManager;
  struct Fade {
    float target = 0;
    float speed = 0;
    bool pauseAtEnd = false;  // else unpause at the end
    bool running = false;
    uint64_t lastFrame = 0;  // stepped at most once a frame
  };
  void StartFade(float target, float speed, bool pauseAtEnd);
  bool StepFade();  // true once done
  void StopFade() { ieSmooth.running = false; }
  void Show();

  engine::AudioSource* source_ = nullptr;
  Fade ieSmooth;
  double oneShotEnd_ = -1;  // real time the one-shot is over; negative when none
  bool spare_ = false;
};

// Recycles every item of the list, then empties it.
namespace AudioExtension {
template <class List>
void Recyle(List& items) {
  for (auto* item : items)
    if (item) item->Recyle();
  items.clear();
}
}  // namespace AudioExtension

}  // namespace KeltoExtension
