#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Ref.h"
#include "render/canvas/ParticleCtrl.h"
#include "world/objects/TileAssembly.h"

namespace varnos {

class PortalData;

namespace Message {
class PortalReq;
}

// A portal, shown by its effect alone: when the hero steps exactly onto it, the player is sent
// to the map of its row once the departure starts (at once, after naming the team for the first
// town, or after a confirmation for a challenge leave). The map changes when the server answers.
// A row whose scene has no map row sends nothing: the player is told and keeps playing.
class Portal : public TileAssembly {
 public:
  static constexpr std::int32_t kLeaveNotice = 76;
  // Told when the portal's map cannot be entered (its scene has no map row).
  static constexpr std::int32_t kNoMapNotice = 900010;
  static constexpr const char* kFirstTown = "Scene1";
  static constexpr const char* kTeleport = "chuansong";
  static constexpr float kDepartureDelay = 1;

  std::shared_ptr<const PortalData> mPortal;
  engine::Ref<ParticleCtrl> mParticleCtrl;

  void OnCreateByRelevanceID(std::int32_t configID) override;
  void OnInit() override;
  void OnDestroy() override;
  // The hero's cell changed (the arguments are not used: the hero's cell is).
  void OnCoordinateChange(std::int32_t x, std::int32_t y);
  // Holds the input, shows the teleport and sends "cPortal" a second later.
  void Departure();
  // The request of this portal with the round counters and the hero's combat values.
  Message::PortalReq MakeRequest() const;

 private:
  bool subscribed_ = false;
};

}  // namespace varnos
