/*
 * Drives the attribute record from one constant table that ties each field's name, its member and
 * its PropertyType together. PropertyData::Init and PropertyData::Reflect both walk that table, so
 * they cover the same attributes in the same order. The other rows list their fields by hand, and
 * some copy their parameters into protect members in Init, which therefore has to run after the
 * stored fields are filled.
 */
#include "data/tables/AttributeRows.h"

#include <array>
#include <string_view>

namespace varnos {
namespace {

// Each attribute field with its name and the attribute number it is filed under.
struct AttributeField {
  std::string_view name;
  // A pointer to member, not to a value: it is applied to a row with this->*a.field, so one table
  // serves every row.
  std::int32_t PropertyData::*field;
  PropertyType type;
};

// The one word becomes the text, the member and the enumerator, so a name that PropertyData or
// PropertyType lacks does not compile.
#define VARNOS_ATTRIBUTE(name) \
  AttributeField { #name, &PropertyData::name, PropertyType::name }
// The array takes its size from this list. Its order is the order of the names in Reflect and of
// the entries in a freshly built attributeSet.
constexpr std::array kAttributeFields{
    VARNOS_ATTRIBUTE(MaxHp),
    VARNOS_ATTRIBUTE(MaxHpRate),
    VARNOS_ATTRIBUTE(MaxMp),
    VARNOS_ATTRIBUTE(MaxMpRate),
    VARNOS_ATTRIBUTE(PhysicalAttack),
    VARNOS_ATTRIBUTE(PhysicalAttackRate),
    VARNOS_ATTRIBUTE(PhysicalDefense),
    VARNOS_ATTRIBUTE(PhysicalDefenseRate),
    VARNOS_ATTRIBUTE(FireAttack),
    VARNOS_ATTRIBUTE(FireAttackRate),
    VARNOS_ATTRIBUTE(FireDefense),
    VARNOS_ATTRIBUTE(FireDefenseRate),
    VARNOS_ATTRIBUTE(ThunderAttack),
    VARNOS_ATTRIBUTE(ThunderAttackRate),
    VARNOS_ATTRIBUTE(ThunderDefense),
    VARNOS_ATTRIBUTE(ThunderDefenseRate),
    VARNOS_ATTRIBUTE(PoisonAttack),
    VARNOS_ATTRIBUTE(PoisonAttackRate),
    VARNOS_ATTRIBUTE(PoisonDefense),
    VARNOS_ATTRIBUTE(PoisonDefenseRate),
    VARNOS_ATTRIBUTE(IceAttack),
    VARNOS_ATTRIBUTE(IceAttackRate),
    VARNOS_ATTRIBUTE(IceDefense),
    VARNOS_ATTRIBUTE(IceDefenseRate),
    VARNOS_ATTRIBUTE(ZhiLiao),
    VARNOS_ATTRIBUTE(ZhiLiaoRate),
    VARNOS_ATTRIBUTE(CriticalDamage),
    VARNOS_ATTRIBUTE(Critical),
    VARNOS_ATTRIBUTE(Dodge),
    VARNOS_ATTRIBUTE(Hit),
    VARNOS_ATTRIBUTE(KangBao),
    VARNOS_ATTRIBUTE(PoJia),
    VARNOS_ATTRIBUTE(PhysicalItemAttack),
    VARNOS_ATTRIBUTE(FireItemAttack),
    VARNOS_ATTRIBUTE(ThunderItemAttack),
    VARNOS_ATTRIBUTE(PoisonItemAttack),
    VARNOS_ATTRIBUTE(IceItemAttack),
    VARNOS_ATTRIBUTE(JiQiao),
    VARNOS_ATTRIBUTE(YeXing),
    VARNOS_ATTRIBUTE(QiangZhuang),
    VARNOS_ATTRIBUTE(LingGan),
    VARNOS_ATTRIBUTE(NaiLi),
    VARNOS_ATTRIBUTE(LiLian),
    VARNOS_ATTRIBUTE(XinTai),
    VARNOS_ATTRIBUTE(YunQi),
    VARNOS_ATTRIBUTE(WuXing),
    VARNOS_ATTRIBUTE(MinJie),
};
#undef VARNOS_ATTRIBUTE
// A new attribute needs a member, an enumerator, a line in the list and a higher number here.
static_assert(kAttributeFields.size() == 47);

}  // namespace

void PropertyData::Init() {
  // Zero fields are skipped below, so without this a second Init would keep the old value of a
  // field that has since become 0.
  attributeSet.Clear();
  for (const AttributeField& a : kAttributeFields) {
    std::int32_t value = this->*a.field;
    // A row with only MaxHp 100 and Hit 5 ends with two entries; the other attributes still read
    // as 0 through GetProperty.
    if (value != 0) attributeSet.SetAttributeValue(static_cast<std::int32_t>(a.type), value);
  }
}

void PropertyData::Reflect(engine::Fields& f) {
  f("id", id);
  for (const AttributeField& a : kAttributeFields) f(a.name, this->*a.field);
}

// The key of this row is the text in property, not a number, so there is no id to pass.
void PropertyNameData::Reflect(engine::Fields& f) {
  f("property", property);
  f("nameLid", nameLid);
  f("show", show);
  f("perRate", perRate);
  f("combatValue", combatValue);
  f("desLid", desLid);
  f("isRateProperty", isRateProperty);
}

// type, desLid and abilityID have no copy and are read from the stored members alone.
void SpecPropertyData::Init() {
  protectIntParam = intParam;
  protectProbability = probability;
  protectCountParam = countParam;
  protectRateParam = rateParam;
  protectRoundParam = roundParam;
}

void SpecPropertyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("type", type);
  f("desLid", desLid);
  f("abilityID", abilityID);
  f("intParam", intParam);
  f("probability", probability);
  f("countParam", countParam);
  f("rateParam", rateParam);
  f("roundParam", roundParam);
}

void SlotPropertyData::Init() { protectValue = value; }

void SlotPropertyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("attribute", attribute);
  f("value", value);
}

void EquipExPropertyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("attribute", attribute);
}

}  // namespace varnos
