#include "abilities/AbilityImpactGet.h"

#include <set>
#include <string>

#include "abilities/AttackAddHpImpact.h"
#include "abilities/ChongZhuangImpact.h"
#include "abilities/FuChouImpact.h"
#include "abilities/HpNvLiZhuImpact.h"
#include "abilities/HpTouQuImpact.h"
#include "abilities/JiaSiImpact.h"
#include "abilities/JiaoHuaTwoImpact.h"
#include "abilities/KongZhiFourAImpact.h"
#include "abilities/KongZhiTwoAImpact.h"
#include "abilities/KongZhiTwoBImpact.h"
#include "abilities/NvJianFourBImpact.h"
#include "abilities/NvLiZhuImpact.h"
#include "abilities/ShengMingTouQuTwoImpact.h"
#include "abilities/SpGongjiImpact.h"
#include "abilities/SuperBulletImpact.h"
#include "abilities/WangZiTwoBImpact.h"
#include "abilities/XingTaiImpact.h"
#include "abilities/YuanQiImpact.h"
#include "abilities/YuanQiTwoImpact.h"
#include "abilities/ZhongTreeImpact.h"
#include "abilities/ZiBaoImpact.h"
#include "abilities/ZiBaoTwoImpact.h"
#include "abilities/ZiRanShouHuImpact.h"
#include "abilities/ZiRanZhiLiImpact.h"
#include "core/base/Debuger.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace {

template <class T>
std::unique_ptr<AbilityImpact> Make() {
  return std::make_unique<T>();
}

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
};

// The unknown types already reported in this runtime.
engine::PerRuntime<std::set<int>> gReported;

}  // namespace

AbilityImpactGet::Maker AbilityImpactGet::FindMaker(AbilityType type) {
  for (const Entry& e : kTable)
    if (e.type == type) return e.make;
  return nullptr;
}

std::unique_ptr<AbilityImpact> AbilityImpactGet::GenerateAbilityImpact(
    const std::shared_ptr<AbilityInfo>& abilityInfo, Actor* owner) {
  if (!abilityInfo) return nullptr;
  AbilityType type = abilityInfo->abilityType();
  if (type == AbilityType::Property) return nullptr;
  Maker make = FindMaker(type);
  std::unique_ptr<AbilityImpact> impact;
  if (make) {
    impact = make();
  } else {
    if (gReported->insert(static_cast<int>(type)).second) {
      std::string name = engine::EnumName(type);
      if (name.empty()) name = std::to_string(static_cast<int>(type));
      Debuger::LogError("can not find the ability" + name +
                        " id = " + std::to_string(abilityInfo->configID()));
    }
    impact = std::make_unique<AbilityImpact>();
  }
  impact->abilityInfo = abilityInfo;
  impact->SetActor(owner);
  impact->OnAbilityActive();
  return impact;
}

}  // namespace varnos
