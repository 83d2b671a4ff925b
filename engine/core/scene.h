#pragma once
// Scenes group root objects. One scene holds what survives loads; the world scene is replaced
// by LoadSceneAsync, which completes on a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(int id, std::string name, bool persistent)
      : id_(id), name_(std::move(name)), persistent_(persistent) {}
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  bool persistent() const { return persistent_; }
  bool loaded() const { return loaded_; }

 private:
  friend class SceneManager;
  int id_;
  std::string name_;
  bool persistent_;
  bool loaded_ = false;
};

struct SceneLoadOperation {
  std::string sceneName;
  bool isDone = false;
  float progress = 0;
  uint64_t requestFrame = 0;
};

class SceneManager {
 public:
  // Builds the scene's objects (unplaced) into `scene`; throws FatalError on bad content.
  using Loader = std::function<void(const std::string& name, Scene& scene)>;

  explicit SceneManager(World& world);
  ~SceneManager();

  void SetLoader(Loader loader) { loader_ = std::move(loader); }
  Scene& persistentScene() { return *persistent_; }
  Scene* activeScene() const { return active_; }
  // An empty scene made active (the starting point of tests and tools).
  Scene& CreateScene(const std::string& name);
  // Replaces every non-persistent scene with `name`. The returned operation is done from a
  // later frame on; `sceneLoaded` fires when it completes.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // Loads at once (the first scene of a run).
  Scene& LoadScene(const std::string& name);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  Event<Scene&> sceneLoaded;

  // End-of-frame step: performs loads requested on an earlier frame.
  void Progress(uint64_t frame);
  bool loading() const { return !pending_.empty(); }

 private:
  Scene& Replace(const std::string& name);

  World& world_;
  Loader loader_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent_ = nullptr;
  Scene* active_ = nullptr;
  int nextId_ = 0;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
};

}  // namespace engine
