/*
 * Redraws the whole technology tree when the window opens and when a technology's level changes.
 * For each item under the panel it asks whether the item's own technology or one of its further
 * ones may be studied, judging by the conditions of that technology's first level and the levels
 * TechnologyManager holds. Rings among those conditions are looked for on the way and logged,
 * without changing the answer.
 */
#include "features/quests/TechnologyTreeWindow.h"

#include <string>
#include <vector>

#include "core/base/Debuger.h"
#include "core/base/Parse.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TownRows.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/TechnologyManager.h"
#include "features/quests/TechnologyTreeItem.h"
#include "platform/base/Text.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// One prerequisite: the technology that must be studied and the lowest level of it that suffices.
struct Need {
  std::int32_t id = 0;
  std::int32_t level = 0;
};

// The prerequisites of a level row: "id,level" entries joined by ";" (short or malformed ones
// left out).
std::vector<Need> Needs(const TreeLevelData& row) {
  std::vector<Need> needs;
  for (std::string_view entry : engine::Split(row.needCondition, ";", engine::EmptyFields::Drop)) {
    auto parts = engine::Split(entry, ",", engine::EmptyFields::Drop);
    if (parts.size() < 2) continue;
    auto id = Parse::Int32(parts[0]);
    auto level = Parse::Int32(parts[1]);
    if (id && level) needs.push_back({*id, *level});
  }
  return needs;
}

// Level 1 of technology 13 has the key 1301. The tree looks at first-level conditions only; those
// of higher levels are handled by the upgrade window.
std::shared_ptr<const TreeLevelData> FirstLevel(std::int32_t t) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetConfigData<TreeLevelData>(t * 100 + 1) : nullptr;
}

}  // namespace

void TechnologyTreeWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("_treePanel", _treePanel)("_labelTechnologyNum", _labelTechnologyNum);
}

void TechnologyTreeWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnTipOnClick", [this] { OnTipOnClick(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void TechnologyTreeWindow::InitItems() {
  TechnologyManager* technology = TechnologyManager::Instance();
  if (LabelWidget* label = _labelTechnologyNum.get()) {
    label->SetText(std::to_string(technology ? technology->GetTechnologyCount() : 0));
    label->SetColor(engine::Color(0, 1, 0, 1));
  }
  engine::Transform* panel = _treePanel.get();
  if (!panel) return;
  for (TechnologyTreeItem* item :
       panel->gameObject()->GetComponentsInChildren<TechnologyTreeItem>())
    item->FreshItem(IsItemNeedGrey(*item), _level);
}

bool TechnologyTreeWindow::IsItemNeedGrey(const TechnologyTreeItem& item) {
  // Testing stops at the first available technology. With _id 5 and _ids {6, 7}, if 5 is not
  // available and 6 is, 7 is not tested and _level holds the level of 6.
  if (IsAvailable(item, item._id)) return false;
  for (std::int32_t t : item._ids)
    if (IsAvailable(item, t)) return false;
  return true;
}

bool TechnologyTreeWindow::IsAvailable(const TechnologyTreeItem& item, std::int32_t t) {
  TechnologyManager* technology = TechnologyManager::Instance();
  _level = technology ? technology->GetTechnologyLevelById(t) : 0;
  auto first = FirstLevel(t);
  // No first-level row means the technology cannot be studied, while an empty condition means it
  // is open from the start. A condition that has text but no valid entry offers no alternative and
  // ends in false.
  if (!first) return false;
  if (first->needCondition.empty()) return true;
  CheckRing(t);
  // Alternatives: one satisfied prerequisite that counts for the item suffices.
  for (const Need& need : Needs(*first)) {
    if (!item.Counts(need.id)) continue;
    if (technology && technology->IsTechnologyItemOpen(need.id, need.level)) return true;
  }
  return false;
}

void TechnologyTreeWindow::CheckRing(std::int32_t t) {
  // The tree is redrawn after each level change, so remembering the reported ids keeps the same
  // error from filling the log. A technology without a ring is walked again each time.
  if (mReported.contains(t)) return;
  // Walks the first levels' prerequisites from t, each technology once.
  std::vector<std::int32_t> stack{t};
  std::set<std::int32_t> seen;
  while (!stack.empty()) {
    const std::int32_t at = stack.back();
    stack.pop_back();
    // This ends the walk even for a ring that does not contain t: if 1 needs 2, 2 needs 3 and 3
    // needs 2, the second visit to 2 is dropped.
    if (!seen.insert(at).second) continue;
    auto row = FirstLevel(at);
    if (!row) continue;
    for (const Need& need : Needs(*row)) {
      // A need that leads back to t closes the ring: if 4 needs 5 and 5 needs 4, the walk from 4
      // finds 4 again while at 5 and logs technology 5 as the way.
      if (need.id != t) {
        stack.push_back(need.id);
        continue;
      }
      mReported.insert(t);
      Debuger::LogError(
          "TechnologyTreeWindow: technology " + std::to_string(t) +
          (at == t ? " needs itself" : " needs itself through technology " + std::to_string(at)) +
          " at its first level; it opens only once studied");
      return;
    }
  }
}

void TechnologyTreeWindow::OnResponseStudy(std::int32_t configId, std::int32_t level) {
  Debuger::Log("OnResponseStudy configId:" + std::to_string(configId) +
               " level:" + std::to_string(level));
  // The arguments serve the log only. TechnologyManager has stored the new level before calling,
  // and one study can open several other items, so the whole tree is drawn again.
  InitItems();
}

void TechnologyTreeWindow::OnTipOnClick() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kTipsTitle, kTipsText);
}

void TechnologyTreeWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
