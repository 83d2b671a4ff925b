/*
 * Finds or builds screens by name and routes rating requests to a screen. GetGUI looks in
 * instantiatedGUIs first; on a miss, Create instantiates the template under this transform and
 * Adopt either records the screen or destroys the object. The class-based templates in the header
 * use the same Create and Adopt, so both ways share one map.
 */
#include "gui/gui_controller.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "gui/rate_gui.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension::GUI {

void GUIController::Awake() {
  // Captures nothing: the controller is looked up when the hook runs, so the hook holds no pointer
  // to this object.
  ScreenHooks::Current().openRatingScreen = [](std::function<void()> onClose) {
    if (RateGUI* rate = GUIController::Ins()->Open<RateGUI>()) {
      rate->OnClose(std::move(onClose));
      return;
    }
    if (onClose) onClose();  // no prompt to wait for
  };
}

engine::GameObject* GUIController::Create(std::string_view subPath, const std::string& guiName) {
  std::string path = resourcePath;
  path += subPath;
  path += guiName;
  engine::Content& content = engine::Content::Get();
  // With an error code the check does not throw; a file system failure simply counts as a missing
  // template.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(content.FilePath(path), ec)) {
    LogError("Cant find " + guiName +
             ". Please check path and prefab name to instantiate this GUI.");
    return nullptr;
  }
  LogInfor("Instantiated GUI: " + guiName);
  engine::GameObject* created = content.Instantiate(path, &transform());
  if (created) created->SetName(guiName);
  return created;
}

void GUIController::Adopt(engine::GameObject* created, BaseGUI* gui, const std::string& guiName) {
  if (!gui) {
    LogError("The template of " + guiName + " has no " + guiName + " on its root.");
    // Without this the rejected object would stay under the controller with no entry pointing to
    // it.
    engine::GameObject::Destroy(created);
    return;
  }
  // Assigning matters when the name is already there with an empty reference, which a plain insert
  // would keep.
  instantiatedGUIs.insert_or_assign(guiName, engine::Ref<BaseGUI>(gui));
}

BaseGUI* GUIController::GetGUI(std::string_view guiName) {
  if (auto it = instantiatedGUIs.find(guiName); it != instantiatedGUIs.end() && it->second)
    return it->second.Get();
  const std::string name(guiName);
  engine::GameObject* created = Create({}, name);
  if (!created) return nullptr;
  BaseGUI* gui = created->GetComponent<BaseGUI>();
  if (gui && gui->GuiName() != name) gui = nullptr;  // another screen's class on the root
  Adopt(created, gui, name);
  return gui;
}

BaseGUI* GUIController::Close(std::string_view guiName) {
  BaseGUI* gui = GetGUI(guiName);
  if (gui) gui->Close();
  return gui;
}

void GUIController::HideAllGUI() {
  // Copied: a close callback may open a screen that was not created yet.
  std::vector<engine::Ref<BaseGUI>> screens;
  screens.reserve(instantiatedGUIs.size());
  for (auto& [name, gui] : instantiatedGUIs) screens.push_back(gui);
  // References are tested one by one because an earlier close may have destroyed a later screen.
  for (auto& gui : screens)
    if (gui) gui->Close();
}

void GUIController::LogInfor(std::string_view content) const {
  if (!showLog) return;
  std::string line = "[GuiController] ";
  line += content;
  engine::Log::Info(line);
}

// Unlike LogInfor, this ignores showLog, so errors are logged even when the log is switched off.
void GUIController::LogError(std::string_view content) const {
  std::string line = "[GuiController] ";
  line += content;
  engine::Log::Error(line);
}

void GUIController::Reflect(engine::Reflector<GUIController>& r) {
  r.Field("showLog", &GUIController::showLog).Field("resourcePath", &GUIController::resourcePath);
}

}  // namespace KeltoExtension::GUI
