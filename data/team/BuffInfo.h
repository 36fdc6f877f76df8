#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeProtectSet.h"
#include "data/tables/BuffRoundType.h"
#include "data/tables/PropertyType.h"

namespace varnos {

// The runtime record of one buff on one actor over its row: the rounds counted so far, the
// stack count, the effect's running integer and the attribute set its stacks grant. The actor's
// record keeps it in its buff list and the buff's effect reaches it for its whole life.
class BuffInfo {
 public:
  // A record with one stack from the row of the id; nullptr when the row is missing.
  static std::shared_ptr<BuffInfo> NewBuffInfo(std::int32_t configId);

  explicit BuffInfo(std::shared_ptr<const BuffData> row) : row_(std::move(row)) {}

  const BuffData& buffData() const { return *row_; }
  const std::shared_ptr<const BuffData>& buffDataPtr() const { return row_; }

  // Rounds counted so far, the current stack count and the effect's running integer.
  std::int32_t curRound = 0;
  std::int32_t curOverlay = 1;
  std::int32_t curIntParam = 0;

  std::int32_t buffID() const { return row_->id; }
  std::int32_t buffType() const { return row_->buffType; }
  BuffStatus buffStatus() const { return row_->buffStatus; }
  const std::string& icon() const { return row_->icon; }
  // The language text of the row's name.
  std::string name() const;
  BuffRoundType roundType() const { return static_cast<BuffRoundType>(row_->roundType); }
  std::int32_t removeBuffType() const { return row_->removeBuffType; }
  std::int32_t resistanceBuffID() const { return row_->resistanceBuffID; }
  std::int32_t roundCount() const { return row_->roundCount; }
  std::int32_t intParam() const { return row_->intParam; }
  std::int32_t rateParam() const { return row_->rateParam; }
  std::int32_t buffParam() const { return row_->buffParam; }
  const std::string& buffEffectName() const { return row_->buffEffectName; }
  bool ignoreShow() const { return row_->ignoreShow > 0; }
  bool canOverlay() const { return row_->maxOverlay > 0; }
  // The row's maximum stack count, not the current one (that is curOverlay).
  std::int32_t overlayCount() const { return row_->maxOverlay; }

  // The stacked attribute set: the property row's set times the stack count.
  const AttributeProtectSet& mBuffProperty() const { return buffProperty_; }
  std::int32_t GetProperty(PropertyType type) const {
    return buffProperty_.GetAttributeValue(type);
  }
  // Copies the property row's set (empty without a row) and multiplies it by the count when the
  // count is above 1.
  void UpdateProperty(std::int32_t overlayCount);
  void ClearProperty() { buffProperty_.Clear(); }

 private:
  std::shared_ptr<const BuffData> row_;
  AttributeProtectSet buffProperty_;
};

}  // namespace varnos
