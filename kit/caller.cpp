/*
 * Gates an action on a deadline in game time; a successful Call asks the virtual ResetNextTime for
 * the next one.
 */
#include "kit/caller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace KeltoExtension {

bool Caller::CanCall() const { return engine::Time::time() > nextTime; }

bool Caller::Call() {
  if (!(engine::Time::time() > nextTime)) return false;
  ResetNextTime();
  return true;
}

float Caller::GetTimeLeft() const { return nextTime - engine::Time::time(); }

float DelayCaller::CurrentTime() const {
  return fixedTime ? engine::Time::fixedTime() : engine::Time::time();
}

// Measured from now, not from the old deadline: with a delay of 2, a call at 10.5 is next due
// after 12.5.
void DelayCaller::ResetNextTime() { nextTime = CurrentTime() + timeDelay; }

float RandomDelayCaller::CurrentTime() const {
  return fixedTime ? engine::Time::fixedTime() : engine::Time::time();
}

void RandomDelayCaller::ResetNextTime() {
  nextTime = CurrentTime() + engine::Random::Shared().Range(timeDelayMin, timeDelayMax);
}

}  // namespace KeltoExtension
