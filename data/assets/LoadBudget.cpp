#include "data/assets/LoadBudget.h"

#include "platform/base/FrameWake.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"

namespace varnos {
namespace {

// What the current frame of a runtime has spent.
struct FrameAccount {
  std::int32_t frame = -1;
  std::chrono::steady_clock::duration spent{};
  int steps = 0;
};

// The current runtime's account, moved on to the current frame; nullptr without a runtime.
FrameAccount* Account() {
  if (!engine::Runtime::Current()) return nullptr;
  FrameAccount& account = engine::Runtime::Service<FrameAccount>();
  if (const std::int32_t frame = engine::Time::frameCount(); frame != account.frame) {
    account = FrameAccount{frame};
  }
  return &account;
}

}  // namespace

bool LoadBudget::Left() {
  const FrameAccount* account = Account();
  if (!account || account->steps == 0 || account->spent < perFrame_) return true;
  // The step left over is the next frame's, which need not wait for its turn.
  engine::FrameWake::Raise();
  return false;
}

LoadBudget::Step::Step() : start_(std::chrono::steady_clock::now()) {}

LoadBudget::Step::~Step() {
  if (FrameAccount* account = Account()) {
    account->spent += std::chrono::steady_clock::now() - start_;
    ++account->steps;
  }
}

}  // namespace varnos
