/*
 * Turns an ability into a live combat effect. The type is looked up in a compile-time table of
 * plain function pointers, the maker found there builds the effect, and the factory then attaches
 * the ability and the owner before it activates the result. That order matters, since an effect
 * may start reading both as soon as it is active. A type outside the table still gets a working
 * object, and a set kept per runtime remembers which of those types were already logged.
 */
#include "abilities/AbilityImpactGet.h"

#include <set>
#include <string>

#include "abilities/AddBuffImpact.h"
#include "abilities/AreaImpact.h"
#include "abilities/AttackAddBuffImpact.h"
#include "abilities/AttackAddHpImpact.h"
#include "abilities/AttackAddPropertyImpact.h"
#include "abilities/AttackAreaAddBuffImpact.h"
#include "abilities/BuffTuLongDefenseImpact.h"
#include "abilities/BuffTuLongImpact.h"
#include "abilities/BuffTuLongThreeImpact.h"
#include "abilities/BuffTuLongTwoImpact.h"
#include "abilities/ChongZhuangImpact.h"
#include "abilities/FaShuXiShouImpact.h"
#include "abilities/FloorBuffImpact.h"
#include "abilities/FuChouImpact.h"
#include "abilities/GuangHuanDirImpact.h"
#include "abilities/GuangHuanImpact.h"
#include "abilities/HpNvLiZhuImpact.h"
#include "abilities/HpTouQuImpact.h"
#include "abilities/HurtAddBuffImpact.h"
#include "abilities/JiaSiImpact.h"
#include "abilities/JiaoHuaTwoImpact.h"
#include "abilities/KongZhiFourAImpact.h"
#include "abilities/KongZhiTwoAImpact.h"
#include "abilities/KongZhiTwoBImpact.h"
#include "abilities/KuangNuImpact.h"
#include "abilities/KuangNuTwoImpact.h"
#include "abilities/LianJiImpact.h"
#include "abilities/NvJianFourBImpact.h"
#include "abilities/NvLiZhuImpact.h"
#include "abilities/NvLiZhuTwoImpact.h"
#include "abilities/SheShouTwoAImpact.h"
#include "abilities/ShengMingTouQuTwoImpact.h"
#include "abilities/SpGongjiImpact.h"
#include "abilities/SuperBulletImpact.h"
#include "abilities/TuLongDefenseImpact.h"
#include "abilities/TuLongDefenseTwoImpact.h"
#include "abilities/TuLongImpact.h"
#include "abilities/UseItemBuffImpact.h"
#include "abilities/WallBuffImpact.h"
#include "abilities/WangZiFourAImpact.h"
#include "abilities/WangZiFourBImpact.h"
#include "abilities/WangZiTwoBImpact.h"
#include "abilities/XingTaiImpact.h"
#include "abilities/YuanQiImpact.h"
#include "abilities/YuanQiTwoImpact.h"
#include "abilities/ZhongShangImpact.h"
#include "abilities/ZhongTreeImpact.h"
#include "abilities/ZiBaoImpact.h"
#include "abilities/ZiBaoTwoImpact.h"
#include "abilities/ZiRanShouHuImpact.h"
#include "abilities/ZiRanZhiLiImpact.h"
#include "core/base/Debuger.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace {

// Each instantiation is an ordinary function with the Maker signature, so its address is a
// constant and can stand in the constexpr table. A class used here must derive publicly from
// AbilityImpact and have a default constructor, or the table does not compile.
template <class T>
std::unique_ptr<AbilityImpact> Make() {
  return std::make_unique<T>();
}

// One row of the table. To register a new effect, include its header above and add one row; the
// lookup and the factory need no change.
struct Entry {
  AbilityType type;
  AbilityImpactGet::Maker make;
};

