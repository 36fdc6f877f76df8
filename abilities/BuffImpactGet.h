#pragma once

#include <memory>

#include "abilities/BuffImpact.h"
#include "data/tables/BuffStatus.h"

namespace varnos {

// The factory of buff effects: one registration table from BuffStatus to the effect class.
class BuffImpactGet {
 public:
  using Maker = std::unique_ptr<BuffImpact> (*)();

  // The effect of the record's kind for the owner, set up with SetBuffInfo; nullptr without a
  // record. A kind without a class logs once per kind and behaves as an attribute change.
  static std::unique_ptr<BuffImpact> GenerateBuffImpact(std::shared_ptr<BuffInfo> info,
                                                        Actor* owner,
                                                        const AttributeProtectSet* exSet);

  // The maker registered for the kind, nullptr when none is.
  static Maker FindMaker(BuffStatus status);
};

}  // namespace varnos
