/*
 * Builds buff records from their rows and recomputes the attributes their stacks grant.
 * UpdateProperty takes the stack count from its caller and neither reads nor changes curOverlay.
 */
#include "data/team/BuffInfo.h"

#include <cstdint>

#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"

namespace varnos {

std::shared_ptr<BuffInfo> BuffInfo::NewBuffInfo(std::int32_t configId) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<BuffData>(configId) : nullptr;
  if (!row) return nullptr;
  return std::make_shared<BuffInfo>(std::move(row));
}

std::string BuffInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLanID);
}

void BuffInfo::UpdateProperty(std::int32_t overlayCount) {
  buffProperty_.Clear();
  auto set = GameUtils::GetPropertyAttributeSet(row_->propertyId, false);
  if (!set) return;
  for (const auto& [attribute, value] : set->values()) {
    // Widening first keeps the product from overflowing: a value of 50 at 3 stacks gives 150,
    // while a count of 1 or less gives 50.
    std::int64_t stacked = overlayCount > 1 ? std::int64_t{value} * overlayCount : value;
    // Wraps at 32 bits like the rest of the attribute arithmetic.
    buffProperty_.SetAttributeValue(attribute,
                                    static_cast<std::int32_t>(static_cast<std::uint32_t>(stacked)));
  }
}

}  // namespace varnos
