/*
 * Turns the collider pairs reported through Touching into trigger enter, stay and exit calls.
 * Dispatch compares the sorted pairs found now with those kept from the last step, queues an event
 * for each difference or continuation, and then delivers them to both sides. Handlers may destroy
 * colliders or end pairs while this runs, so pairs hold handle keys instead of pointers and are
 * marked dead, not removed, until the next merge.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Index in the high half, generation in the low: index 3, generation 2 gives 0x0000000300000002. A
// reused slot thus gets a different key.
uint64_t KeyOf(const Collider& c) {
  const HandleId id = c.handleId();
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

Collider* Resolve(uint64_t key) {
  const HandleTable* table = HandleTable::Current();
  if (!table) return nullptr;
  void* p = table->Resolve(table->Named(static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)));
  return p ? static_cast<Collider*>(static_cast<Component*>(p)) : nullptr;
}

}  // namespace

void TriggerTracker::Touching(const Collider& a, const Collider& b) {
  const uint64_t ka = KeyOf(a), kb = KeyOf(b);
  // The smaller key goes first, so (a, b) and (b, a) become one pair that the sort and unique in
  // Dispatch can merge.
  found_.push_back(ka < kb ? Key{ka, kb} : Key{kb, ka});
}

size_t TriggerTracker::pairCount() const {
  return static_cast<size_t>(
      std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.alive; }));
}

void TriggerTracker::Dispatch() {
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

  // Merge the pairs of the last step with those found now.
  next_.clear();
  events_.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    // Pairs ended by EndPairsOf have already had their exit, so they are dropped without an event.
    if (i < pairs_.size() && !pairs_[i].alive) {
      ++i;
      continue;
    }
    // Both lists are sorted, so one pass suffices: old {A, B} against found {B, C} gives exit A,
    // stay B, enter C.
    if (j >= found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j])) {
      if (pairs_[i].entered) events_.push_back({pairs_[i].key, Kind::Exit, -1});
      ++i;
    } else {
      const bool stays = i < pairs_.size() && pairs_[i].key == found_[j];
      const bool entered = stays && pairs_[i].entered;
      // The index is the pair's place in next_, which becomes pairs_ after the swap. A pair whose
      // enter never went out gets Enter again, not Stay.
      events_.push_back(
          {found_[j], entered ? Kind::Stay : Kind::Enter, static_cast<int>(next_.size())});
      next_.push_back({found_[j++], true, entered});
      if (stays) ++i;
    }
  }
  pairs_.swap(next_);

  // Exits first, so moving from one volume into the next reads in order.
  for (Kind kind : {Kind::Exit, Kind::Enter, Kind::Stay})
    for (size_t e = 0; e < events_.size(); ++e) {
      const Event& event = events_[e];
      if (event.kind != kind) continue;
      if (kind == Kind::Enter) {
        Pair& pair = pairs_[static_cast<size_t>(event.pair)];
        // An earlier handler in this dispatch may have ended the pair.
        if (!pair.alive) continue;
        pair.entered = true;  // before the calls: an exit from inside them must go out
      }
      Deliver(kind, event.key, event.pair);
    }
}

void TriggerTracker::EndPairsOf(const Collider& c) {
  const uint64_t k = KeyOf(c);
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (!p.alive || (p.key.a != k && p.key.b != k)) continue;
    p.alive = false;  // before the calls: a handler may end more pairs
    // Exits carry -1 because their pair is dead or gone, which skips the liveness check in
    // DeliverSide.
    if (p.entered) Deliver(Kind::Exit, p.key, -1);
  }
}

void TriggerTracker::Deliver(Kind kind, const Key& key, int pair) {
  DeliverSide(kind, key.a, key.b, pair);
  DeliverSide(kind, key.b, key.a, pair);
}

void TriggerTracker::DeliverSide(Kind kind, uint64_t self, uint64_t other, int pair) {
  Collider* collider = Resolve(self);
  if (!collider) return;
  // The collider's own object is told first, then its body's object if that is another one.
  Ref<GameObject> targets[2] = {&collider->gameObject(), nullptr};
  if (Rigidbody* body = collider->attachedRigidbody(); body && &body->gameObject() != targets[0])
    targets[1] = &body->gameObject();
  for (const Ref<GameObject>& target : targets) {
    // Everything is looked up again before each call: handlers may destroy or disable anything.
    for (size_t i = 0;; ++i) {
      GameObject* go = target.Get();
      Collider* otherCollider = Resolve(other);
      if (!go || !otherCollider || i >= go->components().size()) break;
      // Ends this side's delivery once a handler has ended the pair.
      if (pair >= 0 && !pairs_[static_cast<size_t>(pair)].alive) return;
      Component* c = go->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      try {
        switch (kind) {
          case Kind::Enter:
            c->OnTriggerEnter(*otherCollider);
            break;
          case Kind::Stay:
            c->OnTriggerStay(*otherCollider);
            break;
          case Kind::Exit:
            c->OnTriggerExit(*otherCollider);
            break;
        }
      } catch (const FatalError&) {
        // Fatal errors pass through; other standard exceptions are logged, so one failing handler
        // doesn't silence the rest.
        throw;
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in a trigger call: ") + e.what());
      }
    }
  }
}

}  // namespace engine
