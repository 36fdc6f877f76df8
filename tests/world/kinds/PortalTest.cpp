/*
 * Puts the hero on portal cells of a small fixture map and checks when that starts a departure,
 * and what is played, shown and sent. PortalFixture loads the portal and map rows, builds the team
 * and registers its own notice recorder and round counters as the current ones. StepOn is the way
 * into each scenario: it moves the hero or raises the team's cell notice, the portal on that cell
 * answers, and departed() reads the result from the team. The request comes only some steps later,
 * so tests that look at the server connect first and advance time with Step.
 */
#include "world/kinds/Portal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/MapRows.h"
#include "data/team/TeamManager.h"
#include "net/messages/PortalReq.h"
#include "render/canvas/ParticlePool.h"
#include "tests/world/kinds/KindsFixture.h"
#include "world/manager/IMapRound.h"

namespace varnos {
namespace {

using testing::KindsFixture;

// Fixed answers for the round queries. The two counters differ (3 and 4), so a request that
// swapped them would fail the field comparison.
class CheckRound : public IMapRound {
 public:
  std::int32_t nowRound() const override { return 9; }
  bool IsPlayerOperation() const override { return true; }
  std::int32_t myround() const override { return 3; }
  std::int32_t otherround() const override { return 4; }
};

// Portals to a dungeon, to the first town, and out of a challenge (asking first); a named team
// on map instance 555; the hero with a few combat values.
struct PortalFixture : KindsFixture {
  PortalFixture() {
    auto row = [](std::int32_t id, const char* scene, std::int32_t leave) {
      PortalData p;
      p.id = id;
      p.effect = "portal_blue";
      p.sceneName = scene;
      p.leaveChallenge = leave;
      return p;
    };
    auto table = std::make_shared<PortalTable>();
    // The columns are id, scene and leaveChallenge. Row 4 names a scene that gets no map row
    // below, which is what the refused entry test relies on.
    table->itemList = {row(1, "Dungeon1", 0), row(2, "Scene1", 0), row(3, "Dungeon1", 1),
                       row(4, "Nowhere", 0)};
    rows->loader->LoadIntConfig<PortalTable>(table, &PortalData::id);
    auto maps = std::make_shared<MapTable>();
    for (const char* scene : {"Dungeon1", "Scene1"}) {
      MapData entry;
      // The id is taken from the size before the push, so Dungeon1 becomes 1 and Scene1 becomes 2.
      entry.id = static_cast<std::int32_t>(maps->itemList.size()) + 1;
      entry.scene = scene;
      maps->itemList.push_back(entry);
    }
    rows->loader->LoadStringConfig<MapTable>(maps, &MapData::scene);
    team = std::make_unique<TeamManager>();
    team->Init();
    team->mapInstanceID = 555;
    // Both are registered by address and live inside this fixture, so the destructor has to clear
    // them before the members go away.
    IGameNotice::SetCurrent(&notice);
    IMapRound::SetCurrent(&round);
  }
  ~PortalFixture() {
    IMapRound::SetCurrent(nullptr);
    IGameNotice::SetCurrent(nullptr);
  }
  // The portal's row id travels as the last argument of Create; the cast relies on the requested
  // type being Portal.
  Portal* MakePortal(int x, int y, std::int32_t id) {
    return static_cast<Portal*>(
        Create(SceneObjType::Portal, x, y, 2, SceneObj::kNoSprite, MoveDirection::Backward, id));
  }
  // The hero on the cell, and the team's cell notice.
  Player* StepOn(int x, int y) {
    // The first call creates the hero on the cell and then raises the notice by hand below. A
    // later call for another cell only moves the hero and returns early, because a second notice
    // by hand would report the same step twice. A later call for the same cell changes no
    // position, so it falls through and repeats the notice.
    if (!hero) {
      hero = AddHero(x, y);
      hero->actorInfo = std::make_shared<testing::TestInfo>(
          std::initializer_list<std::pair<PropertyType, std::int32_t>>{
              {PropertyType::MaxHp, 80},
              {PropertyType::PhysicalAttack, 12},
              {PropertyType::IceDefense, 6}});
    } else if (hero->xPos() != x || hero->yPos() != y) {
      // The hero's own cell change tells the team.
      hero->SetPosition(map->CoordinateToPostion(x, y));
      return hero;
    }
    team->actionCoordinateChange(x, y);
    return hero;
  }
  // A started departure shows as the team's forced operation, which is set at once, well before
  // the request goes out.
  bool departed() const { return team->isForceOperation(); }

