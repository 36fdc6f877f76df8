#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "actors/Actor.h"
#include "actors/Mob.h"
#include "actors/NPC.h"
#include "actors/Player.h"
#include "core/Utils.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/tables/CharacterRows.h"
#include "data/tables/ConfigTables.h"
#include "data/team/GameUtils.h"
#include "net/transport/MsgManager.h"
#include "net/transport/NetworkManager.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "tests/world/manager/MapManagerFixture.h"

namespace varnos::testing {

// A target whose property parts come from two sets the test fills.
class PartsTarget : public LifeTarget {
 public:
  AttributeProtectSet basics;
  AttributeProtectSet additional;
  std::int32_t GetPartProperty(PropertyType type, PropertyPart part) const override {
    std::int32_t v = 0;
    if (static_cast<int>(part) & 1) v += basics.GetAttributeValue(type);
    if (static_cast<int>(part) & 2) v += additional.GetAttributeValue(type);
    return v;
  }
};

// Row ids of the fixture's table rows.
enum FixtureRow : std::int32_t {
  kSpriteModel = 1,    // drawn as a map sprite
  kParticleModel = 2,  // drawn as an effect
  kMobProperty = 1,    // MaxHp 1000, PhysicalAttack 100
  kSmallProperty = 2,  // MaxHp 100
  kMob = 1,            // track range 3
  kBossMob = 2,        // a boss, asleep, with an initial buff
  kStackBuff = 1,      // stacks to 3, 5 rounds, +10 PhysicalAttack a stack
  kPlainBuff = 2,      // does not stack, no round limit
  kStunBuff = 3,       // a stun for 2 rounds
  kNpc = 1,
};

// A floor of 10 by 10 cells of the map fixture with the rows of a few models, mobs, NPCs,
// properties and buffs, and a loopback game server that reads what the actors send.
class ActorTest : public MapManagerTest {
 protected:
  ActorTest() {
    ModelData sprite;
    sprite.id = kSpriteModel;
    sprite.nameLid = 501;
    sprite.modelType = ModelType::sprit2D;
    sprite.resourcesID = 1;
    sprite.attackType = AttackType::Common;
    sprite.attackRange = 1;
    sprite.attackSound = "hit";
    sprite.dieSound = "die";
    sprite.race = 1;
    ModelData particle = sprite;
    particle.id = kParticleModel;
    particle.modelType = ModelType::particle;
    particle.actorPath = "sleepBuff";
    AddModel(sprite);
    AddModel(particle);
    texts.texts[501] = "Slime";

    MobData mob;
    mob.id = kMob;
    mob.modelID = kSpriteModel;
    mob.propertyId = kMobProperty;
    mob.level = 3;
    mob.trackRange = 3;
    MobData boss = mob;
    boss.id = kBossMob;
    boss.boss = 1;
    boss.sleep = 1;
    boss.buffs = "2";
    AddMob(mob);
    AddMob(boss);

    BuffData stack;
    stack.id = kStackBuff;
    stack.maxOverlay = 3;
    stack.roundCount = 5;
    stack.propertyId = 3;
    BuffData plain;
    plain.id = kPlainBuff;
    BuffData stun;
    stun.id = kStunBuff;
    stun.buffStatus = BuffStatus::XuanYun;
    stun.roundCount = 2;
    Load<BuffTable>({stack, plain, stun});
    Load<PropertyTable>(
        {Property(kMobProperty, {{PropertyType::MaxHp, 1000}, {PropertyType::PhysicalAttack, 100}}),
         Property(kSmallProperty, {{PropertyType::MaxHp, 100}}),
         Property(3, {{PropertyType::PhysicalAttack, 10}})});
    GameUtils::Init();
    Utils::getTileMap = [this]() -> ITileMap* { return map; };
    Bind();
    // The map's cells lie at y >= x (its rows are y - x).
    for (int x = 0; x < 10; ++x)
      for (int y = x; y < x + 10; ++y) Floor(x, y);
  }

  // Rows join the fixture's tables (a Load replaces a whole table).
  void AddModel(const ModelData& row) {
    models.push_back(row);
    Load<ModelTable>(models);
  }
  void AddMob(const MobData& row) {
    mobs.push_back(row);
    Load<MobTable>(mobs);
  }

  Mob* NewMob(int x, int y, std::int32_t id = kMob) {
    return dynamic_cast<Mob*>(manager->CreateMob(x, y, id));
  }

  // The game connection to a loopback server, and the requests it read (without check values).
  void Connect() {
    if (!server) server = std::make_unique<LoopbackGameServer>();
    NetworkManager::Instance().ConncetToServer(LoopbackGameServer::host, server->port());
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::Instance().Connected(); }));
  }
  bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Step();
      NetworkManager::Instance().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Waits for `count` requests and gives them as lines.
  std::vector<std::string> Sent(std::size_t count) {
    EXPECT_TRUE(server->WaitForMessages(count));
    std::vector<std::string> lines;
    for (const auto& m : server->messages()) {
      std::string line = m.tag;
      for (const auto& f : m.fields) line += " " + f;
      lines.push_back(line);
    }
    return lines;
  }

  std::unique_ptr<LoopbackGameServer> server;
  std::vector<ModelData> models;
  std::vector<MobData> mobs;
};

}  // namespace varnos::testing
