#include "ui/list/BetterScrollObject.h"

namespace varnos {

engine::Transform* BetterScrollObject::trans() {
  if (!mTrans) mTrans = transform();
  return mTrans;
}

void BetterScrollObject::SetCurIndex(std::int32_t index) {
  if (index == mCurIndex) return;
  mCurIndex = index;
  OnChange();
}

void BetterScrollObject::SetData(std::int32_t index, const void* data) {
  mData = data;
  SetCurIndex(index);
}

void BetterScrollObject::SetNullData() {
  mCurIndex = -1;
  mData = nullptr;
}

void BetterScrollObject::Awake() { trans(); }

void BetterScrollObject::OnEnable() {
  // Pool copies are made inactive and woken when the pool is laid out: that is their start.
  if (mInited) return;
  mInited = true;
  OnInit();
}

}  // namespace varnos
