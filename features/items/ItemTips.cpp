/*
 * Draws the item panel and decides which operation buttons it offers. SetItem is the entry: it
 * stores the item, the partner and the origin, fills the header, then stacks the property and
 * socket blocks downwards while a running y and height_ record the space they take. The
 * description goes under the last block, and height_ then sizes the background and shifts the
 * panel. ShowButtons asks IsShow about each operation and passes clicks on through actionOp.
 * Cells, sockets and buttons are kept in lists and reused by index at the next drawing, so
 * whatever the new item does not need has to be hidden.
 */
#include "features/items/ItemTips.h"

#include <cmath>

#include "core/Utils.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AttributeRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "platform/objects/GameObject.h"

namespace varnos {

namespace {

std::string Text(std::int32_t id) { return LanguageManager::Instance().GetLanguage(id); }

// Without a team manager the map counts as not endless, so the cost is drawn in its plain colour.
bool IsEndlessMap() {
  TeamManager* team = TeamManager::Instance();
  return team && team->nowMapType() == MapType::endless;
}

// The bag kinds the tips offer to use.
bool Usable(ItemSubType type) {
  // Only bag origins consult this list, through IsShow; a kind left out of it simply gets no use
  // button.
  switch (type) {
    case ItemSubType::Ability:
    case ItemSubType::Drawing:
    case ItemSubType::BackTown:
    case ItemSubType::MaDao:
    case ItemSubType::Reward:
    case ItemSubType::MpPool:
    case ItemSubType::PropBook:
    case ItemSubType::VpPool:
      return true;
    default:
      return false;
  }
}

// A null transform is ignored, so an optional block missing from the template needs no check by
// the callers.
void SetShown(engine::Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

// A property line reused in order, or made from the UI template "PropertyUI" under the block.
PropertyUI* Cell(std::vector<std::unique_ptr<PropertyUI>>& cells, std::size_t i,
                 engine::Transform* block) {
  // A cell whose transform is gone counts as missing and is replaced in its slot, so the indices
  // of the others do not shift. Callers must ask for indices in order from 0: a new cell is
  // appended at the end, and cells[i] is that cell only while i is at most the list's size.
  if (i < cells.size() && cells[i]->tr) return cells[i].get();
  auto made = GameUtils::GetPropertyUI<PropertyUI>(block);
  if (!made) return nullptr;
  if (i < cells.size())
    cells[i] = std::move(made);
  else
    cells.push_back(std::move(made));
  return cells[i].get();
}

// Hides the cells left from an earlier item with more lines. They stay in the list for reuse, and
// Place activates them again.
void HideFrom(std::vector<std::unique_ptr<PropertyUI>>& cells, std::size_t from) {
  for (std::size_t i = from; i < cells.size(); ++i) SetShown(cells[i]->tr.get(), false);
}

// Activates the cell because HideFrom may have switched it off for a previous item. Only x and y
// change; z keeps the template's depth.
void Place(PropertyUI& cell, float x, float y) {
  engine::Transform* t = cell.tr.get();
  if (!t) return;
  t->gameObject()->SetActive(true);
  engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({x, y, p.z});
}

}  // namespace

void ItemTips::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mSprBk", mSprBk);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mLabInfoName", mLabInfoName);
  f("mLabInfoValue", mLabInfoValue);
  f("mLabDes", mLabDes);
  f("mTrBaseProperty", mTrBaseProperty);
  f("mTrBaseLine", mTrBaseLine);
  f("mTrExProperty", mTrExProperty);
  f("mTrExLine", mTrExLine);
  f("mTrSlot", mTrSlot);
  f("mTrSlotLine", mTrSlotLine);
  f("mTrHasEquip", mTrHasEquip);
  f("mGridOp", mGridOp);
  f("mGoStBtn", mGoStBtn);
}

void ItemTips::Awake() { ReadTemplate(); }

// Measures the untouched template once. It is called from both Awake and SetItem, so whichever
// comes first takes the values; the flag stops a later call from reading positions and heights
// that a drawing has already changed, which would make the panel drift with each item.
void ItemTips::ReadTemplate() {
  if (templateRead_) return;
  templateRead_ = true;
  if (LabelWidget* des = mLabDes.get()) {
    mDesY = Utils::GetLocalPositionY(des->transform());
    mDesHeight = static_cast<float>(des->height());
  }
  mBaseProY = Utils::GetLocalPositionY(mTrBaseProperty.get());
  if (SpriteWidget* bk = mSprBk.get()) mBkHeight = static_cast<float>(bk->height());
  // The template's button serves only as the source for copies, so it is hidden itself;
  // ShowButtons activates the copies it uses.
  if (engine::GameObject* button = mGoStBtn.get()) button->SetActive(false);
}

