#pragma once
// The trigger pairs that touch, from one physics step to the next, and the enter, stay and exit
// calls when that changes. Pairs are keyed by the colliders' handles, so a collider destroyed in
// the middle of a dispatch is never called, and handlers may enable, disable, destroy or move
// colliders while calls are going out (each call checks that its pair is still alive).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class TriggerTracker {
 public:
  // Each step: Begin, Touching for every touching pair found (repeats are fine), Dispatch.
  void Begin() { found_.clear(); }
  void Touching(const Collider& a, const Collider& b);
  void Dispatch();
  // Ends every pair of `c` now, with an exit to both sides.
  void EndPairsOf(const Collider& c);
  size_t pairCount() const;

 private:
  struct Key {
    uint64_t a, b;  // handles, a < b
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Pair {
    Key key;
    bool alive;
    bool entered;  // its enter went out: an end before that is silent
  };
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Event {
    Key key;
    Kind kind;
    int pair;  // index into pairs_ for enter and stay
  };

  void Deliver(Kind kind, const Key& key, int pair);
  void DeliverSide(Kind kind, uint64_t self, uint64_t other, int pair);

  std::vector<Pair> pairs_;  // sorted by key; dead ones are dropped at the next Dispatch
  std::vector<Pair> next_;
  std::vector<Key> found_;
  std::vector<Event> events_;
};

}  // namespace engine
