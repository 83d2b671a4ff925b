#pragma once
// An engine-wide service that runs at fixed points of the frame (physics, UI, tweens, render).
namespace engine {

class System {
 public:
  virtual ~System() = default;
  // Lower runs first within a phase.
  virtual int order() const { return 0; }
  virtual void InputDispatch() {}           // phase 1, after the host fed input
  virtual void FixedStep(double /*dt*/) {}  // phase 2, after FixedUpdate of each fixed step
  virtual void AfterTasks() {}              // phase 4, after timed tasks resumed
  virtual void Render() {}                  // phase 5, after LateUpdate
  virtual void EndFrame() {}                // phase 6, before deferred destroys
};

}  // namespace engine
