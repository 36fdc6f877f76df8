/*
 * Updates a cell's state before running its hook, so the hook sees the new index; Reset keeps the
 * old item pointer.
 */
#include "ui/list/ChatScrollObj.h"

#include "platform/ui/WidgetMath.h"

namespace varnos {

void ChatScrollObj::SetData(const void* data, std::int32_t index) {
  mData = data;
  mScrollIndex = index;
  OnChange();
}

void ChatScrollObj::Reset() {
  mScrollIndex = -1;
  OnReset();
}

engine::Bounds ChatScrollObj::GetBounds() {
  return engine::WidgetMath::CalculateRelativeWidgetBounds(transform(), transform());
}

}  // namespace varnos
