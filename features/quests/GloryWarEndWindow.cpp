#include "features/quests/GloryWarEndWindow.h"

#include "features/items/ItemWindowUtils.h"
// The two result windows register with the component registry here.
#include "features/quests/GloryWarFailWindow.h"
#include "features/quests/GloryWarWinWindow.h"

#include "net/messages/GloryWarEndReq.h"

namespace varnos {

void GloryWarEndWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void GloryWarEndWindow::OnClickClose() { ItemWindowUtils::Send(Message::GloryWarEndReq()); }

}  // namespace varnos
