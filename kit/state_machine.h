#pragma once
// A finite-state machine driven by its owner: FrameUpdate each frame runs the current state and,
// on every (handleLogicInterval + 1)-th call, its logic tick. Until the first ChangeState the
// current and previous states are two plain BaseStates that do nothing.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "kit/base_state.h"
#include "kit/type_name.h"

namespace KeltoExtension {

template <class TOwner>
class StateMachine {
 public:
  StateMachine(TOwner* owner, int logicInterval)
      : owner_(owner),
        initialPrev_(std::make_unique<BaseState<TOwner>>()),
        initialCurrent_(std::make_unique<BaseState<TOwner>>()),
        handleLogicInterval(logicInterval) {
    initialPrev_->Init(this);
    initialCurrent_->Init(this);
    prev_ = initialPrev_.get();
    current_ = initialCurrent_.get();
    current_->Enter();
  }
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // The machine's one instance of TState, created (then Init, then OnCreated) on first request.
  template <class TState>
  TState* GetState() {
    static_assert(std::is_base_of_v<BaseState<TOwner>, TState>,
                  "a state derives from BaseState<TOwner>");
    const std::string& key = FullTypeName<TState>();
    auto it = states_.find(key);
    if (it == states_.end()) {
      auto created = std::make_unique<TState>();
      TState* raw = created.get();
      states_.emplace(key, std::move(created));
      raw->Init(this);
      raw->OnCreated();
      return raw;
    }
    return static_cast<TState*>(it->second.get());
  }

  // Exit of the old state comes before the target is created, so a new state's OnCreated runs
  // after it. Changing to the current state exits and re-enters it.
  template <class TState>
  void ChangeState() {
    CurrentStateName = FullTypeName<TState>();
    current_->Exit();
    BaseState<TOwner>* target = GetState<TState>();
    prev_ = current_;
    current_ = target;
    current_->Enter();
  }

  // The previous state stays as it is, so a second return re-enters the same state.
  void BackToPrevState() {
    current_->Exit();
    prev_->Enter();
    current_ = prev_;
  }

  void FrameUpdate() {
    current_->FrameUpdate();
    // Not reset by a change of state: the logic beat stays regular.
    if (frameCount < handleLogicInterval) {
      ++frameCount;
    } else {
      current_->HandleLogic();
      frameCount = 0;
    }
  }

  BaseState<TOwner>* CurrentState() const { return current_; }
  BaseState<TOwner>* PrevState() const { return prev_; }
  TOwner* Owner() const { return owner_; }

  // The full type name of the state last entered through ChangeState, for inspection.
  std::string CurrentStateName;

 private:
  std::unordered_map<std::string, std::unique_ptr<BaseState<TOwner>>> states_;
  TOwner* owner_;
  std::unique_ptr<BaseState<TOwner>> initialPrev_, initialCurrent_;
  BaseState<TOwner>* current_ = nullptr;
  BaseState<TOwner>* prev_ = nullptr;

 public:
  int handleLogicInterval;
  int frameCount = 0;
};

}  // namespace KeltoExtension