  testing::RecordingNotice notice;
  CheckRound round;
  std::unique_ptr<TeamManager> team;
  Player* hero = nullptr;
};

// The hero starts on the neighbouring cell, so the step onto the portal goes through the hero's
// own cell change. The departure and its sound are immediate, while the stop notice is still
// missing after 50 steps and present by 65.
TEST(PortalTest, SteppingOntoItSendsThePortalRequestASecondLater) {
  PortalFixture f;
  testing::LoopbackGameServer server;
  ASSERT_TRUE(f.Connect(server));
  Portal* portal = f.MakePortal(5, 7, 1);
  ASSERT_NE(portal->mParticleCtrl.get(), nullptr);
  EXPECT_TRUE(portal->mParticleCtrl->turnOn());
  EXPECT_EQ(portal->mParticleCtrl->transform()->position(), portal->position());

  f.StepOn(4, 7);
  EXPECT_FALSE(f.departed());
  f.StepOn(5, 7);
  EXPECT_TRUE(f.departed());
  EXPECT_EQ(f.sound.played, std::vector<std::string>{"chuansong"});
  EXPECT_TRUE(ParticlePool::Instance().HasPoolNode("Prefabs/Effect/chuansong"));
  f.Step(50);
  EXPECT_TRUE(f.notice.stops.empty());
  f.Step(15);
  EXPECT_EQ(f.notice.stops, std::vector<bool>{true});
  ASSERT_TRUE(server.WaitForMessages(1));
  // The messages are copied into a local vector, so the reference taken from it stays valid for
  // the checks that follow.
  std::vector<testing::LoopbackGameServer::Message> sentAll = server.messages();
  const auto& sent = sentAll[0];
  EXPECT_EQ(sent.tag, "cPortal");
  // id, map instance, both round counters, then the hero's combat values in their order.
  std::vector<std::string> fields{"1", "555", "3", "4", "12", "0", "80", "0",
                                  "0", "0",   "0", "0", "0",  "0", "6"};
  EXPECT_EQ(sent.fields, fields);
}

// The portal leads to Scene1. The second StepOn names the cell the hero already stands on, so it
// repeats the notice, and this time the team has a name.
TEST(PortalTest, TheFirstTownWaitsForAName) {
  PortalFixture f;
  f.MakePortal(3, 5, 2);
  f.StepOn(3, 5);
  EXPECT_FALSE(f.departed());  // the team has no name yet
  f.team->set_name("Brave");
  f.StepOn(3, 5);
  EXPECT_TRUE(f.departed());
}

TEST(PortalTest, AChallengeLeaveAsksFirst) {
  PortalFixture g;
  g.MakePortal(3, 5, 3);
  g.StepOn(3, 5);
  EXPECT_EQ(g.notice.confirms, std::vector<std::int32_t>{Portal::kLeaveNotice});
  EXPECT_FALSE(g.departed());
  ASSERT_TRUE(g.notice.lastConfirm);
  // Running the stored callback stands for the player's yes; until then the portal has only asked.
  g.notice.lastConfirm();
  EXPECT_TRUE(g.departed());
}

TEST(PortalTest, AMapWithoutItsRowIsNotEnteredAndThePlayerIsTold) {
  PortalFixture f;
  testing::LoopbackGameServer server;
  ASSERT_TRUE(f.Connect(server));
  f.MakePortal(5, 7, 4);
  f.StepOn(4, 7);
  // Clearing after the first step leaves only what stepping onto the portal itself logs.
  f.world.errors.clear();
  f.StepOn(5, 7);
  // Nothing held, shown or sent: the hero walks on.
  EXPECT_FALSE(f.departed());
  EXPECT_TRUE(f.sound.played.empty());
  EXPECT_EQ(f.notice.notices, std::vector<std::int32_t>{Portal::kNoMapNotice});
  EXPECT_EQ(f.world.errors, std::vector<std::string>{"Portal 4 at (5, 7): its scene \"Nowhere\" "
                                                     "has no map row; it is not entered"});
  // 70 steps is past the 65 by which a working portal has sent its request, so an empty server
  // means none was scheduled.
  f.Step(70);
  EXPECT_TRUE(server.messages().empty());
}

// Two ways for a portal to stay silent: id 99 has no row, so it gets no effect and ignores the
// step, and a released portal must no longer react to the team's cell notices.
TEST(PortalTest, AMissingRowIsLoggedAndAReleasedPortalHearsNothing) {
  PortalFixture f;
  f.world.errors.clear();
  Portal* lost = f.MakePortal(3, 5, 99);
  EXPECT_EQ(f.world.errors,
            std::vector<std::string>{"Can not find PortalData id = 99 xpos = 3 ypos = 5"});
  EXPECT_EQ(lost->mParticleCtrl.get(), nullptr);
  f.StepOn(3, 5);
  EXPECT_FALSE(f.departed());

  Portal* portal = f.MakePortal(6, 8, 1);
  ParticleCtrl* effect = portal->mParticleCtrl.get();
  f.DestroySceneObj(portal);
  EXPECT_EQ(portal->mParticleCtrl.get(), nullptr);
  // The effect goes back to its pool for reuse, so exactly one instance waits under the prefab's
  // path.
  EXPECT_EQ(ParticlePool::Instance().waitingCount("Prefabs/Effect/portal_blue"), 1);
  (void)effect;
  f.StepOn(6, 8);
  EXPECT_FALSE(f.departed());
}

}  // namespace
}  // namespace varnos
