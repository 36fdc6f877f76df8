#pragma once

#include "data/FuncType.h"
#include "data/save/IGameData.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// Whether a town feature is open to the player yet, by the rules over the live team state; it
// keeps nothing of its own. One of the per-connection managers.
class FunctionManager : public IGameData {
 public:
  static constexpr const char* kFullName = "FunctionManager";

  static FunctionManager* Instance() {
    FunctionManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }

  ~FunctionManager() override;
  void Init() override { instance_ = this; }
  void Clear() override {}

  // False without a live team state and for any other value.
  bool IsOpenFun(FuncType type) const;

 private:
  // The current runtime's live instance.
  static inline engine::PerRuntime<FunctionManager*> instance_;
};

}  // namespace varnos
