#pragma once
// Watches the connection with back-to-back requests to an always-up page and shows its popup
// while the requests fail to connect.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class NoInternetGUI : public engine::Component {
 public:
  static constexpr const char* kCheckUrl = "https://www.example.com/";
  static constexpr float kFirstCheckTime = 5.5f;  // game seconds, leaves start-up alone

  engine::Ref<engine::GameObject> popup;
  float timeDelay = 1;
  std::string url = kCheckUrl;
  bool isRequesting = false;

  void Start() override;
  void Update() override;
  // A check cut short by hiding starts afresh when shown again.
  void OnDisable() override { isRequesting = false; }

  static void Reflect(engine::Reflector<NoInternetGUI>& r);

 private:
  engine::Task Check();
};

}  // namespace KeltoExtension::GUI
