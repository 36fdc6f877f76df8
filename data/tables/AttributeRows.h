#pragma once

#include <cstdint>
#include <string>

#include "data/tables/AttributeProtectSet.h"
#include "data/tables/DataTable.h"
#include "data/tables/PropertyType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// Rows that carry attributes: complete attribute records, how each attribute is named and shown,
// and the attribute bonuses of equipment.

// A complete attribute record, one field per attribute named as its PropertyType member; Init files
// the non-zero ones in attributeSet.
class PropertyData {
 public:
  std::int32_t id = 0;
  std::int32_t MaxHp = 0;
  std::int32_t MaxHpRate = 0;
  std::int32_t MaxMp = 0;
  std::int32_t MaxMpRate = 0;
  std::int32_t PhysicalAttack = 0;
  std::int32_t PhysicalAttackRate = 0;
  std::int32_t PhysicalDefense = 0;
  std::int32_t PhysicalDefenseRate = 0;
  std::int32_t FireAttack = 0;
  std::int32_t FireAttackRate = 0;
  std::int32_t FireDefense = 0;
  std::int32_t FireDefenseRate = 0;
  std::int32_t ThunderAttack = 0;
  std::int32_t ThunderAttackRate = 0;
  std::int32_t ThunderDefense = 0;
  std::int32_t ThunderDefenseRate = 0;
  std::int32_t PoisonAttack = 0;
  std::int32_t PoisonAttackRate = 0;
  std::int32_t PoisonDefense = 0;
  std::int32_t PoisonDefenseRate = 0;
  std::int32_t IceAttack = 0;
  std::int32_t IceAttackRate = 0;
  std::int32_t IceDefense = 0;
  std::int32_t IceDefenseRate = 0;
  std::int32_t ZhiLiao = 0;
  std::int32_t ZhiLiaoRate = 0;
  std::int32_t CriticalDamage = 0;
  std::int32_t Critical = 0;
  std::int32_t Dodge = 0;
  std::int32_t Hit = 0;
  std::int32_t KangBao = 0;
  std::int32_t PoJia = 0;
  std::int32_t PhysicalItemAttack = 0;
  std::int32_t FireItemAttack = 0;
  std::int32_t ThunderItemAttack = 0;
  std::int32_t PoisonItemAttack = 0;
  std::int32_t IceItemAttack = 0;
  std::int32_t JiQiao = 0;
  std::int32_t YeXing = 0;
  std::int32_t QiangZhuang = 0;
  std::int32_t LingGan = 0;
  std::int32_t NaiLi = 0;
  std::int32_t LiLian = 0;
  std::int32_t XinTai = 0;
  std::int32_t YunQi = 0;
  std::int32_t WuXing = 0;
  std::int32_t MinJie = 0;

  AttributeProtectSet attributeSet;

  void Init();
  // The attribute's value, 0 when the row does not set it.
  std::int32_t GetProperty(PropertyType type) const { return attributeSet.GetAttributeValue(type); }

  void Reflect(engine::Fields& f);
};

// How an attribute is named, shown, scaled and weighted; keyed by the attribute's member name.
class PropertyNameData {
 public:
  std::string property;
  std::int32_t nameLid = 0;
  std::int32_t show = 0;
  std::int32_t perRate = 0;
  std::int32_t combatValue = 0;
  std::int32_t desLid = 0;
  std::int32_t isRateProperty = 0;

  void Reflect(engine::Fields& f);
};

// A special property of equipment with its parameters.
class SpecPropertyData {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t desLid = 0;
  std::int32_t abilityID = 0;
  std::int32_t intParam = 0;
  std::int32_t probability = 0;
  std::int32_t countParam = 0;
  std::int32_t rateParam = 0;
  std::int32_t roundParam = 0;

  std::int32_t protectIntParam = 0;
  std::int32_t protectProbability = 0;
  std::int32_t protectCountParam = 0;
  std::int32_t protectRateParam = 0;
  std::int32_t protectRoundParam = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// One attribute bonus of an equipment slot.
class SlotPropertyData {
 public:
  std::int32_t id = 0;
  PropertyType attribute = {};
  std::int32_t value = 0;

  std::int32_t protectValue = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// The attribute an equipment property id raises.
class EquipExPropertyData {
 public:
  std::int32_t id = 0;
  PropertyType attribute = {};

  void Init() {}

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(PropertyTable, PropertyData, id)
VARNOS_DATA_TABLE(PropertyNameTable, PropertyNameData, property)
VARNOS_DATA_TABLE(SpecPropertyTable, SpecPropertyData, id)
VARNOS_DATA_TABLE(SlotPropertyTable, SlotPropertyData, id)
VARNOS_DATA_TABLE(EquipExPropertyTable, EquipExPropertyData, id)

}  // namespace varnos
