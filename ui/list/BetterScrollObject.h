#pragma once

#include <cstdint>

#include "platform/objects/Component.h"

namespace varnos {

// Base of every cell of a virtualised list: shows one data item at a time and hears through
// OnChange whenever the data index it shows changes. Items are the caller's and only referenced.
class BetterScrollObject : public engine::Component {
  ENGINE_COMPONENT(BetterScrollObject, engine::Component)

 public:
  engine::Transform* trans();
  std::int32_t CurIndex() const { return mCurIndex; }
  // OnChange runs only when the index differs from the one shown.
  void SetCurIndex(std::int32_t index);
  const void* Data() const { return mData; }
  template <class T>
  const T* DataAs() const {
    return static_cast<const T*>(mData);
  }
  // Stores the data first, then the index as SetCurIndex does.
  void SetData(std::int32_t index, const void* data);
  // Unbinds without OnChange.
  void SetNullData();

 protected:
  // Once, when the cell first becomes active (its transform is cached by then).
  virtual void OnInit() {}
  virtual void OnChange() {}

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Transform* mTrans = nullptr;
  std::int32_t mCurIndex = -1;
  const void* mData = nullptr;
  bool mInited = false;
};

}  // namespace varnos
