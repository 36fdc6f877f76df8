/*
 * Reads and parses a scene during the call that asks for it, then leaves the switch to the frame
 * loop. LoadSceneAsync queues the parsed template with its operation; the poll requests a switch
 * while the queue has entries, and the switch callback builds the objects and completes the
 * operation.
 */
#include "platform/objects/SceneManager.h"

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/AssetPath.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/objects/FramePoll.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/SceneSource.h"
#include "platform/objects/Template.h"

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<SceneManager::LoadOperation> op;
  std::shared_ptr<const Template> scene;
};

// The second function resets the flag along with the queue: a flag left true with no switch to
// clear it would make Poll return early from then on.
struct State {
  std::vector<std::weak_ptr<SceneSource>> sources;
  std::deque<Pending> queue;
  bool switchRequested = false;
  FramePoll poll{[this] { Poll(); },
                 [this] {
                   queue.clear();
                   switchRequested = false;
                 }};

  void Poll() {
    // One switch is outstanding at a time: with A and B queued, the first callback takes A and a
    // later poll requests B.
    if (switchRequested || queue.empty()) return;
    switchRequested = true;
    Runtime::Require().RequestSceneSwitch([this] {
      switchRequested = false;
      if (queue.empty()) return;
      // Taken off the queue before the scene is built, because code run by the new objects or by
      // Complete may call LoadSceneAsync and push to this deque.
      Pending next = std::move(queue.front());
      queue.pop_front();
      next.scene->InstantiateScene();
      next.op->Complete();
    });
  }
};

State& TheState() {
  static State state;
  return state;
}

std::filesystem::path BuiltInFile(std::string_view name) {
  return std::filesystem::path(Application::packagedAssetsPath()) / SceneManager::kFolder /
         (std::string(name) + ".scene.json");
}

bool IsSceneName(std::string_view name) {
  return AssetPath::IsSafe(name) && name.find('/') == std::string_view::npos &&
         name.find('.') == std::string_view::npos;
}

}  // namespace

bool SceneManager::IsBuiltInScene(std::string_view name) {
  return IsSceneName(name) && File::Exists(BuiltInFile(name));
}

std::shared_ptr<SceneManager::LoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<LoadOperation>(std::string(name));
  // error_ is set before Complete, so code that reacts to completion can already read it.
  auto fail = [&](const std::string& why) {
    op->error_ = why;
    Log::Error("Scene '" + std::string(name) + "': " + why);
    op->Complete();
    return op;
  };
  if (!IsSceneName(name)) return fail("not a scene name");
  State& state = TheState();
  if (!state.poll.Ensure()) return fail("no runtime to load it in");

  std::shared_ptr<const Template> scene;
  // A built-in scene hides a source's scene of the same name; if its file cannot be read or
  // parsed, the sources are not tried and the load fails below.
  if (IsBuiltInScene(name)) {
    auto bytes = File::ReadAll(BuiltInFile(name));
    if (bytes)
      scene =
          Template::Parse(*bytes, std::string(kFolder) + "/" + std::string(name), AssetKind::Scene);
  } else {
    std::erase_if(state.sources, [](const std::weak_ptr<SceneSource>& s) { return s.expired(); });
    // A copy: a source may register or drop sources while it looks.
    auto sources = state.sources;
    for (const auto& weak : sources) {
      auto source = weak.lock();
      if (!source) continue;
      scene = source->FindScene(name);
      if (scene && scene->isScene()) break;
      scene = nullptr;
    }
    if (!scene) return fail("neither built in nor in a loaded bundle");
  }
  if (!scene) return fail("cannot be read");
  op->SetProgress(0.9f);
  state.queue.push_back({op, std::move(scene)});
  return op;
}

void SceneManager::AddSource(std::weak_ptr<SceneSource> source) {
  TheState().sources.push_back(std::move(source));
}

void SceneManager::RemoveSource(const SceneSource* source) {
  // Entries whose source is already gone are dropped in the same pass.
  std::erase_if(TheState().sources, [source](const std::weak_ptr<SceneSource>& s) {
    auto locked = s.lock();
    return !locked || locked.get() == source;
  });
}

}  // namespace engine
