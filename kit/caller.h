#pragma once
// Timed callers: `Call()` lets an action through at most once per interval of game time. A new
// caller is due at once (nextTime starts at 0).
#include "engine/content/reflector.h"

namespace KeltoExtension {

class Caller {
 public:
  virtual ~Caller() = default;

  bool CanCall() const;
  bool Call();
  void SetNextTime(float t) { nextTime = t; }
  // Negative when due.
  float GetTimeLeft() const;
  virtual void ResetNextTime() {}

  float nextTime = 0;
};

class DelayCaller : public Caller {
 public:
  DelayCaller() = default;
  explicit DelayCaller(float delay) : timeDelay(delay) {}

  void SetDelayTime(float t) { timeDelay = t; }
  void SetTimeDelay(float t) { timeDelay = t; }
  // The clock the next interval is measured from; Call still compares against game time.
  float CurrentTime() const;
  void ResetNextTime() override;

  float timeDelay = 0;
  bool fixedTime = false;

  static void Reflect(engine::Reflector<DelayCaller>& r) {
    r.Field("timeDelay", &DelayCaller::timeDelay).Field("fixedTime", &DelayCaller::fixedTime);
  }
};

class RandomDelayCaller : public Caller {
 public:
  RandomDelayCaller() = default;
  RandomDelayCaller(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}

  void SetTime(float min, float max) {
    timeDelayMin = min;
    timeDelayMax = max;
  }
  float TimeDelayMin() const { return timeDelayMin; }
  float TimeDelayMax() const { return timeDelayMax; }
  float CurrentTime() const;
  void ResetNextTime() override;

  float timeDelayMin = 0;
  float timeDelayMax = 0;
  bool fixedTime = false;

  static void Reflect(engine::Reflector<RandomDelayCaller>& r) {
    r.Field("timeDelayMin", &RandomDelayCaller::timeDelayMin)
        .Field("timeDelayMax", &RandomDelayCaller::timeDelayMax)
        .Field("fixedTime", &RandomDelayCaller::fixedTime);
  }
};

}  // namespace KeltoExtension
