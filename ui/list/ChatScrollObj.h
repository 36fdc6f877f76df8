#pragma once

#include <cstdint>

#include "platform/base/Bounds.h"
#include "platform/objects/Component.h"

namespace varnos {

// Base of the cells of a chat list: shows one entry at a time. A derived cell lays its content
// out in OnChange, so that GetBounds measures its final size right after.
class ChatScrollObj : public engine::Component {
  ENGINE_COMPONENT(ChatScrollObj, engine::Component)

 public:
  const void* Data() const { return mData; }
  template <class T>
  const T* DataAs() const {
    return static_cast<const T*>(mData);
  }
  std::int32_t scrollIndex() const { return mScrollIndex; }

  // Stores both, then OnChange.
  void SetData(const void* data, std::int32_t index);
  // Index -1, then OnReset.
  void Reset();
  // The box of the widgets under the cell, in the cell's own space.
  virtual engine::Bounds GetBounds();

 protected:
  virtual void OnInit() {}
  virtual void OnChange() {}
  virtual void OnReset() {}

  void Awake() override { OnInit(); }

 private:
  const void* mData = nullptr;
  std::int32_t mScrollIndex = -1;
};

}  // namespace varnos
