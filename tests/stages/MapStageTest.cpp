// The map stage over the packed sample content: the server's enter-map answer, fed through the
// dispatcher, builds the town on its scene with the hero and the play screen; a lost connection
// offers notice 9 and the third failure goes back to the login stage; leaving a map saves it;
// the town's reactions show their toasts through the notice service.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "actors/Player.h"
#include "combat/CombatRound.h"
#include "combat/MainWindow.h"
#include "core/Stage.h"
#include "core/Utils.h"
#include "core/events/EventGenerator.h"
#include "core/fsm/FsmState.h"
#include "core/text/LanguageManager.h"
#include "data/GameDataManager.h"
#include "data/assets/AssetLoader.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/MapRows.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/IMapItemCounts.h"
#include "data/team/ItemSubType.h"
#include "data/team/MapType.h"
#include "data/team/MsgPartner.h"
#include "data/team/TeamManager.h"
#include "features/commerce/MailManager.h"
#include "features/commerce/RankManager.h"
#include "features/items/IItemUse.h"
#include "features/items/IMapScreen.h"
#include "features/items/ItemsFeature.h"
#include "features/items/QuickItemUI.h"
#include "features/items/QuickUseWindow.h"
#include "features/partners/HangUpAwardWindow.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/IRankCache.h"
#include "net/messages/LiveSkillAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Prefs.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerListener.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "stages/LoginStage.h"
#include "stages/RootServices.h"
#include "stages/TownStage.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/core/FakeRootServices.h"
#include "tests/stages/MapStageSetup.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/base/StorageFixtures.h"
#include "ui/notice/GameNotice.h"
#include "ui/notice/TextWindow.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/PropertyUI.h"
#include "ui/window/UIManager.h"
#include "world/manager/SceneDataManager.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/tilemap/TileMapMask.h"
#include "world/views/FollowCamera.h"
#include "world/views/INewMail.h"

namespace varnos::testing {
namespace {

class MapServices : public FakeRootServices {
 public:
  void Reconnect() override { log.push_back("reconnect"); }
};

class MapStageTest : public ::testing::Test {
 protected:
  MapStageTest() {
    engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
    world.root->DontDestroyOnLoad();
    services.connected = true;
    setup = std::make_unique<MapStageSetup>(*world.root, services, [this] { world.Step(); });
    team = setup->team;
  }
  ~MapStageTest() override {
    UIManager::Instance()->DestoryWnds();
    engine::Application::SetPackagedAssetsPath({});
    engine::Application::SetPersistentDataPath({});
    engine::Prefs::UseMemory();
    engine::CredentialStore::UseMemory();
  }

  bool Until(const std::function<bool()>& done) { return setup->Until(done); }
  static std::string Active() { return MapStageSetup::Active(); }
  static bool Open(std::string_view window) {
    MyWindow* w = UIManager::Instance()->FindWindow(window);
    return w && w->hasOpen();
  }
  static void Enter(int id, int x, int y, bool start) { MapStageSetup::Enter(id, x, y, start); }
  bool InMap(const std::string& map) { return setup->InMap(map); }
  int Confirms() const { return services.Count("confirm 9"); }
  static void Reconnected(bool ok) { EventGenerator::FireEvent(GeneratorType::Reconnect, ok); }
  // One more map row beside the sample's, with the shared map table filled again.
  void AddMapRow(const MapData& added) {
    auto maps = setup->loader->GetAllStringConfigData<MapData>();
    auto table = std::make_shared<MapTable>();
    if (maps)
      for (const auto& row : *maps) table->itemList.push_back(*row);
    table->itemList.push_back(added);
    setup->loader->LoadStringConfig<MapTable>(table, &MapData::scene);
    GameUtils::Init();
  }

