#pragma once

#include "abilities/GuangHuanImpact.h"

namespace varnos {

// The aura of GuangHuanImpact given to the actors on the cells 1 to intParam straight ahead of
// the owner's facing (camp filter rateParam).
class GuangHuanDirImpact : public GuangHuanImpact {
 protected:
  std::vector<Actor*> CurrentSet() const override;
};

}  // namespace varnos
