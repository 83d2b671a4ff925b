#include "gui/no_internet_gui.h"

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/net/web.h"
#include "engine/net/web_request.h"

namespace KeltoExtension::GUI {

void NoInternetGUI::Start() {
  engine::Engine::Current().Get<engine::Web>();  // requests move only while the Web system runs
  if (popup) popup->SetActive(false);
}

void NoInternetGUI::Update() {
  if (isRequesting || engine::Time::time() < kFirstCheckTime) return;
  isRequesting = true;
  StartTask(Check());
}

engine::Task NoInternetGUI::Check() {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await engine::Wait(timeDelay);
  // A plain pointer in the awaited predicate: the frame's shared_ptr keeps the request alive.
  const engine::WebRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  isRequesting = false;
  if (popup) popup->SetActive(request->result() == engine::WebRequestResult::ConnectionError);
}

void NoInternetGUI::Reflect(engine::Reflector<NoInternetGUI>& r) {
  r.Field("popup", &NoInternetGUI::popup)
      .Field("timeDelay", &NoInternetGUI::timeDelay)
      .Field("url", &NoInternetGUI::url);
}

}  // namespace KeltoExtension::GUI
