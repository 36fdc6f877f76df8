/*
 * Keeps the pages of a tabbed window under their type names and shows one at a time. OpenTab looks
 * the page up in mDicTabs or has it built from the prefab of the same name, then opens it and
 * closes the others. Closed pages stay in the dictionary and are reused.
 */
#include "ui/tabs/UITabControl.h"

#include "core/Utils.h"
#include "data/assets/LoaderManager.h"
#include "platform/base/Log.h"
#include "platform/objects/ComponentRegistry.h"
#include "platform/objects/GameObject.h"
#include "ui/window/MyWindow.h"

namespace varnos {

UITabBase* UITabControl::OpenTab(std::string_view name) {
  // Refuses names that are not page types before anything is loaded.
  if (!engine::ComponentRegistry::IsA(name, UITabBase::StaticTypeName())) return nullptr;
  UITabBase* page = GetTab(name);
  if (!page) page = GenGui(name);
  if (!page) return nullptr;
  curTab_ = engine::Ref<UITabBase>(page);
  // A page just built is already in mDicTabs, so this loop opens it too. The others get CloseTab
  // even if closed before, so OnCloseTab has to bear repeated calls.
  for (auto& [key, ref] : mDicTabs) {
    UITabBase* p = ref.get();
    if (!p) continue;
    if (key == name)
      p->OpenTab();
    else
      p->CloseTab();
  }
  return page;
}

UITabBase* UITabControl::GenGui(std::string_view name) {
  if (!engine::ComponentRegistry::IsA(name, UITabBase::StaticTypeName())) return nullptr;
  return GenTab(name);
}

// One name serves as prefab, object name, component type and dictionary key, so all four have to
// match.
UITabBase* UITabControl::GenTab(std::string_view typeName) {
  if (typeName.empty()) return nullptr;
  engine::GameObject* go = LoaderManager::InstantiateUIPrefab(typeName);
  if (!go) return nullptr;
  go->SetName(std::string(typeName));
  auto* page = dynamic_cast<UITabBase*>(go->GetComponent(typeName));
  if (!page) {
    engine::Log::Error("ui no component" + std::string(typeName));
    engine::Object::Destroy(go);
    return nullptr;
  }
  Utils::SetTransParent(go, mTr);
  // Sorted after the parenting, when the new page is in its place.
  if (MyWindow* w = mMyWindow.get()) w->ReSortPanel();
  mDicTabs[std::string(typeName)] = engine::Ref<UITabBase>(page);
  return page;
}

// Null both for a page never built and for one whose object is gone; OpenTab then builds it anew
// and GenTab replaces the old entry.
UITabBase* UITabControl::GetTab(std::string_view name) const {
  auto it = mDicTabs.find(name);
  return it == mDicTabs.end() ? nullptr : it->second.get();
}

// Leaves curTab_ as it is, so it still refers to the page opened last.
void UITabControl::CloseAllTab() {
  for (auto& [key, ref] : mDicTabs)
    if (UITabBase* p = ref.get()) p->CloseTab();
}

}  // namespace varnos
