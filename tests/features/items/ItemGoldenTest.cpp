// The item tips and the quick bar drawn by the SDL back end over state the test sets up, compared
// with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be
// had.
#include <memory>
#include <string>
#include <vector>

#include "data/assets/LoaderManager.h"
#include "data/tables/ConfigTables.h"
#include "data/tables/TownRows.h"
#include "features/items/BagWindow.h"
#include "features/items/CombinLevelWindow.h"
#include "features/items/CombinUpWindow.h"
#include "features/items/CombinWindow.h"
#include "features/items/EquipDaMoWindow.h"
#include "features/items/FormulaSuccessWindow.h"
#include "features/items/FuWenWindow.h"
#include "features/items/IMapScreen.h"
#include "features/items/ItemTipsWindow.h"
#include "features/items/QuickBarWindow.h"
#include "features/items/SelectEquipWindow.h"
#include "features/items/SkillProcessWindow.h"
#include "tests/features/items/ItemGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class ItemGoldenTest : public ItemGoldenFixture {
 protected:
  // More item rows beside the fixture's (a row of an id already held replaces it).
  void AddItems(const std::vector<BagItemData>& rows) {
    // A row whose id is already held is dropped before the new one goes in, so itemRows never
    // carries two rows of one id. The table is then loaded from the whole list, which keeps the
    // fixture's other rows in it.
    for (const BagItemData& row : rows) {
      std::erase_if(itemRows, [&row](const BagItemData& r) { return r.id == row.id; });
      itemRows.push_back(row);
    }
    TableLoad{loader}.Load<BagItemTable>(itemRows);
  }
  // The recipe of the bomb known at that level and stage, its levels and stages costing iron
  // and fragments.
  std::shared_ptr<CombinInfo> LearnBomb(std::int32_t level, std::int32_t up) {
    // Numbers grow with the level: level 2 is row 12002 with intParam 60, rangeParam 3 and a cost
    // of 3 iron.
    std::vector<CombinLevelData> levels;
    for (int lv = 1; lv <= 4; ++lv) {
      CombinLevelData row;
      row.id = 12000 + lv;
      row.intParam = 30 * lv;
      row.rangeParam = lv + 1;
      row.needItem = std::to_string(kMat) + "," + std::to_string(lv + 1);
      levels.push_back(row);
    }
    TableLoad{loader}.Load<CombinLevelTable>(levels);
    std::vector<CombinUpData> stages;
    // Each pair is a stage row and the highest level it allows. A bomb at stage 1 therefore tops
    // out at level 2, which is what separates the level-up test from the upgrade test below.
    for (auto [id, top] : {std::pair{21, 2}, std::pair{22, 3}, std::pair{23, 4}}) {
      CombinUpData row;
      row.id = id;
      row.maxLevel = top;
      row.desLid = 3022;
      row.intParam = 1;
      row.needItem = std::to_string(kFragment) + ",4";
      stages.push_back(row);
    }
    TableLoad{loader}.Load<CombinUpTable>(stages);
    // One iron is short of even the cheapest level, which costs 2, while six fragments cover the 4
    // a stage asks for. The two recipe windows are thus drawn with different stocks against their
    // costs.
    Dispatch("sLoadItem 1," + std::to_string(kMat) + ",1,0,0,0|2," + std::to_string(kFragment) +
             ",6,0,0,0");
    // The level and stage tables are loaded before the recipe is opened, so its info can find its
    // rows.
    team->OpenCombin(MsgCombin{1, level, up, 0, 0, 0, 0}, true);
    return team->GetCombinInfo(1);
  }
  // Pieces of the gold sword (orange, sockets as given) lying in the bag.
  void LoadGoldSwords(std::initializer_list<int> ids, const char* slots = "0*0") {
    // The slots argument fills the last two fields of each record, so it must bring exactly one
    // '*' of its own.
    std::string line = "sLoadEquip ";
    for (int id : ids)
      line += std::to_string(id) + "*" + std::to_string(kGoldSword) + "*0*0*8*10*1,50;2,20*0*0*5*" +
              slots + "|";
    // Drops the separator left after the last record. The list of ids must not be empty, or this
    // would eat the space after the command.
    line.pop_back();
    Dispatch(line);
  }
};

TEST_F(ItemGoldenTest, ItemTipsComparingAPieceWithTheOneWorn) {
  // Piece 40 belongs to nobody (third field 0) and 42 is worn by Ayla. The window is opened on 40
  // with Ayla as the partner, which gives it a worn piece to compare with.
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*0*0*8*10*1,80;2,10;3,5*2,6*0*1*1,13,1*0|" +
           "42*" + std::to_string(kGoldSword) + "*" + std::to_string(kAyla) +
           "*0*10*10*1,50;2,20*0*0*5*1,13,1;2*2,0,0");
  UIManager::Instance()->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{
      std::shared_ptr<ItemInfo>(bag->FindEquip(40)), TipsFrom::partner, team->GetPartner(kAyla)});
  Shows("item_tips");
}