  engine::testing::TempFolder data;
  CoreWorld world;
  MapServices services;
  std::unique_ptr<MapStageSetup> setup;
  TeamManager* team = nullptr;
};

TEST_F(MapStageTest, TheEnterMapAnswerBuildsTheTownWithTheHeroAndThePlayScreen) {
  ASSERT_TRUE(Stage::GetStage<LoginStage>());
  Enter(1, 4, 10, true);
  ASSERT_TRUE(InMap("Scene1")) << Active();

  Player* hero = Player::Instance();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->xPos(), 4);
  EXPECT_EQ(hero->yPos(), 10);
  EXPECT_GT(TileMapManager::current()->sceneObjCount(), 1u);
  // The shared cell conversions see this map (the hero walks by them).
  EXPECT_EQ(Stage::curstage()->GetTileMap(), TileMapManager::current()->tileMap.get());
  engine::Vector3 cell = TileMapManager::current()->tileMap->CoordinateToPostion(4, 10);
  EXPECT_LT((cell - hero->position()).magnitude(), 1e-4f);
  EXPECT_TRUE(Open(MainWindow::StaticTypeName()));
  // The entry is over: the player may act, saves are allowed, pop-ups flow again, and the item
  // windows reach this stage.
  EXPECT_FALSE(team->isForceOperation());
  EXPECT_TRUE(GameDataManager::Instance()->canSave);
  EXPECT_FALSE(GameNotice::stopNotice());
  EXPECT_EQ(IItemUse::current(), PlayerStage::Instance());
  EXPECT_EQ(IMapScreen::current(), PlayerStage::Instance());
  EXPECT_TRUE(IItemUse::current()->IsPlayerOperation());
  EXPECT_EQ(PlayerStage::combatRound()->nowTargetCamp(), AttackTargetCamp::partner);
}

TEST_F(MapStageTest, ALostConnectionOffersNoticeNineAndTheThirdFailureGoesBackToTheLogin) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  const std::int32_t round = PlayerStage::combatRound()->nowRound();

  services.connected = false;
  world.Steps(5);
  EXPECT_EQ(Active(), "reconnect");
  EXPECT_EQ(Confirms(), 1);  // once, however many frames pass
  EXPECT_EQ(PlayerStage::combatRound()->nowRound(), round);

  // Back: the run restarts (the play screen reopens).
  UIManager::Instance()->CloseAllWnd("");
  services.connected = true;
  Reconnected(true);
  world.Steps(3);
  EXPECT_EQ(Active(), "runingState");
  EXPECT_TRUE(Open(MainWindow::StaticTypeName()));

  // The count of failures is the stage's whole life: two more offers, then the login stage.
  services.connected = false;
  world.Steps(2);
  EXPECT_EQ(Confirms(), 2);
  Reconnected(false);
  EXPECT_EQ(Confirms(), 3);
  Reconnected(false);
  EXPECT_EQ(Confirms(), 4);
  EXPECT_TRUE(Stage::GetStage<TownStage>());
  Reconnected(false);
  EXPECT_EQ(Confirms(), 4);
  ASSERT_TRUE(Until([] { return Stage::GetStage<LoginStage>() != nullptr; }));
  EXPECT_EQ(TileMapManager::current(), nullptr);
  EXPECT_EQ(IItemUse::current(), nullptr);
}

TEST_F(MapStageTest, ConfirmingStartsAReconnectionAndCancellingClearsTheManagersForTheLogin) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  team->set_gold(77);
  services.connected = false;
  world.Steps(2);
  ASSERT_EQ(Confirms(), 1);
  services.lastConfirm();
  EXPECT_EQ(services.Count("reconnect"), 1);
  // The confirmation cleared the player's state in the managers it keeps for the reconnection.
  EXPECT_EQ(TeamManager::Instance(), team);
  EXPECT_EQ(team->gold(), 0);

  Reconnected(false);
  ASSERT_EQ(Confirms(), 2);
  services.lastCancel();
  ASSERT_TRUE(Until([] { return Stage::GetStage<LoginStage>() != nullptr; }));
}

