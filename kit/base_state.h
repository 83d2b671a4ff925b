#pragma once
// One state of a StateMachine. The machine creates each state class once and keeps it, so a
// state's fields survive between visits. States need a constructor without arguments.
namespace KeltoExtension {

template <class TOwner>
class StateMachine;

template <class TOwner>
class BaseState {
 public:
  virtual ~BaseState() = default;

  void Init(StateMachine<TOwner>* machine) { stateMachine = machine; }
  TOwner* Owner() const { return stateMachine->Owner(); }

  // Once, right after the machine creates the state.
  virtual void OnCreated() {}
  virtual void Enter() {}
  // The slower logic tick: decisions, target selection.
  virtual void HandleLogic() {}
  virtual void FrameUpdate() {}
  // Called by the owner in each physics step, not by the machine.
  virtual void PhysicsUpdate() {}
  virtual void Exit() {}

 protected:
  StateMachine<TOwner>* stateMachine = nullptr;
};

}  // namespace KeltoExtension
