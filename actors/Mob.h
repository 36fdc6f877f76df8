#pragma once

#include <cstdint>
#include <memory>

#include "actors/Actor.h"
#include "actors/MobInfo.h"
#include "platform/base/Ref.h"

namespace varnos {

class BagItemData;
class SpriteCanvas;

// A monster on the map over its mob row: placed from the map's layout or save by its row id, or
// summoned by a used bag item on its summoner's side. It may sleep until woken, feign death,
// pursue enemies within its track range and walk back home (healing) when it strays, leaves a
// terrain object behind when it dies and reports its kill. Its home is the cell it was first
// placed on, which its save record carries.
class Mob : public Actor {
 public:
  static constexpr std::int32_t kSpuriousSprite = 211;
  static constexpr std::string_view kWakeEffect = "Prefabs/Effect/tanhao";
  // Save bits of intParam2 above the actor's own.
  static constexpr std::int32_t kPartnerCampBit = 4;
  static constexpr std::int32_t kMoveBackBit = 16;

  std::shared_ptr<MobInfo> mobInfo;
  // The bag item row that summoned the mob; none for a map mob.
  std::shared_ptr<const BagItemData> mBagItemData;
  bool mIsMoveBack = false;

  bool isCreate() const { return mBagItemData != nullptr; }
  SpriteCanvas* minIcon() const { return mMinIcon.get(); }
  SpriteCanvas* spuriousCanvas() const { return mSpuriousCanvas.get(); }

  // The form change: the old row's initial buffs go, the new row's come, the bar refreshes.
  bool UpdateConfigID(std::int32_t mobId);

  CanvasRender* GetCanvas(SpriteTileMap* tileMap) override;
  NFMsg::SceneObjDynamic* GetSceneObjDynamic() override;
  void OnDeath() override;
  PerformNodePtr PerformHurt(Actor* attacker, DamageValue& damage) override;
  std::int32_t trackRange() const override;
  void OnSpuriousDeath(std::int32_t round) override;
  void OnRecoverSpuriousDeath() override;
  void OnNormalMoveAI() override;

 protected:
  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnCreateByItem(SceneObj* actor, std::shared_ptr<const BagItemData> itemData) override;
  void OnInit() override;
  void OnDestroy() override;
  void Update() override;
  void OnSleepChange() override;

 private:
  // Whether a mob is still registered on the mob's cell (feigned death needs its body there).
  bool StandsOnCell() const;
  // The feigned-death sprite as the mob's canvas.
  CanvasRender* MakeSpuriousCanvas();
  void RevertHeadDisplay();

  engine::Ref<SpriteCanvas> mMinIcon;
  engine::Ref<SpriteCanvas> mSpuriousCanvas;
};

}  // namespace varnos
