#pragma once

#include <string_view>
#include <vector>

#include "core/MsgServer.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;

// The game servers from the account web server, one cell each; choosing one makes it the run's
// server. The list is fetched anew at every opening; the known servers accumulate in the root
// object.
class ServersWindow : public MyWindow {
  ENGINE_COMPONENT(ServersWindow, MyWindow)

 public:
  static constexpr const char* kServerListHead = "varnos_serverlist.php";
  static constexpr std::int32_t kServerClosedNotice = 53;

  engine::Ref<BetterScrollView> mScroll;

  void RefreshUI();
  void OnChooseServer(const MsgServer* server);
  void OnClickClose();
  // The server-list reply of a successful post.
  void OnServerList(std::string_view reply);

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  void OnOpenWindow() override;

 private:
  // The records the cells point at, kept while they are shown.
  std::vector<MsgServer> mShown;
};

}  // namespace varnos