TEST_F(MapStageTest, LeavingAMapSavesItAndAChallengeMapLeftIsForgotten) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  SceneDataManager* worldState = SceneDataManager::Instance();
  ASSERT_EQ(worldState->GetSaveTileMap("Scene1"), nullptr);

  Enter(3, 0, 0, false);
  ASSERT_TRUE(InMap("Challenge1"));
  // The stage change saved the town (and let the next map allow saving again).
  EXPECT_NE(worldState->GetSaveTileMap("Scene1"), nullptr);
  EXPECT_TRUE(GameDataManager::Instance()->canSave);

  Enter(2, 0, 0, false);
  ASSERT_TRUE(InMap("Dungeon1"));
  const StageParam* param = PlayerStage::Instance()->GetStageParam();
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->lastMapName, "Challenge1");
  EXPECT_EQ(worldState->GetSaveTileMap("Challenge1"), nullptr);
  EXPECT_NE(worldState->GetSaveTileMap("Scene1"), nullptr);
}

TEST_F(MapStageTest, TheTownShowsGainsAndLeadPartnerChangesAsToasts) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  auto& gains = GameNotice::achieveInfoQueue();
  auto& changes = GameNotice::attributeNoticeQueue();
  gains.clear();
  changes.clear();

  struct Gain {
    PropertyName name;
    std::int32_t old, now;
    bool shown;
    ItemQualityType quality;
  };
  const Gain gainCases[] = {
      {PropertyName::gold, 100, 150, true, ItemQualityType::Green},
      {PropertyName::money, 5, 6, true, ItemQualityType::Orange},
      {PropertyName::gold, 150, 100, false, ItemQualityType::None},
      {PropertyName::exp, 0, 10, false, ItemQualityType::None},
  };
  for (const Gain& c : gainCases) {
    SCOPED_TRACE(engine::EnumName(c.name));
    gains.clear();
    team->actionPropertyChange(c.name, c.old, c.now);
    ASSERT_EQ(gains.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    EXPECT_EQ(gains.back().count, c.now - c.old);
    EXPECT_EQ(gains.back().qtype, c.quality);
  }

  struct Change {
    PropertyType property;
    std::int32_t old, now;
    std::string suffix;  // after the name; empty: no toast
    std::string sound;
  };
  const Change changeCases[] = {
      {PropertyType::Critical, 1500, 2000, "   [00ff00]+5%[-]", "growsuccess"},
      {PropertyType::MaxHp, 120, 100, "   [ff0000]-20[-]", ""},
      // Below one step of the shown unit nothing changed for the player.
      {PropertyType::Critical, 1500, 1550, "", ""},
  };
  for (const Change& c : changeCases) {
    SCOPED_TRACE(engine::EnumName(c.property));
    changes.clear();
    team->actionMasterPartnerAttributeChange(c.property, c.old, c.now);
    if (c.suffix.empty()) {
      EXPECT_TRUE(changes.empty());
      continue;
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes.back().str.ends_with(c.suffix)) << changes.back().str;
    EXPECT_GT(changes.back().str.size(), c.suffix.size());
    EXPECT_EQ(changes.back().soundName, c.sound);
  }
}

TEST_F(MapStageTest, ALifeSkillAnswerEndsTheForcedOperationOnEveryPathAfterTheMap) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  TileMapManager* map = TileMapManager::current();
  // A registered object without a resource row (the first floor), and a key with no object.
  std::int32_t plain = 0;
  for (std::int32_t key : map->GetRegisteredKeys()) {
    SceneObj* obj = map->GetSceneObj(key);
    if (obj && !obj->GetResourcesData()) {
      plain = key;
      break;
    }
  }
  ASSERT_NE(plain, 0);
  for (std::int32_t key : {plain, -12345}) {
    SCOPED_TRACE(key);
    team->set_isForceOperation(true);
    Message::LiveSkillAck ack;
    ack.hashid = key;
    ack.result = 1;
    Stage::GetStage<TownStage>()->OnLiveSkillAck(ack);
    EXPECT_FALSE(team->isForceOperation());
  }
}

