#include "abilities/BuffImpactGet.h"

#include <set>
#include <string>

#include "abilities/AttackTurnImpact.h"
#include "abilities/BingDongImpact.h"
#include "abilities/ChenMoImpact.h"
#include "abilities/HpDamageImpact.h"
#include "abilities/HpRecoverImpact.h"
#include "abilities/HuDunImpact.h"
#include "abilities/LifeTurnImpact.h"
#include "abilities/MaBiImpact.h"
#include "abilities/ShuXingImpact.h"
#include "abilities/XuanYunImpact.h"
#include "abilities/YinJiBuffImpact.h"
#include "abilities/ZhaDanImpact.h"
#include "abilities/ZhongShangBuffImpact.h"
#include "abilities/ZuZhouBuffImpact.h"
#include "core/base/Debuger.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

namespace {

template <class T>
std::unique_ptr<BuffImpact> Make() {
  return std::make_unique<T>();
}

struct Entry {
  BuffStatus status;
  BuffImpactGet::Maker make;
};

// Every buff kind with its effect class.
constexpr Entry kTable[] = {
    {BuffStatus::ShuXing, &Make<ShuXingImpact>},
    {BuffStatus::XuanYun, &Make<XuanYunImpact>},
    {BuffStatus::BingDong, &Make<BingDongImpact>},
    {BuffStatus::MaBi, &Make<MaBiImpact>},
    {BuffStatus::ChenMo, &Make<ChenMoImpact>},
    {BuffStatus::HuDun, &Make<HuDunImpact>},
    {BuffStatus::LifeTurn, &Make<LifeTurnImpact>},
    {BuffStatus::AttackTurn, &Make<AttackTurnImpact>},
    {BuffStatus::HpRecover, &Make<HpRecoverImpact>},
    {BuffStatus::HpDamage, &Make<HpDamageImpact>},
    {BuffStatus::ZhaDan, &Make<ZhaDanImpact>},
    {BuffStatus::ZhongShang, &Make<ZhongShangBuffImpact>},
    {BuffStatus::YinJi, &Make<YinJiBuffImpact>},
    {BuffStatus::ZuZhou, &Make<ZuZhouBuffImpact>},
};

// The unknown kinds already reported in this runtime.
engine::PerRuntime<std::set<int>> gReported;

}  // namespace

BuffImpactGet::Maker BuffImpactGet::FindMaker(BuffStatus status) {
  for (const Entry& e : kTable)
    if (e.status == status) return e.make;
  return nullptr;
}

std::unique_ptr<BuffImpact> BuffImpactGet::GenerateBuffImpact(std::shared_ptr<BuffInfo> info,
                                                              Actor* owner,
                                                              const AttributeProtectSet* exSet) {
  if (!info) return nullptr;
  BuffStatus status = info->buffStatus();
  Maker make = FindMaker(status);
  if (!make) {
    if (gReported->insert(static_cast<int>(status)).second)
      Debuger::LogError("unknown buffStatus = " + std::to_string(static_cast<int>(status)) +
                        " of the buff id = " + std::to_string(info->buffID()));
    make = FindMaker(BuffStatus::ShuXing);
  }
  std::unique_ptr<BuffImpact> impact = make();
  impact->SetBuffInfo(std::move(info), owner, exSet);
  return impact;
}

}  // namespace varnos
