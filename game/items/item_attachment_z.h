#pragma once
// What a carried item does to a boss when the character attacks with it (the rocket launcher).
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class BossZ;

class ItemAttachmentZ : public engine::Component {
 public:
  virtual void Attack(BossZ* boss) = 0;
  static void Reflect(engine::Reflector<ItemAttachmentZ>&) {}
};
