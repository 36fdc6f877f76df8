/*
 * Loads scenes by bare name in two stages. LoadSceneAsync finds and parses the template at once,
 * from the packaged assets or a registered bundle, and queues it with its operation. A frame poll
 * then asks the runtime for a scene switch, in which the template is instantiated and the
 * operation completed. One function-local static State holds the queue and the bundles.
 */
#include "platform/engine/SceneManager.h"

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AssetPath.h"
#include "platform/engine/Bundle.h"
#include "platform/engine/File.h"
#include "platform/engine/FramePoll.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Template.h"

namespace engine {
namespace {

// Owns the template, so a queued scene survives its bundle being unloaded before the switch.
struct Pending {
  std::shared_ptr<SceneManager::LoadOperation> op;
  std::shared_ptr<const Template> scene;
};

struct State {
  // Weak, so registration does not keep a bundle alive. Registration order is search order.
  std::vector<std::weak_ptr<Bundle>> bundles;
  std::deque<Pending> queue;
  bool switchRequested = false;
  FramePoll poll{[this] { Poll(); },
                 [this] {
                   // The flag must be cleared with the queue: left true, it would make Poll return
                   // early from then on.
                   queue.clear();
                   switchRequested = false;
                 }};

  void Poll() {
    if (switchRequested || queue.empty()) return;
    switchRequested = true;
    Runtime::Require().RequestSceneSwitch([this] {
      // Cleared before the empty check, so that path also lets Poll ask for another switch.
      switchRequested = false;
      if (queue.empty()) return;
      // One entry per switch: with A and B queued, A is built now and B waits for a later Poll.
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

// The name becomes part of a file path, so "Maps/Town" and "Town.scene" are rejected.
bool IsSceneName(std::string_view name) {
  return AssetPath::IsSafe(name) && name.find('/') == std::string_view::npos &&
         name.find('.') == std::string_view::npos;
}

}  // namespace

bool SceneManager::IsBuiltInScene(std::string_view name) {
  return IsSceneName(name) && File::Exists(BuiltInFile(name));
}

// Errors are reported through the returned operation, completed at once with its error set first,
// never by a null pointer.
std::shared_ptr<SceneManager::LoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<LoadOperation>(std::string(name));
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
  if (IsBuiltInScene(name)) {
    auto bytes = File::ReadAll(BuiltInFile(name));
    if (bytes)
      scene =
          Template::Parse(*bytes, std::string(kFolder) + "/" + std::string(name), AssetKind::Scene);
  } else {
    // Expired entries must go first, because the loop uses the result of lock() without testing
    // it.
    std::erase_if(state.bundles, [](const std::weak_ptr<Bundle>& b) { return b.expired(); });
    for (const auto& weak : state.bundles) {
      auto bundle = weak.lock();
      for (const std::string& entry : bundle->assetNames()) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
        std::string_view base = std::string_view(entry).substr(entry.rfind('/') + 1);
        if (base != name) continue;
        auto t = bundle->LoadAsset<Template>(entry);
        if (t && t->isScene()) scene = t;
        if (scene) break;
      }
      if (scene) break;
    }
    if (!scene) return fail("neither built in nor in a loaded bundle");
  }
  // Reached with no scene when a built-in file is unreadable or does not parse; bundles are not
  // tried then.
  if (!scene) return fail("cannot be read");
  op->SetProgress(0.9f);
  state.queue.push_back({op, std::move(scene)});
  return op;
}

void SceneManager::AddBundle(const std::shared_ptr<Bundle>& bundle) {
  TheState().bundles.push_back(bundle);
}

void SceneManager::RemoveBundle(const Bundle* bundle) {
  std::erase_if(TheState().bundles, [bundle](const std::weak_ptr<Bundle>& b) {
    auto locked = b.lock();
    // A bundle already being destroyed can no longer be locked, so the first test is what removes
    // it.
    return !locked || locked.get() == bundle;
  });
}

}  // namespace engine