TEST_F(ItemGoldenTest, QuickBarWithItsBagPageOpen) {
  std::string items =
      "sLoadItem 1," + std::to_string(kBomb) + ",3,0,0,0|2," + std::to_string(kBlood) + ",1,0,0,0";
  // Ids 3 to 11 add nine stacks, so the bag holds eleven: ten of bombs and one of the other item.
  for (int i = 3; i < 12; ++i)
    items += "|" + std::to_string(i) + "," + std::to_string(kBomb) + ",2,0,0,0";
  Dispatch(items);
  Dispatch("sLoadQuickBar 1,1;2,2");
  auto* bar = UIManager::Instance()->OpenWindow<QuickBarWindow>();
  ASSERT_NE(bar, nullptr);
  // Gives the bar a frame of its own before its page is switched open.
  world->Step();
  bar->ChangeOpen();
  Shows("quick_bar");
}

TEST_F(ItemGoldenTest, BagWindowCollectingPiecesToBreak) {
  for (auto [id, text] : std::initializer_list<std::pair<std::int32_t, const char*>>{
           {4, "Break|Take out|OK|Close"}, {5, "Bag"}, {115, "To break"}})
    texts.texts[id] = text;
  // SetUp has already run this once. It runs again after the texts above are replaced, so that
  // whatever it takes from them is current.
  GameUtils::Init();
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",12,0,0,0|2," + std::to_string(kBomb) +
           ",3,0,0,0|3," + std::to_string(kRune) + ",1,0,0,0|4," + std::to_string(kDrawing) +
           ",1,0,0,0");
  Dispatch("sLoadEquip 40*" + std::to_string(kSword) + "*0*0*0*10*1,80*0*0*1*0*0|41*" +
           std::to_string(kGoldSword) + "*0*0*10*10*1,50*0*1*5*0*0|42*" + std::to_string(kSword) +
           "*0*0*10*10*1,50*0*0*1*0*0");
  team->set_gold(12345);
  auto* w = UIManager::Instance()->OpenWindowByParamList<BagWindow>(
      MyWindow::ParamList{BagWndTab::bagToFenJie});
  ASSERT_NE(w, nullptr);
  // The clicks below go through the window's lines, so it gets time to build them first.
  world->Steps(30);
  // Picks the sword 40 and the rune 3, each with its line's full count. The loop is left right
  // after a click, so it never walks on through a list the click may have changed.
  for (std::int64_t id : {40, 3}) {
    for (const auto& line : w->bagLines())
      if (line->item->id == id) {
        w->OnClickBagItem(line.get(), line->count());
        break;
      }
  }
  Shows("bag_window");
}

TEST_F(ItemGoldenTest, CraftingWindowWithARecipeChosen) {
  for (auto [id, text] :
       std::initializer_list<std::pair<std::int32_t, const char*>>{{37, "All"}, {158, "Level"}})
    texts.texts[id] = text;
  Dispatch("sLoadItem 1," + std::to_string(kMat) + ",3,0,0,0");
  CombinData bomb;
  // The bomb needs five of item 10, the iron, and one of item 15. The bag holds only three iron,
  // so the recipe is drawn short of material.
  bomb.id = 1;
  bomb.levelIDs = 12;
  bomb.upIDs = "21,22,23";
  bomb.targetItem = kBomb;
  bomb.combinType = 1;
  bomb.needItem = "10,5;15,1";
  bomb.makeAddExp = 1;
  // Copied from the bomb, so levels, stages and costs are the same and only the id, target, group
  // and order differ.
  CombinData drawing = bomb;
  drawing.id = 2;
  drawing.targetItem = kDrawing;
  drawing.groupID = 4;
  drawing.order = 1;
  TableLoad{loader}.Load<CombinTable>({bomb, drawing});
  team->OpenCombin(MsgCombin{1, 2, 2, 1, 0, 0, 0}, true);
  team->OpenCombin(MsgCombin{2, 1, 1, 0, 0, 0, 0}, true);
  // Nothing is tapped before the picture: the chosen recipe is the one the window selects by
  // itself on opening.
  ASSERT_NE(UIManager::Instance()->OpenWindowByName("CombinWindow", std::nullopt, false), nullptr);
  Shows("crafting_window");
}

TEST_F(ItemGoldenTest, RuneWindowWithARuneChosenForTheEmptySocket) {
  BagItemData red = Item(kRune, ItemSubType::FuWen, 4, "icon_rune");
  // Colour 1 matches the first socket given to the piece below, "1,0,0", which holds no rune. The
  // second, "2,13,1", is of colour 2 and filled.
  red.itemValue = 1;
  AddItems({red});
  Dispatch("sLoadItem 1," + std::to_string(kRune) + ",1,0,1,0|2," + std::to_string(kRune) +
           ",2,0,2,0|3," + std::to_string(kRune) + ",1,0,1,0");
  LoadGoldSwords({40}, "1,0,0*2,13,1");
  auto* w = dynamic_cast<FuWenWindow*>(UIManager::Instance()->OpenWindowByName(
      "FuWenWindow", MyWindow::ParamList{std::shared_ptr<ItemInfo>(bag->FindEquip(40))}, false));
  ASSERT_NE(w, nullptr);
  world->Steps(30);
  // The socket has to be chosen first, because a click on a rune is ignored while no socket is
  // selected.
  w->OnClickSlot(0);
  w->OnClickItem(bag->GetItemInfo(2));
  Shows("rune_window");
}

