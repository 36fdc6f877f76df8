/*
 * Fills reward cells and property lines from small hand-made tables and checks what they display
 * and how they answer clicks. Cells come from a grid refresh that takes a list of entries, reuses
 * the cells it made before and hides those it does not need. Property lines look up a name, a
 * divisor and an explanation by property, then print a value with an optional coloured difference.
 * Both report clicks through static hooks, which the tests replace with lambdas that record the
 * calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "data/team/PropertyIconInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/WidgetGrid.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/PropertyUI.h"

namespace varnos::testing {
namespace {

// Each test starts with an empty grid and a bag table whose single row is id 101 with quality 3;
// the reward and click tests rely on that id being found.
class ItemCellTest : public WidgetTest {
 protected:
  ItemCellTest() {
    BagItemData potion;
    potion.id = 101;
    // A bag item: kinds below 10 are equipment.
    potion.itemType = static_cast<int>(ItemSubType::Mat);
    potion.icon = "potion";
    potion.quality = 3;
    Load<BagItemTable>({potion});
    grid = engine::GameObject::Create("Grid", Root())->AddComponent<engine::WidgetGrid>();
  }
  // Entry i carries the count 10 + i, so the entries can be told apart: the second one of any list
  // shows 11.
  static std::vector<std::shared_ptr<IComonIconInfo>> Golds(int n) {
    std::vector<std::shared_ptr<IComonIconInfo>> out;
    for (int i = 0; i < n; ++i)
      out.push_back(std::make_shared<PropertyIconInfo>(PropertyName::gold, 10 + i));
    return out;
  }
  // The cell comes out of a real refresh and so already shows a gold entry of count 10. The local
  // refs are gone on return, so the cell has to live on through its place in the grid.
  FinalItemUI* NewCell() {
    std::vector<engine::Ref<FinalItemUI>> cells;
    GameUtils::RefreshFinalItemUI(grid, Golds(1), cells, 1.0f);
    return cells.at(0).get();
  }

  engine::WidgetGrid* grid = nullptr;
};

TEST_F(ItemCellTest, GridReusesItsCellsAndHidesTheSurplus) {
  std::vector<engine::Ref<FinalItemUI>> cells;
  GameUtils::RefreshFinalItemUI(grid, Golds(3), cells, 0.5f);
  ASSERT_EQ(cells.size(), 3u);
  FinalItemUI* first = cells[0].get();
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 0.5f);
  EXPECT_EQ(first->transform()->parent(), grid->transform());

  // Handing the same vector back is what allows reuse: three cells are kept, two are added for the
  // five entries, and the first is still the same object.
  GameUtils::RefreshFinalItemUI(grid, Golds(5), cells, 1.0f);
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0].get(), first);
  EXPECT_EQ(grid->transform()->childCount(), 5);

  // Shrinking removes nothing. Cells 2 to 4 stay in the vector and under the grid but are
  // inactive, while cell 1 is bound to the new list and shows 10 + 1.
  GameUtils::RefreshFinalItemUI(grid, Golds(2), cells, 1.0f);
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(grid->transform()->childCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[i]->gameObject()->activeSelf(), i < 2) << i;
  EXPECT_EQ(cells[1]->mInfo->count(), 11);
  EXPECT_TRUE(world.errors.empty());
}

TEST_F(ItemCellTest, RewardWithoutRowChangesNothing) {
  std::vector<engine::Ref<FinalItemUI>> cells;
  GameUtils::RefreshFinalItemUI(grid, Golds(2), cells, 1.0f);
  // Id 999 is in no table, so the refresh must give up before it touches the cells: they stay
  // visible and ungreyed, and one error is logged.
  GameUtils::RefreshFinalItemUI(grid, 999, cells, true, 1.0f);
  EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
  EXPECT_FALSE(cells[0]->mSprIcon->isGray);
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_EQ(world.errors[0], "Can not find the reward id = 999");
}

TEST_F(ItemCellTest, RewardRowGivesGoldExpMoneyThenItems) {
  RewardItemData list;
  list.id = 5;
  // Only the pair 101,2 becomes an entry, id 101 with count 2. The empty piece and the two ids
  // without a count add nothing.
  list.itemId = "101,2;;7;101";
  Load<RewardItemTable>({list});
  RewardData reward;
  reward.id = 1;
  reward.gold = 3;
  reward.money = 4;
  // List 5 is the one loaded above; 6 has no row and contributes nothing, so gold, money and one
  // item make three entries.
  reward.itemIds = "5,6";
  Load<RewardTable>({reward});
  auto info = RewardInfo::NewRewardInfo(1);
  ASSERT_NE(info, nullptr);
  const auto& entries = info->GetAwardItemList();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->icon(), "Gold");
  EXPECT_EQ(entries[0]->qualityIcon(), "item3");
  EXPECT_EQ(entries[1]->qualityIcon(), "item5");
  EXPECT_EQ(entries[2]->commonType(), ComonIconInfoType::item);
  EXPECT_EQ(entries[2]->count(), 2);
  // The addresses are compared: a second call must return the very same vector, not a rebuilt one.
  EXPECT_EQ(&info->GetAwardItemList(), &entries);
}

TEST_F(ItemCellTest, CountTextShowsOnlyCountsAboveOne) {
  FinalItemUI* cell = NewCell();
  auto gold = std::make_shared<PropertyIconInfo>(PropertyName::gold, 1);
  struct Case {
    int count;
    const char* text;
  };
  for (const Case& c : {Case{1, ""}, Case{0, ""}, Case{-3, ""}, Case{2, "2"}, Case{1200, "1200"}}) {
    // The count passed in wins over the entry's own value, which is 1 throughout this loop.
    cell->SetFinalItemUI(gold, c.count, true);
    EXPECT_EQ(cell->mLabNum->text(), c.text) << c.count;
  }
  gold->value = 7;
  // Without a count argument the cell reads the value from the entry at the time of the call, so
  // the 7 written just before is shown.
  cell->SetFinalItemUI(gold, true);
  EXPECT_EQ(cell->mLabNum->text(), "7");
  EXPECT_EQ(cell->mSprIcon->spriteName(), "Gold");
}

TEST_F(ItemCellTest, EmptyCellHidesItsContentKeepsTheColliderFlagAndIgnoresClicks) {
  FinalItemUI* cell = NewCell();
  int clicks = 0;
  cell->actionClickInfo = [&](const std::shared_ptr<IComonIconInfo>&) { ++clicks; };
  // A null entry hides the content, yet the flag still reaches the collider. The click that
  // follows must not call the handler although one is set.
  cell->SetFinalItemUI(nullptr, false);
  EXPECT_FALSE(cell->mTrItem->gameObject()->activeSelf());
  EXPECT_FALSE(cell->mBoxCollider->enabled());
  cell->OnClickInfo();
  EXPECT_EQ(clicks, 0);
  cell->SetFinalItemUI(Golds(1)[0], true);
  EXPECT_TRUE(cell->mTrItem->gameObject()->activeSelf());
  EXPECT_TRUE(cell->mBoxCollider->enabled());
}

TEST_F(ItemCellTest, OnlyTheGreyFormsChangeTheGreyLook) {
  FinalItemUI* cell = NewCell();
  auto entry = Golds(1)[0];
  cell->SetFinalItemUI(entry, true, true);
  EXPECT_TRUE(cell->mSprIcon->isGray);
  EXPECT_TRUE(cell->mLabNum->isGray);
  // This form carries no grey flag, so the grey from the call above has to survive it.
  cell->SetFinalItemUI(entry, 3, true);
  EXPECT_TRUE(cell->mSprIcon->isGray);
  // With four arguments the grey flag is the third one, before the last: false, true ends
  // ungreyed.
  cell->SetFinalItemUI(entry, 3, false, true);
  EXPECT_FALSE(cell->mSprIcon->isGray);
  EXPECT_FALSE(cell->mSprRare->isGray);
}

TEST_F(ItemCellTest, ClicksGoToTheHandlerElseItemsOpenTheirTips) {
  FinalItemUI* cell = NewCell();
  std::vector<std::string> opened;
  // The hook is a static member and serves all cells. It records the id and the source as text, so
  // item 101 opened from source 3 reads "101 3".
  FinalItemUI::openItemTips =
      FinalItemUI::OpenItemTips([&](const std::shared_ptr<ItemInfo>& item, TipsFrom from) {
        opened.push_back(std::to_string(item->configId()) + " " +
                         std::to_string(static_cast<int>(from)));
      });
  auto potion = ItemInfo::NewItemInfo(101, 4);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->qualityIcon(), "item3");

  cell->SetFinalItemUI(Golds(1)[0], true);
  cell->OnClickInfo();  // neither handler nor item
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(cell->nowItemInfo(), nullptr);

  cell->SetFinalItemUI(potion, true);
  EXPECT_EQ(cell->nowItemInfo(), potion);
  cell->OnClickInfo();
  EXPECT_EQ(opened, std::vector<std::string>{"101 3"});

  std::shared_ptr<IComonIconInfo> handled;
  // Once a handler is set the click ends there: it receives the same entry object, and the list of
  // opened tips stays at one.
  cell->actionClickInfo = [&](const std::shared_ptr<IComonIconInfo>& e) { handled = e; };
  cell->OnClickInfo();
  EXPECT_EQ(handled, potion);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ItemCellTest, EffectPlaysInsideAHolderMadeOnce) {
  FinalItemUI* cell = NewCell();
  cell->ShowEffect("Effect/Ui/eff_ui_zhuangbei01");
  // The second call must find the holder made by the first, which therefore ends up with two
  // children.
  cell->ShowEffect("Effect/Ui/eff_ui_zhuangbei01");
  ASSERT_TRUE(cell->mGoEffect);
  EXPECT_EQ(cell->mGoEffect->name(), "effect");
  EXPECT_EQ(cell->mUIEffect->depth(), 100);
  EXPECT_EQ(cell->mUIEffect->width(), 2);
  EXPECT_EQ(cell->mGoEffect->transform()->childCount(), 2);
  EXPECT_TRUE(cell->mUIEffect->mRebuildMat);
  cell->ShowEffect("Effect/Ui/none");  // the pool logs; nothing is added
  EXPECT_EQ(cell->mGoEffect->transform()->childCount(), 2);
}

class PropertyLineTest : public WidgetTest {
 protected:
  // The rows cover the scaling cases: attack divides by 10, crit divides by 100 and prints a
  // percent sign, and hp sets no divisor. MaxHp shares text 10 and so prints as Attack; MaxMp has
  // no row at all.
  PropertyLineTest() {
    texts.texts = {{10, "Attack"}, {11, "Crit"}, {12, "Hits harder"}};
    PropertyNameData attack;
    attack.property = "PhysicalAttack";
    attack.nameLid = 10;
    attack.perRate = 10;
    attack.desLid = 12;
    PropertyNameData crit;
    crit.property = "Critical";
    crit.nameLid = 11;
    crit.perRate = 100;
    crit.isRateProperty = 1;
    PropertyNameData hp;
    hp.property = "MaxHp";
    hp.nameLid = 10;
    Load<PropertyNameTable>({attack, crit, hp});
  }
};

TEST_F(PropertyLineTest, LinesShowScaledValuesAndColouredDifferences) {
  enum Form { Plain, Compare, Equip };
  struct Case {
    Form form;
    PropertyType type;
    int value;
    int compare;
    const char* text;
  };
  // Scaling drops the fraction towards zero: 1550 / 100 prints 15 and -25 / 10 prints -2. Equip
  // shows the first value and Compare the second, each followed by first minus second, so 300
  // against 200 reads 30 +10 or 20 +10. A scaled difference of zero, as for 105 against 100, is
  // left out. Without a row there is no difference, and Compare shows the first value.
  const Case cases[] = {
      {Plain, PropertyType::Critical, 1550, 0, "Crit: 15%"},
      {Plain, PropertyType::MaxHp, 1550, 0, "Attack: 1550"},  // perRate 0 counts as 1
      {Plain, PropertyType::MaxMp, 77, 0, "MaxMp: 77"},       // no row: member name, raw value
      {Compare, PropertyType::PhysicalAttack, 105, 100, "Attack: 10"},
      {Equip, PropertyType::PhysicalAttack, 300, 200, "Attack: 30 [00ff00]+10[-]"},
      {Compare, PropertyType::PhysicalAttack, 300, 200, "Attack: 20 [00ff00]+10[-]"},
      {Equip, PropertyType::PhysicalAttack, 200, 300, "Attack: 20 [ff0000]-10[-]"},
      {Equip, PropertyType::Critical, 1000, 2500, "Crit: 10% [ff0000]-15%[-]"},
      {Compare, PropertyType::MaxMp, 30, 20, "MaxMp: 30"},
      {Compare, PropertyType::PhysicalAttack, -25, 0, "Attack: 0 [ff0000]-2[-]"},
  };
  engine::Transform* row = engine::GameObject::Create("Row", Root())->transform();
  PropertyUI line(row, Label(row));
  for (const Case& c : cases) {
    int type = static_cast<int>(c.type);
    if (c.form == Plain) line.SetProperty(c.type, c.value);
    if (c.form == Compare) line.SetCompareProperty(type, c.value, c.compare);
    if (c.form == Equip) line.SetCompareEquipProperty(type, c.value, c.compare);
    EXPECT_EQ(line.labName->text(), c.text) << c.text;
    EXPECT_EQ(line.propertType, c.type);
  }
}

TEST_F(PropertyLineTest, RowClickShowsTheExplanationOnlyForKnownProperties) {
  std::vector<std::string> shown;
  PropertyUI::showTips = PropertyUI::ShowTips([&](const std::string& t) { shown.push_back(t); });
  engine::Transform* row = engine::GameObject::Create("Row", Root())->transform();
  {
    // The row and its listener outlive this block, so destroying the line must also detach its
    // click handler; otherwise the click after the block would reach a dead object.
    PropertyUI line(row, Label(row));
    line.SetProperty(PropertyType::PhysicalAttack, 5);
    engine::PointerListener::Get(row->gameObject())->OnClick();
    line.SetProperty(PropertyType::MaxMp, 5);
    engine::PointerListener::Get(row->gameObject())->OnClick();
  }
  engine::PointerListener::Get(row->gameObject())->OnClick();  // the line is gone
  // Three clicks give one text: attack has explanation 12, MaxMp has no row, and the third click
  // comes after the line's end.
  EXPECT_EQ(shown, std::vector<std::string>{"Hits harder"});

  engine::Transform* valueRow = engine::GameObject::Create("Row2", Root())->transform();
  LabelWidget* value = Label(valueRow);
  // The constructor that takes only a row finds the label by itself, so the label must be in place
  // and named beforehand.
  value->gameObject()->SetName("value");
  PropertyUI plain(valueRow);
  EXPECT_EQ(plain.labName.get(), value);
}

}  // namespace
}  // namespace varnos::testing
