#pragma once
// The trigger volume on the character that collects the interactable objects within reach.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class InteractableObjectZ;

class InteractableTriggerZ : public engine::Component {
 public:
  std::vector<engine::Ref<InteractableObjectZ>> detectedObjects;  // in order of arrival

  bool HasObject() const { return !detectedObjects.empty(); }
  // The last detected object whose required item is in stock; removed from the list.
  InteractableObjectZ* PopInteractableItem();
  void Clear() { detectedObjects.clear(); }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::Reflector<InteractableTriggerZ>&) {}

 private:
  engine::Subscription loadedSub_;
};
