/*
 * Looks up the icon and display name of a team attribute through GameUtils and grades money 5,
 * everything else 3.
 */
#include "data/team/PropertyIconInfo.h"

#include "data/team/GameUtils.h"

namespace varnos {

std::string PropertyIconInfo::icon() const { return GameUtils::GetPropertyIcon(pName); }

std::string PropertyIconInfo::name() const { return GameUtils::GetPropertyName(pName); }

std::int32_t PropertyIconInfo::quality() const { return pName == PropertyName::money ? 5 : 3; }

}  // namespace varnos
