/*
 * Fills one socket line from a server record, and builds the property text from the config tables.
 * The constructor looks up the child widgets once, and SetSlot then picks between a hidden line,
 * an empty socket and a socket with a rune.
 */
#include "features/items/SlotUI.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/ItemRows.h"
#include "data/team/ConfigRow.h"
#include "platform/base/EnumInfo.h"
#include "platform/objects/GameObject.h"

namespace varnos {

namespace {

// Accepts a null widget, so a line lacking one of its children still works.
void Show(engine::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

SlotUI::SlotUI(engine::Transform* line)
    : tr(line),
      sprBk(Utils::GetUIWidget<SpriteWidget>(line, "bk")),
      sprRare(Utils::GetUIWidget<SpriteWidget>(line, "rare")),
      sprIcon(Utils::GetUIWidget<SpriteWidget>(line, "icon")),
      labName(Utils::GetUIWidget<LabelWidget>(line, "value")) {}

void SlotUI::SetSlot(const MsgSoltProperty* record) {
  engine::Transform* line = tr.get();
  if (!line) return;
  line->gameObject()->SetActive(record != nullptr);
  if (!record) return;
  if (SpriteWidget* bk = sprBk.get()) bk->SetSpriteName("slot" + std::to_string(record->soltColor));
  // A configID of 0 means no rune; an id without a config row ends up the same way, as an empty
  // socket.
  auto rune = record->configID != 0 ? ConfigRow<BagItemData>(record->configID) : nullptr;
  Show(sprIcon.get(), rune != nullptr);
  Show(sprRare.get(), rune != nullptr);
  // Icon and frame are already hidden here, so only the label needs the empty-socket text.
  if (!rune) {
    if (LabelWidget* label = labName.get())
      label->SetText(LanguageManager::Instance().GetLanguage(kEmptySocketText));
    return;
  }
  if (SpriteWidget* icon = sprIcon.get()) icon->SetSpriteName(rune->icon);
  if (SpriteWidget* rare = sprRare.get())
    rare->SetSpriteName("item" + std::to_string(rune->quality));
  if (LabelWidget* label = labName.get()) label->SetText(GetSlotPropertyText(record->propertys));
}

std::string SlotUI::GetSlotPropertyText(const std::vector<std::int32_t>& propertys) {
  std::string text;
  for (std::int32_t id : propertys) {
    auto row = ConfigRow<SlotPropertyData>(id);
    // Two lookups are chained: the property row gives an attribute, whose enum name is the key of
    // the display row. If either is missing, the property is skipped without leaving a blank line.
    auto name = row ? ConfigRowByKey<PropertyNameData>(engine::EnumName(row->attribute)) : nullptr;
    if (!name) continue;
    if (!text.empty()) text += '\n';
    // The stored value is scaled down by perRate, and max turns a perRate of 0 into 1 to avoid
    // dividing by zero. A protectValue of 300 with perRate 100 and isRateProperty 1 reads "name:
    // 3%".
    text += LanguageManager::Instance().GetLanguage(name->nameLid) + ": " +
            std::to_string(row->protectValue / std::max(1, name->perRate));
    if (name->isRateProperty >= 1) text += '%';
  }
  return text;
}

}  // namespace varnos
