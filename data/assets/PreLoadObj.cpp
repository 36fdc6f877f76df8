#include "data/assets/PreLoadObj.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

std::map<std::string, engine::Ref<PreLoadObj>, std::less<>>& PreLoadObj::preloadObj() {
  // The holders of the current runtime.
  static engine::PerRuntime<std::map<std::string, engine::Ref<PreLoadObj>, std::less<>>> holders;
  return *holders;
}

void PreLoadObj::Awake() {
  // A later holder of the same name takes the entry over.
  registeredName_ = gameObject()->name();
  preloadObj()[registeredName_] = engine::Ref<PreLoadObj>(this);
  for (const auto& asset : loadObj) {
    if (!asset || asset->roots().empty()) continue;
    objDic[asset->roots().front().name] = asset.shared();
  }
  loadObj.clear();
}

void PreLoadObj::OnDestroy() {
  auto& holders = preloadObj();
  auto it = holders.find(registeredName_);
  if (it != holders.end() && (!it->second || it->second.get() == this)) holders.erase(it);
}

std::shared_ptr<const engine::Template> PreLoadObj::Load(std::string_view name) const {
  auto it = objDic.find(name);
  return it == objDic.end() ? nullptr : it->second;
}

PreLoadObj* PreLoadObj::GetPreLoadObj(std::string_view name) {
  auto& holders = preloadObj();
  auto it = holders.find(name);
  if (it == holders.end()) return nullptr;
  PreLoadObj* holder = it->second.get();
  return holder && !holder->destroyed() ? holder : nullptr;
}

void PreLoadObj::Destroy(std::string_view name) {
  auto& holders = preloadObj();
  auto it = holders.find(name);
  if (it == holders.end()) return;
  PreLoadObj* holder = it->second.get();
  // Gone from the registry at once, though the object goes at the end of the frame.
  holders.erase(it);
  if (holder) engine::Object::Destroy(holder->gameObject());
}

}  // namespace varnos
