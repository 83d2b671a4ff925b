#pragma once
// An obstacle fed with items (a hungry monster, a bowl): it shows what it still wants, takes one
// wanted item per action of the character and raises GoEating once it has them all.
#include <functional>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/player/player_trigger_interfaces.h"
#include "engine/core/game_object.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/items/item_icon_z.h"

class ItemDataZ;
class ItemIconZ;
class ItemZ;
class ObstacleDataZ;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CollectItemObstacleZ : public engine::Component, public IPlayerStayTriggerZ {
 public:
  ObstacleDataZ* data = nullptr;
  engine::Ref<engine::Transform> iconParent;
  std::vector<engine::Ref<engine::Transform>> iconSlots;
  engine::TemplateRef iconTemplate;
  engine::Ref<engine::Transform> consumePoint;
  std::vector<engine::Ref<ItemIconZ>> icons;
  bool needConsume = false;
  bool consuming = false;
  engine::Ref<engine::GameObject> DisplayAfterFinish;
  std::function<void()> GoEating;

  virtual bool Interactable() const = 0;
  void Start() override { Init(); }
  virtual void Init();
  virtual void Consume(ItemDataZ* record);
  void OnPlayerStay(PlayerZ& player) override;

  static void Reflect(engine::Reflector<CollectItemObstacleZ>& r) {
    r.Field("data", &CollectItemObstacleZ::data)
        .Field("iconParent", &CollectItemObstacleZ::iconParent)
        .Field("iconSlots", &CollectItemObstacleZ::iconSlots)
        .Field("iconTemplate", &CollectItemObstacleZ::iconTemplate)
        .Field("consumePoint", &CollectItemObstacleZ::consumePoint)
        .Field("DisplayAfterFinish", &CollectItemObstacleZ::DisplayAfterFinish);
  }

 private:
  void Finish();
  void Eat(PlayerZ& player);
};
