#pragma once
// Creates each screen from its template ("GUI/" + sub path + class name) the first time it is
// asked for, keeps that one instance for the whole run, and opens and closes screens by class,
// or by class name for code that must not know the class.
//
//   GUIController::Ins()->Open<PlayGUIZ>();
//   GUIController::Ins()->Open<LoadingGUI>()->SetWait(...)->OnClose(...);
//   GUIController::Ins()->Open<CoverScreenZ>("FlashGUIZ")->Fade(...);
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "gui/base_gui.h"
#include "kit/auto_instantiate_singleton_kelto.h"
#include "kit/type_name.h"

namespace engine {
class GameObject;
}

namespace KeltoExtension::GUI {

// A screen class whose template sits in a sub folder declares
//   static constexpr const char* kGuiSubPath = "Popup";
// (plain concatenation: "GUI/" + "Popup" + name).
template <class T>
std::string_view GetSubPath() {
  if constexpr (requires { T::kGuiSubPath; })
    return T::kGuiSubPath ? std::string_view(T::kGuiSubPath) : std::string_view();
  else
    return {};
}

class GUIController : public AutoInstantiateSingletonKelto<GUIController> {
 public:
  bool showLog = false;
  std::string resourcePath = "GUI/";
  std::map<std::string, engine::Ref<BaseGUI>, std::less<>> instantiatedGUIs;

  // nullptr (and nothing opens) when the template is missing.
  template <class T>
  T* Open() {
    T* gui = GetGUI<T>();
    if (gui) gui->Open();
    return gui;
  }
  // Creates the screen first when it was never created.
  template <class T>
  T* Close() {
    T* gui = GetGUI<T>();
    if (gui) gui->Close();
    return gui;
  }
  template <class T>
  T* GetGUI() {
    return GetGUI<T>(GetSubPath<T>(), ShortTypeName<T>());
  }
  template <class T>
  T* GetGUI(std::string_view subPath, const std::string& guiName) {
    static_assert(std::is_base_of_v<BaseGUI, T>);
    if (auto it = instantiatedGUIs.find(guiName); it != instantiatedGUIs.end())
      if (T* t = dynamic_cast<T*>(it->second.Get())) return t;
    engine::GameObject* created = Create(subPath, guiName);
    if (!created) return nullptr;
    T* gui = created->GetComponent<T>();
    Adopt(created, gui, guiName);
    return gui;
  }

  // Installs the rating screen into the engine's ScreenHooks.
  void Awake() override;

  // By class name: T is what the caller needs of the screen, a base or an interface the screen
  // implements. nullptr (and nothing opens) when the template is missing or its screen is not
  // a T. The name is the class's, so both ways reach the same instance.
  template <class T = BaseGUI>
  T* Open(std::string_view guiName) {
    BaseGUI* gui = GetGUI(guiName);
    T* t = dynamic_cast<T*>(gui);
    if (t) gui->Open();
    return t;
  }
  BaseGUI* Close(std::string_view guiName);
  BaseGUI* GetGUI(std::string_view guiName);

  // Closes every created screen, open or not.
  void HideAllGUI();
  void LogInfor(std::string_view content) const;
  void LogError(std::string_view content) const;

  static void Reflect(engine::Reflector<GUIController>& r);

 private:
  // The new screen object, or nullptr (with the error logged) when the template is missing.
  engine::GameObject* Create(std::string_view subPath, const std::string& guiName);
  // Records the screen; a template whose root lacks the class is logged and dropped.
  void Adopt(engine::GameObject* created, BaseGUI* gui, const std::string& guiName);
};

}  // namespace KeltoExtension::GUI
