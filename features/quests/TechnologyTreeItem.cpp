/*
 * Draws one node of the technology tree and opens the upgrade window for it. FreshItem receives
 * the grey state and level from the tree window and remembers them; a later tap passes the
 * remembered values on, so the upgrade window starts from what was last drawn. Lines share the
 * greying but use the sprite on their own object.
 */
#include "features/quests/TechnologyTreeItem.h"

#include "data/assets/LoaderManager.h"
#include "data/tables/TownRows.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// Searches direct children only and stops at the first one with the name, so the result is null if
// that child lacks the component.
template <class T>
T* Child(engine::Transform* t, std::string_view name) {
  for (engine::Transform* c : t->children())
    if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<T>();
  return nullptr;
}

}  // namespace

void TechnologyTreeItem::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("_id", _id)("_ids", _ids)("_containIds", _containIds);
}

void TechnologyTreeItem::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickItem", [this] { OnClickItem(); });
}

void TechnologyTreeItem::Awake() {
  _icon = engine::Ref<SpriteWidget>(Child<SpriteWidget>(transform(), "icon"));
  _labelLevel = engine::Ref<LabelWidget>(Child<LabelWidget>(transform(), "Label"));
}

void TechnologyTreeLine::Awake() {
  _icon = engine::Ref<SpriteWidget>(gameObject()->GetComponent<SpriteWidget>());
}

bool TechnologyTreeItem::Counts(std::int32_t technologyId) const {
  // The commas on both sides keep an id from matching inside a longer one: in ",12,13," id 12 is
  // found, while 1 and 2 are not.
  return _containIds.empty() ||
         _containIds.find("," + std::to_string(technologyId) + ",") != std::string::npos;
}

void TechnologyTreeItem::FreshItem(bool needGrey, std::int32_t level) {
  _level = level;
  SetItemGrey(needGrey);
  // A line ends here; its Awake sets no level label.
  if (!IsItem()) return;
  LoaderManager* loader = LoaderManager::Instance();
  if (auto row = loader ? loader->GetConfigData<TreeData>(_id) : nullptr)
    ItemWindowUtils::SetSprite(_icon.get(), row->icon);
  const bool shown = level >= 1 && !_isGrey;
  ItemWindowUtils::Show(_labelLevel.get(), shown);
  if (shown) ItemWindowUtils::SetText(_labelLevel.get(), "LV." + std::to_string(level));
}

void TechnologyTreeItem::SetItemGrey(bool needGrey) {
  _isGrey = needGrey;
  if (SpriteWidget* icon = _icon.get()) icon->SetGrey(needGrey);
}

void TechnologyTreeItem::OnClickItem() {
  ItemWindowUtils::PlaySound("click");
  // The upgrade window reads these by position and type: id, level, grey.
  if (UIManager* ui = UIManager::Instance())
    ui->OpenWindowByName(kUpgradeWindow, MyWindow::ParamList{_id, _level, _isGrey}, false);
}

}  // namespace varnos