// Puts the block at y and moves y below it. With 60 of content the separator line sits at -50
// inside the block, height_ grows by 70 and y drops by 70, the extra 10 being the gap to the next
// block.
void ItemTips::PlaceBlock(engine::Transform* block, engine::Transform* line, float contentHeight,
                          float& y) {
  SetShown(block, true);
  Utils::SetLocalPositionY(block, y);
  Utils::SetLocalPositionY(line, 10 - contentHeight);
  height_ += contentHeight + 10;
  y -= contentHeight + 10;
}

// Fills the cells left to right, two to a row, and returns the height the rows take. Index 3 lands
// at x 175, y -30. The cell list is passed in because the base and extra blocks each keep their
// own.
float ItemTips::ShowTwoColumns(engine::Transform* block,
                               std::vector<std::unique_ptr<PropertyUI>>& cells,
                               const std::vector<EquipAdditionalProperty>& lines) {
  auto* piece = dynamic_cast<const EquipItemInfo*>(mItem.get());
  // A partner looking at a piece nobody wears sees each line against the piece worn instead.
  std::shared_ptr<EquipItemInfo> worn;
  bool compare = mPartnerInfo && piece && !piece->partnerInfo();
  if (compare)
    worn = mPartnerInfo->GetEquip(static_cast<ItemSubType>(piece->bagItemData().itemType));
  std::size_t i = 0;
  for (const EquipAdditionalProperty& line : lines) {
    PropertyUI* cell = Cell(cells, i, block);
    if (!cell) break;
    Place(*cell, static_cast<float>(i % 2) * kColumnWidth,
          -static_cast<float>(i / 2) * spaceProperty);
    if (compare) {
      // With nothing worn in that slot the line is compared with 0.
      cell->SetCompareEquipProperty(static_cast<int>(line.attribute), line.value,
                                    worn ? worn->GetProperty(line.attribute) : 0);
    } else {
      cell->SetProperty(line.attribute, line.value);
    }
    ++i;
  }
  HideFrom(cells, i);
  // The division is done in float so that an odd last line still gets a full row: 3 lines give
  // ceil(1.5) * 30 = 60.
  return std::ceil(static_cast<float>(lines.size()) / 2) * spaceProperty;
}

// Used for items that are not equipment. It shares mListBasePropertyUI with the equipment's base
// block, so a cell last placed in the right column has its x set back to 0 here.
float ItemTips::ShowOneColumn(engine::Transform* block, const std::vector<std::int32_t>& ids) {
  std::size_t i = 0;
  for (std::int32_t id : ids) {
    PropertyUI* cell = Cell(mListBasePropertyUI, i, block);
    if (!cell) break;
    Place(*cell, 0, -static_cast<float>(i) * spaceProperty);
    // A line without its row keeps what it showed.
    if (auto row = ConfigRow<SlotPropertyData>(id))
      cell->SetProperty(row->attribute, row->protectValue);
    ++i;
  }
  HideFrom(mListBasePropertyUI, i);
  return static_cast<float>(ids.size()) * spaceProperty;
}

// Lays sockets out at a pitch of 85 and returns the height for all entries, including empty ones,
// whose gap remains. Two entries give 170. A null slotList counts as no sockets.
float ItemTips::ShowSockets(engine::Transform* block) {
  auto* piece = dynamic_cast<const EquipItemInfo*>(mItem.get());
  const std::size_t count = piece && piece->slotList ? piece->slotList->size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= mListSlotUI.size() || !mListSlotUI[i]->tr) {
      engine::GameObject* go = GameUtils::NewUIObject(block, "SlotUI");
      if (!go) break;
      auto line = std::make_unique<SlotUI>(go->transform());
      if (i < mListSlotUI.size())
        mListSlotUI[i] = std::move(line);
      else
        mListSlotUI.push_back(std::move(line));
    }
    SlotUI& line = *mListSlotUI[i];
    Utils::SetLocalPositionY(line.tr.get(), -kSocketPitch * static_cast<float>(i));
    // An empty entry (a later socket was set first) keeps its place, hidden.
    const auto& socket = (*piece->slotList)[i];
    line.SetSlot(socket ? &*socket : nullptr);
  }
  // Sockets beyond the current count are cleared so that those of the previous item do not show
  // through.
  for (std::size_t i = count; i < mListSlotUI.size(); ++i) mListSlotUI[i]->SetSlot(nullptr);
  return static_cast<float>(count) * kSocketPitch;
}