TEST_F(MapStageTest, AnIdleResultOpensItsAwardAtTheMapStartOrAtOnceWhenItArrives) {
  auto award = [] { return UIManager::Instance()->FindWindow<HangUpAwardWindow>(); };
  // Kept from before the map: shown as the town starts, then dropped.
  team->msgHangUp = MsgHangUp{90, {}};
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  ASSERT_TRUE(Until([&] { return award() && award()->hasOpen(); }));
  EXPECT_EQ(award()->time(), 90);
  EXPECT_FALSE(team->msgHangUp);
  award()->OnClickClose();
  ASSERT_TRUE(Until([&] { return !award() || !award()->hasOpen(); }));
  // In the town, the answer opens it at once.
  Message::MsgMgr::Instance().ProcessMsg("sHungUpGet 600 3002,2");
  ASSERT_TRUE(Until([&] { return award() && award()->hasOpen(); }));
  EXPECT_EQ(award()->time(), 600);
  ASSERT_EQ(award()->award().size(), 1u);
  EXPECT_EQ(award()->award()[0]->count(), 2);
  EXPECT_FALSE(team->msgHangUp);
}

TEST_F(MapStageTest, NewEquipmentIsOfferedToTheLeadOnlyWhenItBeatsWhatTheLeadWears) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  auto* stage = Stage::GetStage<TownStage>();
  std::shared_ptr<PartnerInfo> lead = team->nowPartner();
  ASSERT_TRUE(lead);
  auto sword = [](std::int32_t combatValue) {
    auto item = std::dynamic_pointer_cast<EquipItemInfo>(ItemInfo::NewItemInfo(1001, 1));
    if (item) item->combatValue = combatValue;
    return item;
  };
  auto offers = [] {
    auto* w = UIManager::Instance()->FindWindow<QuickUseWindow>();
    return w && w->hasOpen() ? w->waiting().size() + static_cast<std::size_t>(w->showingCount())
                             : 0u;
  };
  ASSERT_TRUE(sword(0));

  // An empty slot: the lead is offered the sword.
  stage->OnItemChange(sword(50), 1);
  ASSERT_EQ(offers(), 1u);
  EXPECT_EQ(UIManager::Instance()->FindWindow<QuickUseWindow>()->waiting().back().partner, lead);

  // The lead wears as good a sword: nothing more is offered, whoever else there is.
  lead->SetEquip(ItemSubType::Weapon, sword(50));
  stage->OnItemChange(sword(50), 1);
  stage->OnItemChange(sword(40), 1);
  EXPECT_EQ(offers(), 1u);
  stage->OnItemChange(sword(60), 1);
  EXPECT_EQ(offers(), 2u);
}

TEST_F(MapStageTest, TheTileMaskOpensTheGivenCellsFadesInAndGoesWithTheMap) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  PlayerStage* stage = PlayerStage::Instance();
  stage->ShowTileMask({{4, 9}, {6, 12}});
  TileMapMask* mask = stage->tileMapMask();
  ASSERT_NE(mask, nullptr);
  engine::GameObject* go = mask->gameObject();
  EXPECT_EQ(go->name(), PlayerStage::kTileMaskName);
  EXPECT_EQ(go->transform()->parent(), TileMapManager::current()->tileMap->transform());
  EXPECT_EQ(mask->warMatName, PlayerStage::kTileMaskMaterial);
  EXPECT_EQ(mask->layer(), CanvasLayer::High);
  EXPECT_EQ(mask->weight(), CanvasWeight::Weight2);
  // An opened cell lifts its own corner (2) of the mask cell at its key; others stay closed.
  EXPECT_EQ(mask->KeyOf(4, 9) & 2, 2);
  EXPECT_EQ(mask->KeyOf(6, 12) & 2, 2);
  EXPECT_EQ(mask->KeyOf(8, 15), 0);
  ASSERT_FALSE(mask->warchunk.empty());
  auto alpha = [&] {
    engine::MeshRenderer* r = mask->warchunk[0]->renderer.get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->color().a : -1.0f;
  };
  EXPECT_TRUE(Until([&] { return std::abs(alpha() - PlayerStage::kTileMaskAlpha) < 1e-4f; }));

  stage->HideTileMask();
  EXPECT_FALSE(go->activeSelf());
  // Showing again reuses the mask.
  stage->ShowTileMask({{4, 9}});
  EXPECT_EQ(stage->tileMapMask(), mask);
  EXPECT_TRUE(go->activeSelf());

  engine::Ref<TileMapMask> held(mask);
  Enter(2, 0, 0, false);
  ASSERT_TRUE(InMap("Dungeon1"));
  EXPECT_FALSE(held);
  EXPECT_EQ(PlayerStage::Instance()->tileMapMask(), nullptr);
}