// Every ability type with an effect class. The types whose class has no hook of its own make
// the plain effect.
constexpr Entry kTable[] = {
    {AbilityType::WangZiOne, &Make<AbilityImpact>},
    {AbilityType::NvJianOne, &Make<AbilityImpact>},
    {AbilityType::GongJianOne, &Make<AbilityImpact>},
    {AbilityType::ZhaoHuan, &Make<AbilityImpact>},
    {AbilityType::DaFaOne, &Make<AbilityImpact>},
    {AbilityType::HuoQiangOne, &Make<AbilityImpact>},
    {AbilityType::KongZhiOne, &Make<AbilityImpact>},
    // Healing and mana.
    {AbilityType::WangZiTwoB, &Make<WangZiTwoBImpact>},
    {AbilityType::NvJianFourB, &Make<NvJianFourBImpact>},
    {AbilityType::KongZhiTwoA, &Make<KongZhiTwoAImpact>},
    {AbilityType::KongZhiTwoB, &Make<KongZhiTwoBImpact>},
    {AbilityType::KongZhiFourA, &Make<KongZhiFourAImpact>},
    {AbilityType::AttackAddHp, &Make<AttackAddHpImpact>},
    {AbilityType::SpGongji, &Make<SpGongjiImpact>},
    {AbilityType::HpTouQu, &Make<HpTouQuImpact>},
    {AbilityType::ShengMingTouQuTwo, &Make<ShengMingTouQuTwoImpact>},
    // Death.
    {AbilityType::NvLiZhu, &Make<NvLiZhuImpact>},
    {AbilityType::JiaSi, &Make<JiaSiImpact>},
    {AbilityType::YuanQi, &Make<YuanQiImpact>},
    {AbilityType::ZiBao, &Make<ZiBaoImpact>},
    {AbilityType::ZiBaoTwo, &Make<ZiBaoTwoImpact>},
    {AbilityType::FuChou, &Make<FuChouImpact>},
    {AbilityType::HpNvlizhu, &Make<HpNvLiZhuImpact>},
    {AbilityType::YuanQiTwo, &Make<YuanQiTwoImpact>},
    // Turn-taking.
    {AbilityType::JiaoHuaTwo, &Make<JiaoHuaTwoImpact>},
    {AbilityType::SuperBullet, &Make<SuperBulletImpact>},
    {AbilityType::ChongZhuang, &Make<ChongZhuangImpact>},
    // Summoning and terrain.
    {AbilityType::ZiRanZhiLi, &Make<ZiRanZhiLiImpact>},
    {AbilityType::ZhongTree, &Make<ZhongTreeImpact>},
    {AbilityType::ZiRanShouHu, &Make<ZiRanShouHuImpact>},
    {AbilityType::XingTai, &Make<XingTaiImpact>},
    // Position and aura abilities.
    {AbilityType::Area, &Make<AreaImpact>},
    {AbilityType::GuangHuan, &Make<GuangHuanImpact>},
    {AbilityType::GuangHuanDir, &Make<GuangHuanDirImpact>},
    {AbilityType::FloorBuff, &Make<FloorBuffImpact>},
    {AbilityType::WallBuff, &Make<WallBuffImpact>},
    // Conditional attribute abilities.
    {AbilityType::AttackAddProperty, &Make<AttackAddPropertyImpact>},
    {AbilityType::WangZiFourA, &Make<WangZiFourAImpact>},
    {AbilityType::BuffTuLong, &Make<BuffTuLongImpact>},
    {AbilityType::BuffTuLongThree, &Make<BuffTuLongThreeImpact>},
    {AbilityType::BuffTuLongDefense, &Make<BuffTuLongDefenseImpact>},
    {AbilityType::NvLiZhuTwo, &Make<NvLiZhuTwoImpact>},
    {AbilityType::KuangNuTwo, &Make<KuangNuTwoImpact>},
    // Damage modifier abilities.
    {AbilityType::TuLong, &Make<TuLongImpact>},
    {AbilityType::BuffTuLongTwo, &Make<BuffTuLongTwoImpact>},
    {AbilityType::LianJi, &Make<LianJiImpact>},
    {AbilityType::SheShouTwoA, &Make<SheShouTwoAImpact>},
    {AbilityType::TuLongDefense, &Make<TuLongDefenseImpact>},
    {AbilityType::TuLongDefenseTwo, &Make<TuLongDefenseTwoImpact>},
    {AbilityType::FaShuXiShou, &Make<FaShuXiShouImpact>},
    // Triggered buff abilities.
    {AbilityType::AddBuff, &Make<AddBuffImpact>},
    {AbilityType::AttackAddBuff, &Make<AttackAddBuffImpact>},
    {AbilityType::AttackAreaAddBuff, &Make<AttackAreaAddBuffImpact>},
    {AbilityType::HurtAddBuff, &Make<HurtAddBuffImpact>},
    {AbilityType::ZhongShang, &Make<ZhongShangImpact>},
    {AbilityType::KuangNu, &Make<KuangNuImpact>},
    {AbilityType::UseItemBuff, &Make<UseItemBuffImpact>},
    {AbilityType::WangZiFourB, &Make<WangZiFourBImpact>},
};

// The unknown types already reported in this runtime.
engine::PerRuntime<std::set<int>> gReported;

}  // namespace

// The nullptr result means that the type has no row at all. That differs from a row that makes the
// plain AbilityImpact: such a type has a maker and is not logged as unknown.
AbilityImpactGet::Maker AbilityImpactGet::FindMaker(AbilityType type) {
  // A linear scan in table order where the first match wins, so a second row for the same type
  // would have no effect.
  for (const Entry& e : kTable)
    if (e.type == type) return e.make;
  return nullptr;
}

// The caller owns the returned effect and must expect nullptr for the two cases that leave early.
// Otherwise it gets an object that is already attached and active, and it ends that object with
// RemoveAbility before dropping it.
std::unique_ptr<AbilityImpact> AbilityImpactGet::GenerateAbilityImpact(
    const std::shared_ptr<AbilityInfo>& abilityInfo, Actor* owner) {
  if (!abilityInfo) return nullptr;
  AbilityType type = abilityInfo->abilityType();
  // Tested before the lookup: the table has no row for Property, so going on would log it as
  // unknown and build an effect for it.
  if (type == AbilityType::Property) return nullptr;
  Maker make = FindMaker(type);
  std::unique_ptr<AbilityImpact> impact;
  if (make) {
    impact = make();
  } else {
    // insert reports true in `second` only when the value was not in the set yet. With two
    // abilities of the same unregistered type, the first writes the log line and the second skips
    // it, though both receive an effect. The id in the line is therefore that of the first ability
    // met.
    if (gReported->insert(static_cast<int>(type)).second) {
      std::string name = engine::EnumName(type);
      // A value without a name in the enum is logged by its number, so the line still identifies
      // the type.
      if (name.empty()) name = std::to_string(static_cast<int>(type));
      Debuger::LogError("can not find the ability" + name +
                        " id = " + std::to_string(abilityInfo->configID()));
    }
    // A plain effect instead of nullptr lets the caller treat an unregistered type like the
    // others; its rank values can be read and its own hooks do nothing.
    impact = std::make_unique<AbilityImpact>();
  }
  // Has to come before activation: the rank getters return 0 while this pointer is empty, so an
  // effect that took its attribute row on activation would find none.
  impact->abilityInfo = abilityInfo;
  impact->SetActor(owner);
  // The last step, once the ability and the owner are both set. An override may hand out `this`,
  // as AreaImpact does in the callback of its move watch; returning the unique_ptr moves only the
  // pointer, so that address stays valid.
  impact->OnAbilityActive();
  return impact;
}

}  // namespace varnos