// Redraws everything from the stored template measures, so it can be called again with another
// item. A null item is stored but nothing is redrawn: the previous picture stays, while IsShow
// refuses every operation.
void ItemTips::SetItem(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerInfo> partner,
                       TipsFrom from) {
  ReadTemplate();
  mItem = std::move(item);
  mPartnerInfo = std::move(partner);
  mTipsFrom = from;
  if (!mItem) return;
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(mItem->icon());
  if (SpriteWidget* rare = mSprRare.get()) rare->SetSpriteName(mItem->qualityIcon());
  if (LabelWidget* name = mLabName.get()) {
    name->SetColor(mItem->qualityColor());
    // The name is escaped because labels read bracketed codes as markup, as the red cost value
    // below relies on.
    name->SetText(GameUtils::EscapeMarkup(mItem->name()));
  }
  SetShown(mTrHasEquip.get(), from == TipsFrom::compare);

  // Starts at the description's own template place. An item without any block leaves y there; one
  // with blocks restarts from the place of the base block.
  float y = mDesY;
  height_ = 0;
  auto* piece = dynamic_cast<EquipItemInfo*>(mItem.get());
  std::string caption, value;
  if (!piece) {
    // A cost below 1 means the item is described by its count; otherwise the real cost is shown,
    // in red on an endless map when an additional cost of at least 1 applies.
    if (mItem->costMp() < 1) {
      caption = Text(kCountCaption);
      value = std::to_string(mItem->count());
    } else {
      caption = Text(kCostCaption);
      value = std::to_string(mItem->realCostMp());
      if (IsEndlessMap() && mItem->addCostMp() >= 1) value = "[ff0000]" + value + "[-]";
    }
    if (mItem->slotProperty && !mItem->slotProperty->empty()) {
      y = mBaseProY;
      PlaceBlock(mTrBaseProperty.get(), mTrBaseLine.get(),
                 ShowOneColumn(mTrBaseProperty.get(), *mItem->slotProperty), y);
    } else {
      SetShown(mTrBaseProperty.get(), false);
    }
    // The panel may have shown equipment before, so the blocks this item lacks must be switched
    // off explicitly.
    SetShown(mTrExProperty.get(), false);
    SetShown(mTrSlot.get(), false);
  } else {
    caption = Text(kDurableCaption);
    value = std::to_string(piece->durable());
    y = mBaseProY;
    PlaceBlock(
        mTrBaseProperty.get(), mTrBaseLine.get(),
        ShowTwoColumns(mTrBaseProperty.get(), mListBasePropertyUI, piece->GetAdditionalProperty()),
        y);
    if (piece->hasExProperty()) {
      PlaceBlock(
          mTrExProperty.get(), mTrExLine.get(),
          ShowTwoColumns(mTrExProperty.get(), mListExPropertyUI, piece->GetAdditionalExProperty()),
          y);
    } else {
      SetShown(mTrExProperty.get(), false);
    }
    if (piece->hasSlot())
      PlaceBlock(mTrSlot.get(), mTrSlotLine.get(), ShowSockets(mTrSlot.get()), y);
    else
      SetShown(mTrSlot.get(), false);
    // Takes back the gap PlaceBlock left after the last block, so the description moves up by 10.
    y += 10;
  }
  if (LabelWidget* label = mLabInfoName.get()) label->SetText(caption);
  if (LabelWidget* label = mLabInfoValue.get()) label->SetText(value);

  if (LabelWidget* des = mLabDes.get()) {
    Utils::SetLocalPositionY(des->transform(), y);
    des->SetText(mItem->des());
    // The text has to be processed before the height is read, otherwise the old text's height
    // could enter the sum. height_ then holds the growth over the template: 70 of blocks, a
    // template description of 40 and a new one of 60 give 90.
    des->ProcessText();
    height_ = height_ - mDesHeight + static_cast<float>(des->height());
  }
  // Content grows downwards, so the panel is raised by half the growth: 45 for a growth of 90.
  Utils::SetLocalPositionY(transform(), height_ * 0.5f);
  ShowButtons();
  if (SpriteWidget* bk = mSprBk.get()) bk->SetHeight(static_cast<int>(height_ + mBkHeight));
}

