#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/items/ItemTipsWindow.h"
#include "tests/features/items/ItemsTestSupport.h"
#include "tests/support/ui/InputScript.h"
#include "tests/ui/windows/ServerWindowsTest.h"
#include "tests/ui/windows/WindowsTestSupport.h"

namespace varnos::testing {

// The item windows over their real templates, with a game server that records requests.
class ItemWindowsTest : public ServerWindowsTest<ItemsFixture<WindowsTest>> {
 protected:
  ItemWindowsTest() { Connect(); }

  // A tap on the control; the next frame is the test's.
  void TapOn(const engine::Transform* t) { engine::testing::Tap(ScreenOf(t)); }

  ItemTipsWindow* Tips(const std::shared_ptr<ItemInfo>& item, TipsFrom from,
                       std::shared_ptr<PartnerInfo> partner = nullptr) {
    MyWindow::ParamList list{item, from};
    if (partner) list.emplace_back(partner);
    auto* w = Open<ItemTipsWindow>(std::move(list));
    world.Step();
    return w;
  }
  std::shared_ptr<ItemInfo> BagItem(std::int64_t id) {
    if (auto item = bag->GetItemInfo(id)) return item;
    return bag->FindEquip(id);
  }
};

}  // namespace varnos::testing
