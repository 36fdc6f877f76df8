#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Player.h"
#include "data/tables/RewardRows.h"
#include "data/team/IGameNotice.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/Time.h"
#include "render/sprite/GameSpriteDefinition.h"
#include "tests/abilities/ActorMapFixture.h"
#include "tests/support/base/RunUntil.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace varnos::testing {

// Notices and confirmations as their ids, the last confirmation's action kept.
class RecordingNotice : public IGameNotice {
 public:
  std::vector<std::int32_t> notices;
  std::vector<std::int32_t> confirms;
  std::vector<bool> stops;
  std::function<void()> lastConfirm;
  void SetStopNotice(bool stop) override { stops.push_back(stop); }
  void QueueVoiceover(std::shared_ptr<GameEventInfo>) override {}
  void ShowConfrimWindow(std::int32_t id, std::function<void()> confirm) override {
    confirms.push_back(id);
    lastConfirm = std::move(confirm);
  }
  void ShowNotcie(std::int32_t id, const std::vector<std::string>&) override {
    notices.push_back(id);
  }
};

// Sprites of the kinds, after the scene fixture's.
enum KindSprite {
  kChest = 10,
  kBuffObject = 11,
  kCarrier = 12,
  kCarrierFront = 13,
  kBreaker = 14,
  kBroken = 15,
  kCrate = 16,
  kBareRock = 17,
  kTrapSprite = 18,
  kTrapArmed = 19,
  kSpringSprite = 20,
};

// The scene fixture map, with the sample rows and actors, and the sprites the kinds need: an
// animated chest (the sample clip library "Tiles"), a buff object naming its effect, a carrier
// whose front part sits on its vertex 3, a breakable with its knock replacement, walls, a trap
// with its armed tile and a spring.
class KindsFixture : public ActorMapFixture {
 public:
  static constexpr const char* kBuffEffect = "Prefabs/Effect/TileBreak";

  KindsFixture() {
    auto c = std::make_shared<engine::SpriteCollectionData>(*map->spriteCollection);
    auto chest = std::make_shared<GameSpriteDefinition>();
    chest->canWalkable = false;
    chest->animationName = "Tiles";
    c->spriteDefinitions.push_back(Quad("chest", chest));
    auto buff = std::make_shared<GameSpriteDefinition>();
    buff->effectPath = kBuffEffect;
    buff->putPoint = {0.25f, 0.5f};
    c->spriteDefinitions.push_back(Quad("buff", buff));
    auto carrier = std::make_shared<GameSpriteDefinition>();
    AttachedSprite front;
    front.spriteIndexs = {AttachedSpriteIndex{kCarrierFront, 3, 4}};
    carrier->frontSprite = {front};
    c->spriteDefinitions.push_back(Quad("carrier", carrier));
    auto seat = std::make_shared<GameSpriteDefinition>();
    seat->putPoint = {0.1f, 0.3f};
    engine::SpriteDefinition frontDef = Quad("carrierFront", seat);
    frontDef.positions[0] = {0.5f, 0.25f, 0};
    c->spriteDefinitions.push_back(frontDef);
    auto breaker = std::make_shared<GameSpriteDefinition>();
    breaker->replaceSprite = {ReplaceSprite{TileBehaviorType::Knock, kBroken}};
    c->spriteDefinitions.push_back(Quad("breaker", breaker));
    c->spriteDefinitions.push_back(Quad("broken", std::make_shared<GameSpriteDefinition>()));
    for (const char* name : {"crate", "bareRock"}) {
      auto wall = std::make_shared<GameSpriteDefinition>();
      wall->canWalkable = false;
      c->spriteDefinitions.push_back(Quad(name, wall));
    }
    auto trap = std::make_shared<GameSpriteDefinition>();
    trap->replaceSprite = {ReplaceSprite{TileBehaviorType::Replace, kTrapArmed}};
    c->spriteDefinitions.push_back(Quad("trap", trap));
    c->spriteDefinitions.push_back(Quad("trapArmed", std::make_shared<GameSpriteDefinition>()));
    c->spriteDefinitions.push_back(Quad("spring", std::make_shared<GameSpriteDefinition>()));
    map->spriteCollection = c;
  }

  // The network manager of the world connected to the loopback game server; false when the
  // connection does not come.
  bool Connect(LoopbackGameServer& server) {
    engine::Time::SetMaximumDeltaTime(1000);
    NetworkManager& net = NetworkManager::Instance();
    net.ConncetToServer(LoopbackGameServer::host, server.port());
    return engine::testing::RunUntil([&] { return net.Connected(); }, [&] { net.Update(); });
  }

  // The resource row of a sprite (its id is the sprite index + 1).
  static ResourcesData Resource(std::int32_t sprite) {
    ResourcesData row;
    row.id = sprite + 1;
    return row;
  }

  // The hero at the cell, with a canvas of its own.
  Player* AddHero(int x, int y) {
    auto made = std::make_unique<Player>();
    made->sceneObjType = SceneObjType::Player;
    Player* hero = Adopt(std::move(made), x, y, 3, SceneObj::kNoSprite);
    hero->CreatePlayer(nullptr);
    hero->actorInfo = std::make_shared<TestInfo>(
        std::initializer_list<std::pair<PropertyType, std::int32_t>>{{PropertyType::MaxHp, 80}});
    hero->set_hp(80);
    hero->ResetTallyBook();
    GiveCanvas(hero);
    hero->canvas->SetObstacleLayer(x, y, CanvasWeight::Weight1);
    return hero;
  }
  // An actor of a model row (101 strikes in melee, 103 from range) at the cell.
  Actor* AddModelActor(int x, int y, std::int32_t model, std::int32_t level = 1,
                       std::int32_t maxHp = 50) {
    auto made = std::make_unique<Actor>();
    made->sceneObjType = SceneObjType::Mob;
    made->targetCamp = AttackTargetCamp::enemy;
    auto info = std::make_shared<TestInfo>(
        std::initializer_list<std::pair<PropertyType, std::int32_t>>{{PropertyType::MaxHp, maxHp}},
        model);
    info->SetLevel(level);
    made->actorInfo = info;
    Actor* actor = Adopt(std::move(made), x, y, 3, SceneObj::kNoSprite);
    actor->CreateByRelevanceID(MoveDirection::Forward, 0);
    return actor;
  }

  // The tile on the object's layer at its cell.
  std::int32_t Tile(const SceneObj& obj) const {
    int x = 0, y = 0;
    Utils::CoordinationToTileXY(obj.xPos(), obj.yPos(), x, y);
    return map->GetTile(x, y, obj.layer());
  }
};

}  // namespace varnos::testing
