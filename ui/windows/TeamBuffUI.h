#pragma once

#include "data/team/TeamBuffType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace varnos {

// The icon of a team-wide bonus; a click explains it.
class TeamBuffUI : public engine::Component {
  ENGINE_COMPONENT(TeamBuffUI, engine::Component)

 public:
  TeamBuffType buffType = TeamBuffType::durable;
  engine::Ref<engine::Transform> tr;

  void RefreshInfo() {}
  void OnClickTeamBuff();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
