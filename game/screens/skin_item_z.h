#pragma once
// One row of the skin shop: the skin's preview and name, whether it is locked, and either the
// get button (free, coins or advert), the wear button or the worn mark.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/flow/data/shop_data_z.h"
#include "gui/list/item_view.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

class RewardButtonZ;

class SkinItemZ : public KeltoExtension::GUI::ItemView<ShopDataZ> {
 public:
  engine::Ref<engine::ui::Image> avatarImage, bgImage;
  std::vector<const engine::ui::Sprite*> bgSprites;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::GameObject> lockedGroup, unlockedGroup, usingGroup;
  engine::Ref<engine::ui::Button> useButton;
  engine::Ref<RewardButtonZ> rewardButton;

  static void Reflect(engine::Reflector<SkinItemZ>& r);
  void Start() override;
  void SetData(ShopDataZ* record, int index) override;
  void ResetStates();
  void OnClickUse();
  void OnChangeUsing(const std::string& listID, ShopDataZ* record);
  void OwnSkin();

 private:
  void ShowWearing();
};
