#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/AttackNode.h"
#include "abilities/perform/CompositeNode.h"
#include "actors/Mob.h"
#include "actors/Player.h"
#include "combat/CombatRound.h"
#include "data/team/TeamManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/abilities/RecordingImpacts.h"
#include "tests/actors/ActorFixture.h"

namespace varnos::testing {

// Rows of the combat fixture, beside those of the actor fixture.
enum CombatRow : std::int32_t {
  kHeroModel = 10,    // 3D, Common, reach 1
  kMobModel = 11,     // 3D, Common, reach 1
  kBulletModel = 12,  // 3D, Bullet, reach 3
  kMob3D = 11,        // a mob of kMobModel
  kBulletMob = 12,    // a mob of kBulletModel
};

// The actor fixture's floor (cells (x, y) with x <= y < x + 10) with a hero of the lead partner
// at (4, 8) facing forward (+y), mobs drawn as 3D models, and the round controller of the map
// (installed as the map's current round).
class CombatTest : public ActorTest {
 protected:
  CombatTest() {
    ModelData hero;
    hero.id = kHeroModel;
    hero.modelType = ModelType::model3D;
    hero.actorPath = "Partner/Aldric";
    hero.attackType = AttackType::Common;
    hero.attackRange = 1;
    AddModel(hero);
    ModelData mob = hero;
    mob.id = kMobModel;
    AddModel(mob);
    ModelData shooter = hero;
    shooter.id = kBulletModel;
    shooter.attackType = AttackType::Bullet;
    shooter.attackRange = 3;
    AddModel(shooter);
    MobData row;
    row.id = kMob3D;
    row.modelID = kMobModel;
    row.propertyId = kMobProperty;
    row.level = 3;
    row.trackRange = 3;
    AddMob(row);
    row.id = kBulletMob;
    row.modelID = kBulletModel;
    AddMob(row);
    Load<PartnerTable>({Partner(1, kMobProperty, kHeroModel)});
    team->AddPartner(Msg(1001, 1, 1));
    team->SetPartnerID(1);
    hero_ = dynamic_cast<Player*>(manager->CreatePlayer(4, 8, false));
    if (hero_) hero_->FaceToObj(MoveDirection::Forward);
    combat.emplace(false);
  }
  ~CombatTest() override { combat.reset(); }

  Player* hero() const { return hero_; }
  Mob* Enemy(int x, int y, std::int32_t id = kMob3D) { return NewMob(x, y, id); }
  // A blocking wall (a living target) on the actor layer.
  SceneObj* Rock(int x, int y) { return Put(SceneObjType::Wall, x, y, 3, kRock); }

  // One frame: the clock, the actors, the round's tree.
  void Frame(double seconds = 1.0 / 60) {
    Step(1, seconds);
    manager->Update();
    combat->OnUpdate();
  }
  // Frames until nothing plays (at most `limit`); the number of frames taken.
  int PlayOut(int limit = 2000) {
    int frames = 0;
    while (!combat->CanExecuteMoveOrItem() && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }

  // Every node of a tree, depth first, into attack nodes' hit parts too.
  static void Collect(const PerformNode* node, std::vector<const PerformNode*>& out) {
    if (!node) return;
    out.push_back(node);
    if (auto* composite = dynamic_cast<const CompositeNode*>(node))
      for (const auto& child : composite->cmdList()) Collect(child.get(), out);
    if (auto* attack = dynamic_cast<const AttackNode*>(node)) Collect(attack->paralleNode(), out);
  }
  static int Count(const PerformNode* tree, std::string_view name) {
    std::vector<const PerformNode*> all;
    Collect(tree, all);
    int n = 0;
    for (const PerformNode* node : all) n += node->nodeName() == name;
    return n;
  }

  std::optional<CombatRound> combat;

 private:
  Player* hero_ = nullptr;
};

}  // namespace varnos::testing
