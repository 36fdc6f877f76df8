#pragma once

#include <cstdint>
#include <memory>

#include "abilities/perform/ActionResult.h"
#include "core/pools/PooledNode.h"
#include "platform/base/Ref.h"

namespace varnos {

// A node of the action trees that play a turn. Nodes come from NodePool and go back to it; the
// parent (or the runner) that holds a node owns it.
class PerformNode : public PooledNode, public engine::Weakable {
 public:
  // One step: enters on the first, then runs. The result is not stored.
  ActionResult RunNode();

  ActionResult actionResult() const { return actionResult_; }
  void SetActionResult(ActionResult r) { actionResult_ = r; }

  void ResetData() override;

  // Reports the end of this use of the node: the handle sets Success only while the node is
  // alive and has not been reset since the handle was made, so a late completion of an earlier
  // use changes nothing.
  class Completion {
   public:
    Completion() = default;
    void operator()() const;
    bool current() const;

   private:
    friend class PerformNode;
    engine::Ref<PerformNode> node_;
    std::uint32_t use_ = 0;
  };
  Completion MakeCompletion();

 protected:
  virtual void OnEnter() {}
  virtual ActionResult OnExcute() { return actionResult_; }
  virtual void OnExit() {}

 private:
  ActionResult actionResult_ = ActionResult::Inactive;
  std::uint32_t use_ = 0;
};

using PerformNodePtr = std::unique_ptr<PerformNode>;

}  // namespace varnos