TEST_F(ItemGoldenTest, PolishTabWithAStoneChosen) {
  constexpr std::int32_t kStone = 18;
  AddItems({Item(kStone, ItemSubType::MaxDaMo, 2, "icon_crystal")});
  // An item's name is text 1000 plus its id and its description 2000 plus its id, here 1018 and
  // 2018.
  texts.texts[1000 + kStone] = "Whetstone";
  texts.texts[2000 + kStone] = "Restores the edge.";
  Dispatch("sLoadItem 1," + std::to_string(kStone) + ",2,0,0,0");
  LoadGoldSwords({40});
  // The window puts the bag's first stone into the slot on opening, so no tap is needed.
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<EquipDaMoWindow>(
                MyWindow::ParamList{std::shared_ptr<ItemInfo>(bag->FindEquip(40))}),
            nullptr);
  Shows("polish_window");
}

TEST_F(ItemGoldenTest, FusionTabWithItsThreePartners) {
  LoadGoldSwords({40, 41, 42, 43});
  auto* w = UIManager::Instance()->OpenWindowByParamList<EquipDaMoWindow>(
      MyWindow::ParamList{std::shared_ptr<ItemInfo>(bag->FindEquip(40))});
  ASSERT_NE(w, nullptr);
  world->Steps(30);
  // The window opens on the polish tab. Switching to fusion fills the three slots with 41 to 43,
  // the other pieces of the same kind.
  w->OnClickTab(EquipOpType::ronghe);
  Shows("fusion_window");
}

TEST_F(ItemGoldenTest, CandidateListOfAFusionSlot) {
  LoadGoldSwords({41, 42, 43, 44});
  // The list is handed over directly, so the window is drawn without a fusion window behind it.
  SelectEquipWindow::Items pieces;
  for (std::int64_t id : {41, 42, 43, 44}) pieces.push_back(bag->FindEquip(id));
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<SelectEquipWindow>(
                MyWindow::ParamList{std::int32_t{1}, pieces}),
            nullptr);
  Shows("select_equip_window");
}

TEST_F(ItemGoldenTest, RecipeLevelUpWithItsMaterials) {
  // Level 1 is below the stage's top of 2, so there is still a level to gain.
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<CombinLevelWindow>(
                MyWindow::ParamList{LearnBomb(1, 1)}),
            nullptr);
  Shows("recipe_level_window");
}

TEST_F(ItemGoldenTest, RecipeUpgradeAtTheTopOfItsStage) {
  // Level 2 equals the top of stage 1, so only a stage upgrade can take the recipe further.
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<CombinUpWindow>(
                MyWindow::ParamList{LearnBomb(2, 1)}),
            nullptr);
  Shows("recipe_up_window");
}

TEST_F(ItemGoldenTest, RecipeGrantRisenIntoView) {
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<FormulaSuccessWindow>(
                MyWindow::ParamList{LearnBomb(1, 1)}),
            nullptr);
  Shows("recipe_grant_window");
}

// A map camera that puts every world point at one screen point.
class FixedMapScreen : public IMapScreen {
 public:
  // The point passed in is ignored, so the bar's place in the picture depends on no map or camera.
  std::optional<engine::Vector3> WorldToScreenPoint(const engine::Vector3&) const override {
    return engine::Vector3{400, 180, 0};
  }
};

TEST_F(ItemGoldenTest, LifeSkillBarAThirdFull) {
  LiveSkillData mining;
  mining.id = 4;
  mining.cdLid = 951;
  TableLoad{loader}.Load<LiveSkillTable>({mining});
  texts.texts[951] = "Mining";
  FixedMapScreen map;
  IMapScreen::SetCurrent(&map);
  // Clears the static pointer on every way out, including a failed ASSERT, which returns early. It
  // is declared after map and so destroyed before it, which means the pointer never outlives the
  // object.
  struct Uninstall {
    ~Uninstall() { IMapScreen::SetCurrent(nullptr); }
  } uninstall;
  // Named with the window's own type so that the parameter list receives a Callback and not a bare
  // lambda.
  SkillProcessWindow::Callback done = [] {};
  ASSERT_NE(UIManager::Instance()->OpenWindowByParamList<SkillProcessWindow>(MyWindow::ParamList{
                engine::Vector3{1, 2, 0}, 3.0f, LiveSkillInfo::NewLiveSkillInfo(4), done}),
            nullptr);
  Shows("life_skill_bar");
}

}  // namespace
}  // namespace varnos::testing