// The origin decides first. A partner view offers operations on equipment only, the bag offers
// those for stored items, and any other origin, including a comparison, gets no buttons.
bool ItemTips::IsShow(ItemOpType op) const {
  if (!mItem) return false;
  auto* piece = dynamic_cast<const EquipItemInfo*>(mItem.get());
  const bool worn = piece && piece->partnerInfo();
  // Runes need both a quality of at least Orange and one socket or more; this holds for the
  // partner view and the bag alike.
  const bool runes = piece && piece->quality() >= static_cast<int>(ItemQualityType::Orange) &&
                     piece->nowSlotNum() >= 1;
  if (mTipsFrom == TipsFrom::partner) {
    if (!piece) return false;
    switch (op) {
      case ItemOpType::putOn:
        return !worn;
      case ItemOpType::takeOff:
        return worn;
      case ItemOpType::damo:
        return true;
      case ItemOpType::fuwen:
        return runes;
      case ItemOpType::lockOn:
        // In the partner view a worn piece can be neither locked nor unlocked; the bag branch
        // looks at the lock alone.
        return !piece->hasLock && !worn;
      case ItemOpType::lockOff:
        return piece->hasLock && !worn;
      default:
        return false;
    }
  }
  if (mTipsFrom != TipsFrom::bag) return false;
  const bool lockable = piece || mItem->itemSubType() == ItemSubType::FuWen;
  switch (op) {
    case ItemOpType::use:
      return !piece && Usable(mItem->itemSubType());
    case ItemOpType::damo:
      return piece != nullptr;
    case ItemOpType::fuwen:
      return runes;
    case ItemOpType::lockOn:
      return lockable && !mItem->hasLock;
    case ItemOpType::lockOff:
      return lockable && mItem->hasLock;
    case ItemOpType::compose:
      // A compose id of 0 or less means the item composes into nothing.
      return mItem->bagItemData().composeItemID > 0;
    case ItemOpType::drop:
      return !piece || !piece->hasLock;
    default:
      return false;
  }
}

// Walks the operations by numeric value, so the enum's order is the button order and its values
// must stay contiguous from 0 up to kItemOpTypeCount. Offered operations are packed: if only
// values 2 and 8 apply, they take buttons 0 and 1.
void ItemTips::ShowButtons() {
  engine::WidgetGrid* grid = mGridOp.get();
  int shown = 0;
  for (int k = 0; k < kItemOpTypeCount; ++k) {
    auto op = static_cast<ItemOpType>(k);
    if (!IsShow(op)) continue;
    const auto at = static_cast<std::size_t>(shown);
    if (at >= mListDetailOpBtn.size() || !mListDetailOpBtn[at]->tran) {
      engine::GameObject* source = mGoStBtn.get();
      if (!source || !grid) break;
      engine::GameObject* copy = engine::GameObject::Instantiate(source, grid->transform());
      auto button = std::make_unique<DetailOpBtn>(copy->transform());
      // The callback holds a Ref and checks it at the click, so a button that outlives the panel
      // does nothing.
      engine::Ref<ItemTips> self(this);
      button->actionClickOp = [self](ItemOpType clicked) {
        if (ItemTips* tips = self.get()) tips->OnClickOp(clicked);
      };
      if (at < mListDetailOpBtn.size())
        mListDetailOpBtn[at] = std::move(button);
      else
        mListDetailOpBtn.push_back(std::move(button));
    }
    DetailOpBtn& button = *mListDetailOpBtn[at];
    SetShown(button.tran.get(), true);
    // A reused button may have stood for another operation, so its type is set at each drawing.
    button.SetOpType(shown, op, true);
    ++shown;
  }
  for (std::size_t i = static_cast<std::size_t>(shown); i < mListDetailOpBtn.size(); ++i)
    SetShown(mListDetailOpBtn[i]->tran.get(), false);
  // Repositioning comes last, once the buttons to show and to hide are settled.
  if (grid) grid->Reposition();
}

// Hidden buttons keep the type of an earlier item, so only those whose own object is active are
// reported.
std::vector<ItemOpType> ItemTips::shownOps() const {
  std::vector<ItemOpType> ops;
  for (const auto& button : mListDetailOpBtn) {
    engine::Transform* t = button->tran.get();
    if (t && t->gameObject()->activeSelf()) ops.push_back(button->type);
  }
  return ops;
}

}  // namespace varnos
