/*
 * Describes a list cell that reads its server through the data pointer kept by its scroll-object
 * base and reports a choice through a callback installed by the owning window.
 */
#pragma once

#include <functional>

#include "core/MsgServer.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class TextLabel;
}

namespace varnos {

// One game server of the server list.
class ServerItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ServerItemUI, BetterScrollObject)

 public:
  static constexpr int kStateLanguage = 101;

  // Empty until ServersWindow installs it once the scroll view has its cells; calling an empty
  // std::function throws.
  std::function<void(const MsgServer&)> actionChooseServer;
  engine::Ref<engine::TextLabel> mLabName;
  engine::Ref<engine::TextLabel> mLabState;

  // The bound server, or nullptr.
  const MsgServer* serverInfo() const { return DataAs<MsgServer>(); }

  void OnClickServer();
  void OnClickAds();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override;
};

}  // namespace varnos