// Notices as the quick bar gives them.
class CountingNotice : public IGameNotice {
 public:
  void SetStopNotice(bool) override {}
  void QueueVoiceover(std::shared_ptr<GameEventInfo>) override {}
  void ShowConfrimWindow(std::int32_t, std::function<void()>) override {}
  void ShowConfrimWindow(std::int32_t, std::function<void()>, std::function<void()>,
                         const std::vector<std::string>&) override {}
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override { ids.push_back(id); }
  std::vector<std::int32_t> ids;
};

// The map entry's item counts reach the quick bar's per-map limit and the endless price of an
// item through the world state the stage entered with.
TEST_F(MapStageTest, TheEntrysItemCountsLimitTheQuickBarAndPriceItemsOnAnEndlessMap) {
  Message::MsgMgr::Instance().ProcessMsg("sEnterMap 2 0 0 1 0 0 0 -1 0 4001,3;2002,4 5");
  ASSERT_TRUE(InMap("Dungeon1"));
  ASSERT_EQ(IMapItemCounts::current(), SceneDataManager::Instance());
  EXPECT_EQ(IMapItemCounts::Count(4001), 3);
  // The bar's first slot with the bomb (three uses a map) and then the mana potion (five).
  auto* bar = UIManager::Instance()->FindWindow("QuickBarWindow");
  ASSERT_NE(bar, nullptr);
  QuickItemUI* slot = bar->gameObject()->GetComponentInChildren<QuickItemUI>();
  ASSERT_NE(slot, nullptr);
  CountingNotice notice;
  IGameNotice::SetCurrent(&notice);
  struct Case {
    std::int32_t item;
    bool refused;
  };
  for (const Case& c : {Case{4001, true}, Case{2002, false}}) {
    notice.ids.clear();
    slot->SetQuickInfo(0, ItemInfo::NewItemInfo(c.item, 2));
    slot->OnClick();
    EXPECT_EQ(!notice.ids.empty() && notice.ids.front() == QuickItemUI::kNoticeMapUseLimit,
              c.refused)
        << c.item;
  }
  GameNotice::Init();

  // On an endless map each use so far adds the row's extra cost: 3 x 2 + 1.
  MapData endless;
  endless.id = 90;
  endless.scene = "Endless9";
  endless.mapType = static_cast<std::int32_t>(MapType::endless);
  AddMapRow(endless);
  const std::string dungeon = *team->nowSceneName;
  team->nowSceneName = "Endless9";
  auto bomb = ItemInfo::NewItemInfo(4001, 2);
  EXPECT_EQ(bomb->realCostMp(), 7);
  slot->SetQuickInfo(0, bomb);
  EXPECT_EQ(slot->mLabCostMp->text(), "7");
  team->nowSceneName = dungeon;
  EXPECT_EQ(bomb->realCostMp(), 10);
}

