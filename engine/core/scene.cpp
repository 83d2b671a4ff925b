#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  scenes_.push_back(std::make_unique<Scene>(nextId_++, "DontDestroyOnLoad", true));
  persistent_ = scenes_.back().get();
  persistent_->loaded_ = true;
  CreateScene("Untitled");
}

SceneManager::~SceneManager() {
  for (auto& s : scenes_) world_.DestroyScene(s.get());
}

Scene& SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(nextId_++, name, false));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
  return *active_;
}

Scene& SceneManager::Replace(const std::string& name) {
  if (!loader_) throw FatalError("cannot load scene \"" + name + "\": no scene loader is set");
  // The old world scenes go first: their OnDestroy runs before the new scene's Awake. Whatever
  // those hooks create lands in the persistent scene, never in one about to be freed.
  active_ = persistent_;
  for (auto& s : scenes_)
    if (!s->persistent_) world_.DestroyScene(s.get());
  std::erase_if(scenes_, [](auto& s) { return !s->persistent_; });
  world_.FlushDestroys();
  scenes_.push_back(std::make_unique<Scene>(nextId_++, name, false));
  Scene& scene = *scenes_.back();
  active_ = &scene;
  loader_(name, scene);
  // Awake and OnEnable for the whole scene at once, after every object and reference exists.
  std::vector<GameObject*> roots;
  world_.ForEachRoot(&scene, [&](GameObject& g) { roots.push_back(&g); });
  for (GameObject* r : roots) world_.Place(r);
  scene.loaded_ = true;
  Log::Info("Loaded scene " + name);
  sceneLoaded.Invoke(scene);
  return scene;
}

Scene& SceneManager::LoadScene(const std::string& name) { return Replace(name); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  op->requestFrame = 0;  // stamped by the next Progress
  pending_.push_back(op);
  return op;
}

void SceneManager::Progress(uint64_t frame) {
  if (pending_.empty()) return;
  // A request is stamped at the end of the frame it was made in and performed at the end of the
  // next one, so it always completes on a later frame. A newer request supersedes older ones.
  for (auto& op : pending_)
    if (op->requestFrame == 0) {
      op->requestFrame = frame;
      op->progress = 0.5f;
    }
  size_t last = pending_.size();
  for (size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i]->requestFrame < frame) last = i;
  if (last == pending_.size()) return;
  std::vector<std::shared_ptr<SceneLoadOperation>> done(
      pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  Replace(done.back()->sceneName);
  for (auto& op : done) {
    op->progress = 1;
    op->isDone = true;
  }
}

}  // namespace engine
