#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "abilities/ImpactHooks.h"
#include "actors/Actor.h"
#include "actors/HurtTextCtrl.h"
#include "core/Utils.h"
#include "data/team/ActorInfo.h"
#include "render/canvas/ParticlePool.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/world/objects/SceneMapFixture.h"

namespace varnos::testing {

// An actor record over a sample model row whose base properties the test gives.
class TestInfo : public ActorInfo {
 public:
  static constexpr std::int32_t kSlime = 101;

  explicit TestInfo(std::initializer_list<std::pair<PropertyType, std::int32_t>> properties,
                    std::int32_t modelID = kSlime) {
    for (auto [type, value] : properties) mBaseProperty.SetAttributeValue(type, value);
    InitActorInfo(modelID);
  }
  void SetBase(PropertyType type, std::int32_t value) {
    mBaseProperty.SetAttributeValue(type, value);
  }
};

// An actor whose death and damage of a known size plan through the effect hooks, as the
// combat planning of actors does.
class CombatActor : public Actor {
 public:
  PerformNodePtr PerformDeath(Actor* attacker) override {
    return ImpactHooks::Death(*this, attacker);
  }
  PerformNodePtr PerformDamage(Actor* attacker, PropertyAtkType atktype, std::int32_t damgevalue,
                               std::int32_t size, bool isCritical) override {
    return ImpactHooks::Damage(*this, attacker, atktype, damgevalue, size, isCritical);
  }
};

// The small scene map with the sample rows loaded, the map's tile map as the current one, and
// actors without a model standing on it (planning their deaths and damage through the hooks).
class ActorMapFixture : public SceneMapFixture {
 public:
  ActorMapFixture() : SceneMapFixture(16) {
    Utils::getTileMap = [this] { return static_cast<ITileMap*>(map); };
    root = engine::GameObject::Create("root");
    rows.emplace(root->AddComponent<LoaderManager>());
  }

  // An actor of the camp at the cell, created as the map creates one (hit points at their
  // maximum, its ledger bound and reset).
  // With a save record, the actor is restored from it.
  Actor* AddActor(int x, int y,
                  std::initializer_list<std::pair<PropertyType, std::int32_t>> properties,
                  AttackTargetCamp camp = AttackTargetCamp::enemy,
                  const NFMsg::SceneObjDynamic* saved = nullptr) {
    auto made = std::make_unique<CombatActor>();
    made->sceneObjType = SceneObjType::Mob;
    made->targetCamp = camp;
    made->actorInfo = std::make_shared<TestInfo>(properties);
    Actor* actor = Adopt(std::move(made), x, y, 3, SceneObj::kNoSprite);
    if (saved) actor->SetSceneObjDynamic(saved);
    actor->CreateByRelevanceID(MoveDirection::Forward, 0);
    return actor;
  }

  // Gives the actor a model: a model canvas whose scale is that of its model root.
  ActorCanvas* GiveModel(Actor* actor) {
    engine::GameObject* holder = engine::GameObject::Create("model");
    auto* model = holder->AddComponent<ActorCanvas>();
    model->fbxRoot = engine::GameObject::Create("fbx", holder->transform())->transform();
    actor->actorCanvas = model;
    actor->canvas = model;
    return model;
  }
  // Gives the actor a canvas, so that it shows floating texts.
  void GiveCanvas(Actor* actor) {
    actor->canvas = engine::GameObject::Create("canvas")->AddComponent<CanvasRender>();
  }
  // The texts queued over a target, oldest first.
  static std::vector<std::string> Texts(const LifeTarget* target) {
    std::vector<std::string> out;
    if (const ActorHurt* queue = HurtTextCtrl::Find(target))
      for (const HeadHpValue& v : queue->headHpValue) out.push_back(v.value);
    return out;
  }

  engine::GameObject* root = nullptr;
  std::optional<SampleRows> rows;
};

}  // namespace varnos::testing
