/*
 * Turns a property type and raw value into a line of text and shows it on a label. The table row
 * is found by the enumerator's name; it supplies the language ids, the scale and the percent flag,
 * and without it the enumerator name and the unscaled value are shown. The setters remember the
 * type, which a later click uses to look up the explanation.
 */
#include "ui/widgets/PropertyUI.h"

#include <algorithm>

#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerListener.h"

namespace varnos {

namespace {
std::string MemberName(PropertyType type) {
  return engine::EnumInfoOf<PropertyType>().NameOf(static_cast<std::int64_t>(type));
}
std::string LanguageText(std::int32_t id) { return LanguageManager::Instance().GetLanguage(id); }
// A perRate of 0 or less counts as 1, which avoids a division by zero. Integer division drops the
// remainder: 1250 with perRate 100 shows 12.
int Shown(int value, const PropertyNameData& row) { return value / std::max(1, row.perRate); }
}  // namespace

PropertyUI::PropertyUI(engine::Transform* row, LabelWidget* name)
    : tr(row), labName(name), self_(std::make_shared<PropertyUI*>(this)) {
  if (!row) return;
  // The handler holds a weak pointer instead of `this`, since the row object may outlive the line;
  // lock() then fails and the click does nothing.
  std::weak_ptr<PropertyUI*> weak = self_;
  engine::PointerListener::Get(row->gameObject())->onClick = [weak](engine::GameObject* go) {
    if (auto line = weak.lock()) (*line)->OnClickTips(go);
  };
}

PropertyUI::PropertyUI(engine::Transform* row) : tr(row) {
  if (!row) return;
  if (engine::Transform* value = row->Find("value"))
    labName = value->gameObject()->GetComponent<LabelWidget>();
}

std::shared_ptr<const PropertyNameData> PropertyUI::NameRow(PropertyType type) {
  LoaderManager* loader = LoaderManager::Instance();
  return loader ? loader->GetStringConfigData<PropertyNameData>(MemberName(type)) : nullptr;
}

std::string PropertyUI::PropertyText(PropertyType type, int value) {
  auto row = NameRow(type);
  if (!row) return MemberName(type) + ": " + std::to_string(value);
  std::string text = LanguageText(row->nameLid) + ": " + std::to_string(Shown(value, *row));
  if (row->isRateProperty > 0) text += "%";
  return text;
}

std::string PropertyUI::CompareText(PropertyType type, int value, int compareValue,
                                    bool showCompare) {
  auto row = NameRow(type);
  if (!row) return MemberName(type) + ": " + std::to_string(value);
  // Both values are scaled before they are compared, so the difference matches the shown numbers:
  // with perRate 100, 1250 against 1210 is 12 against 12 and adds no difference.
  int v = Shown(value, *row);
  int c = Shown(compareValue, *row);
  bool rate = row->isRateProperty > 0;
  // For value 30 against 20 the base is 20 with showCompare and 30 without; both are followed by a
  // green +10.
  std::string text = LanguageText(row->nameLid) + ": " + std::to_string(showCompare ? c : v);
  if (rate) text += "%";
  const char* close = rate ? "%[-]" : "[-]";
  if (v > c)
    text += " [00ff00]+" + std::to_string(v - c) + close;
  else if (v < c)
    text += " [ff0000]-" + std::to_string(c - v) + close;
  return text;
}

void PropertyUI::Show(const std::string& text) {
  if (LabelWidget* label = labName.get()) label->SetText(text);
}

void PropertyUI::SetProperty(PropertyType type, int value) {
  propertType = type;
  Show(PropertyText(type, value));
}

void PropertyUI::SetProperty(int type, int value) {
  SetProperty(static_cast<PropertyType>(type), value);
}

void PropertyUI::SetCompareProperty(int type, int value, int compareValue) {
  propertType = static_cast<PropertyType>(type);
  Show(CompareText(propertType, value, compareValue, true));
}

void PropertyUI::SetCompareEquipProperty(int type, int value, int compareValue) {
  propertType = static_cast<PropertyType>(type);
  Show(CompareText(propertType, value, compareValue, false));
}

// Does nothing when the remembered type has no row or no tips function is installed.
void PropertyUI::OnClickTips(engine::GameObject* /*clicked*/) {
  auto row = NameRow(propertType);
  if (!row) return;
  const ShowTips* show = showTips.find();
  if (show && *show) (*show)(LanguageText(row->desLid));
}

}  // namespace varnos
