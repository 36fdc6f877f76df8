/*
 * Collects numbered registration steps during static initialisation and runs them once per
 * manager, in number order, when InitMsg is called.
 */
#include "net/transport/MsgManager.h"

#include <algorithm>

#include "platform/objects/Runtime.h"

namespace varnos {
namespace {

// Filled during static initialisation only, then read: the handler table is fixed per build.
std::vector<MsgManager::Registration>& Table() {
  // Created on first use, so a registrar in any translation unit can add a step whatever the
  // static initialisation order.
  static auto* table = new std::vector<MsgManager::Registration>();
  return *table;
}

}  // namespace

void MsgManager::AddRegistration(int order, void (*install)()) {
  if (install) Table().push_back({order, install});
}

std::vector<MsgManager::Registration> MsgManager::Registrations() {
  std::vector<Registration> steps = Table();
  // Stable, so steps numbered 5, 1, 5 run as 1, first 5, second 5.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const Registration& a, const Registration& b) { return a.order < b.order; });
  return steps;
}

MsgManager& MsgManager::Instance() { return engine::Runtime::Service<MsgManager>(); }

void MsgManager::InitMsg() {
  if (initialised_) return;
  // Set before the steps run, so a step that calls InitMsg again returns at once.
  initialised_ = true;
  for (const Registration& step : Registrations()) step.install();
}

}  // namespace varnos