// A map stage made without its entry arguments (or with a record of another kind) still builds
// its map, with the hero at the layout's start, and says what it lacked.
TEST_F(MapStageTest, AMapStageWithoutItsArgumentsBuildsAtTheStartCell) {
  struct Case {
    const char* what;
    EventArgsPtr args;
  };
  const Case cases[] = {{"no arguments", nullptr},
                        {"a record of another kind", std::make_shared<EventArgs1<int>>(5)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::LogCapture log;
    team->nowSceneName = "Scene1";
    engine::Ref<PlayerStage> before(PlayerStage::Instance());
    Stage::ChangeStage<TownStage>("Scene1", c.args);
    ASSERT_TRUE(Until([&] { return !before && PlayerStage::Instance(); }));
    ASSERT_TRUE(InMap("Scene1")) << Active();
    const TileMapTable* layout = TileMapManager::current()->mTileMapTable.get();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_EQ(Player::Instance()->xPos(), layout->startX);
    EXPECT_EQ(Player::Instance()->yPos(), layout->startY);
    EXPECT_TRUE(log.Mentions("PlayerStage: built without its arguments"));
  }
}

TEST_F(MapStageTest, BackToTownEntersTheCurrentSceneAgainAtItsStartCell) {
  Enter(1, 4, 10, true);
  ASSERT_TRUE(InMap("Scene1"));
  ASSERT_EQ(Player::Instance()->xPos(), 4);
  engine::Ref<PlayerStage> before(PlayerStage::Instance());
  GameUtils::BackTown();
  ASSERT_TRUE(Until([&] { return !before && PlayerStage::Instance() && InMap("Scene1"); }));
  const TileMapTable* layout = TileMapManager::current()->mTileMapTable.get();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(Player::Instance()->xPos(), layout->startX);
  EXPECT_EQ(Player::Instance()->yPos(), layout->startY);
  EXPECT_FALSE(PlayerStage::Instance()->GetStageParam()->isGameSatrt);
}

TEST_F(MapStageTest, AMapWithoutALayoutIsNotEnteredAndThePlayerIsTold) {
  MapData lost;
  lost.id = 91;
  lost.scene = "Nowhere";
  AddMapRow(lost);
  team->set_isForceOperation(true);
  Enter(91, 0, 0, true);
  world.Steps(10);
  EXPECT_TRUE(Stage::GetStage<LoginStage>());
  EXPECT_EQ(services.Count("notice " + std::to_string(Stage::kSceneFailedNotice)), 1);
  EXPECT_FALSE(team->isForceOperation());
}

// Reaches the window flag no window of the client sets, as a close-camera window would set it.
struct CloseCameraFlag : MyWindow {
  static void Set(MyWindow& window, bool on) { window.*(&CloseCameraFlag::mbCloseCamera) = on; }
};

TEST_F(MapStageTest, CloseCameraWindowsSwitchTheMapsFollowCameraOffAndClosingAllOn) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  FollowCamera* follow = FollowCamera::Instance();
  ASSERT_NE(follow, nullptr);
  engine::Camera* camera = follow->followCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->enabled());
  UIManager* ui = UIManager::Instance();
  auto* tips = ui->CreateWindow<TipsWindow>();
  ASSERT_NE(tips, nullptr);
  CloseCameraFlag::Set(*tips, true);
  ui->OpenWindow<TipsWindow>();
  world.Steps(2);
  EXPECT_FALSE(camera->enabled());
  ui->CloseWindow(tips, false);
  world.Steps(2);
  EXPECT_TRUE(camera->enabled());
  // Closing every window turns it on, whatever was open.
  ui->OpenWindow<TipsWindow>();
  world.Steps(2);
  ASSERT_FALSE(camera->enabled());
  ui->CloseAllWnd(MainWindow::StaticTypeName());
  EXPECT_TRUE(camera->enabled());
  CloseCameraFlag::Set(*tips, false);
}

TEST_F(MapStageTest, APropertyLinesTapExplainsThePropertyInTheTextWindow) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  engine::GameObject* row = GameUtils::NewUIObject(
      UIManager::Instance()->FindWindow<MainWindow>()->transform(), "PropertyUI");
  ASSERT_NE(row, nullptr);
  auto* label = row->GetComponentInChildren<LabelWidget>();
  ASSERT_NE(label, nullptr);
  PropertyUI line(row->transform(), label);
  line.SetProperty(PropertyType::MaxHp, 120);
  engine::PointerListener::Get(row)->OnClick();
  auto* text = UIManager::Instance()->FindWindow<TextWindow>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->hasOpen());
  const std::int32_t desLid = setup->loader->GetStringConfigData<PropertyNameData>("MaxHp")->desLid;
  EXPECT_EQ(text->mLabText->text(), LanguageManager::Instance().GetLanguage(desLid));
  EXPECT_FALSE(text->mLabText->text().empty());
}

TEST_F(MapStageTest, TheTapIndicatorStandsOnItsCellUntilHiddenAndGoesWithTheStage) {
  Enter(1, 0, 0, true);
  ASSERT_TRUE(InMap("Scene1"));
  PlayerStage* stage = PlayerStage::Instance();
  stage->ShowIndicator(4, 9);
  ParticleCtrl* shown = stage->indicator();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->turnOn());
  EXPECT_LE(shown->duration, ParticleCtrl::kUntilHidden);
  EXPECT_EQ(shown->transform()->parent(), TileMapManager::current()->tileMap->transform());
  EXPECT_LT((shown->transform()->position() - Utils::CoordinationToPoint(4, 9)).magnitude(), 1e-4f);
  EXPECT_EQ(shown->layer(), CanvasLayer::Obstacle);
  // A second cell moves the one shown.
  stage->ShowIndicator(6, 12);
  EXPECT_EQ(stage->indicator(), shown);
  EXPECT_LT((shown->transform()->position() - Utils::CoordinationToPoint(6, 12)).magnitude(),
            1e-4f);
  world.Steps(120);
  EXPECT_TRUE(shown->turnOn());
  stage->HideIndicator();
  EXPECT_EQ(stage->indicator(), nullptr);
  EXPECT_EQ(ParticlePool::Instance().waitingCount(PlayerStage::kIndicatorEffect), 1);
  // Shown again, it goes when the stage changes.
  stage->ShowIndicator(4, 9);
  ASSERT_NE(stage->indicator(), nullptr);
  Enter(2, 0, 0, false);
  ASSERT_TRUE(InMap("Dungeon1"));
  EXPECT_EQ(PlayerStage::Instance()->indicator(), nullptr);
  EXPECT_GE(ParticlePool::Instance().waitingCount(PlayerStage::kIndicatorEffect), 1);
}

// What the mail, ranking and glory-war features fill in for the lower layers is there from the
// start: the managers behind their seams, the round-end hook, the windows opened by name with
// their templates, and the war panel in place of the minimap on a glory-war map.
TEST_F(MapStageTest, TheSocialFeaturesSeamsAreInstalledAndTheWarMapShowsTheWarPanel) {
  Enter(1, 4, 10, true);
  ASSERT_TRUE(InMap("Scene1")) << Active();
  ASSERT_NE(MailManager::Instance(), nullptr);
  EXPECT_EQ(INewMail::current(), MailManager::Instance());
  ASSERT_NE(RankManager::Instance(), nullptr);
  EXPECT_EQ(IRankCache::current(), RankManager::Instance());
  ASSERT_NE(GloryWarManager::Instance(), nullptr);
  const auto* roundEnd = CombatRound::gloryWarRoundEnd.find();
  EXPECT_TRUE(roundEnd && *roundEnd);
  UIManager* ui = UIManager::Instance();
  for (const char* name :
       {"MaillWindow", "HeadIconWindow", "RankWindow", "EndlessWindow", "EndlessRankWindow",
        "GloryWindow", "GloryWaitWindow", "GloryWarWinWindow", "GloryWarFailWindow"}) {
    MyWindow* w = ui->OpenWindowByName(name, std::nullopt, false);
    EXPECT_NE(w, nullptr) << name;
    if (w) ui->CloseWindow(w);
    world.Step();
  }
  Enter(5, 1, 4, false);
  ASSERT_TRUE(InMap("GloryWar1")) << Active();
  EXPECT_TRUE(Until([] { return Open("GloryWarWindow"); }));
  EXPECT_FALSE(Open("MinMapWindow"));
}

}  // namespace
}  // namespace varnos::testing
