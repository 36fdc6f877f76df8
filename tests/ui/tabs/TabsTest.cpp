/*
 * Covers the two halves of a tabbed window: UITabControl, which makes pages from templates and
 * keeps one open, and TabBtnCtrl, which styles a row of buttons and reports clicks. Pages are
 * found by class name, stay alive when closed and count as open by their position, while their
 * event subscriptions come and go with that state. The button row reads its selected and normal
 * looks from the first two buttons when it is built, then applies them to whichever button is
 * selected or released. The two halves are tested apart, each with its own fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventGenerator.h"
#include "data/assets/LoaderManager.h"
#include "platform/ui/PointerListener.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/support/ui/UiFixtures.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/tabs/TabBtnCtrl.h"
#include "ui/tabs/TabBtnUI.h"
#include "ui/tabs/UITabBase.h"
#include "ui/tabs/UITabControl.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {
namespace {

// A page that counts its hooks and follows one bus event while open.
class CountingPage : public UITabBase {
  ENGINE_COMPONENT(CountingPage, UITabBase)
 public:
  int inits = 0, opens = 0, closes = 0, registers = 0, unregisters = 0, events = 0;

 protected:
  void OnInit() override { ++inits; }
  void OnOpenTab() override { ++opens; }
  void OnCloseTab() override { ++closes; }
  // Runs on each opening, not once per page: a page opened twice counts two registrations.
  void OnRegisterEvent() override {
    ++registers;
    RegisterEvent(GeneratorType::GameInfo, EventCallback(this, &CountingPage::OnEvent));
  }
  // The override removes no subscription itself, so the base version must run too; without it a
  // closed page could go on counting events.
  void OnUnRegisterEvent() override {
    ++unregisters;
    UITabBase::OnUnRegisterEvent();
  }

 private:
  void OnEvent(const EventArgs*) { ++events; }
};

// A second page type with counters of its own, so that opening one page can close another.
class OtherPage : public CountingPage {
  ENGINE_COMPONENT(OtherPage, CountingPage)
};

class TabsTest : public ::testing::Test {
 protected:
  // The file name and the component type are both the class name, which is what OpenTab<T> looks
  // up. The object in each template is called "Page", so the name a page ends up with can't come
  // from there.
  TabsTest() {
    for (const char* page : {"CountingPage", "OtherPage"})
      assets.Write(std::string("Resources/UIPrefab/") + page + ".template.json",
                   std::string(R"({"name": "Page", "components": [{"type": ")") + page + R"("}]})");
    // A page class whose template lacks its component.
    assets.Write("Resources/UIPrefab/UITabBase.template.json", R"({"name": "Bare"})");
    pages = engine::GameObject::Create("Pages");
  }
  // Declared ahead of world, so it is constructed first and destroyed last.
  engine::testing::TempAssets assets;
  engine::testing::UiWorld world;
  engine::GameObject* pages = nullptr;
};

TEST_F(TabsTest, OpeningAPageClosesTheOthersAndItsEventsFollowItsOpenState) {
  UITabControl tabs(nullptr, pages->transform());
  auto* a = tabs.OpenTab<CountingPage>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->inits, 1);
  // Renamed from the template's "Page" to the class name.
  EXPECT_EQ(a->gameObject()->name(), "CountingPage");
  EXPECT_EQ(a->transform()->parent(), pages->transform());
  auto* b = tabs.OpenTab<OtherPage>();
  ASSERT_NE(b, nullptr);
  // The same object comes back: a closed page is moved away and kept, not destroyed and made
  // again.
  EXPECT_EQ(tabs.OpenTab<CountingPage>(), a);
  EXPECT_TRUE(a->isOpen());
  EXPECT_FALSE(b->isOpen());
  EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(1, 1, 1));
  // Closing parks the page far off instead of deactivating it.
  EXPECT_EQ(b->transform()->localPosition(), engine::Vector3(10000, 10000, 10000));
  // Page a was opened, closed by b and opened again: two registrations and one removal.
  EXPECT_EQ(a->registers, 2);
  EXPECT_EQ(a->unregisters, 1);
  EXPECT_EQ(tabs.curTab(), a);

  EventGenerator::FireEvent(GeneratorType::GameInfo);
  EXPECT_EQ(a->events, 1);
  EXPECT_EQ(b->events, 0);  // closed pages hear nothing

  // Open by position alone: just below 9999 is open, 9999 is not.
  b->transform()->SetLocalPosition({9998.9f, 0, 0});
  EXPECT_TRUE(b->isOpen());
  b->transform()->SetLocalPosition({9999, 0, 0});
  EXPECT_FALSE(b->isOpen());

  tabs.CloseAllTab();
  EXPECT_FALSE(a->isOpen());
  // CloseAllTab also ended the subscription, so this event leaves the count at 1.
  EventGenerator::FireEvent(GeneratorType::GameInfo);
  EXPECT_EQ(a->events, 1);
}

TEST_F(TabsTest, NamesThatMakeNoPageChangeNothing) {
  UITabControl tabs(nullptr, pages->transform());
  auto* a = tabs.OpenTab<CountingPage>();
  // Three ways to fail: a name with no class, a component that is no page, and a page class whose
  // template has no component.
  for (const char* name : {"NoSuchPage", "LabelWidget", "UITabBase"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(tabs.OpenTab(name), nullptr);
    // A failed open must leave the current page open, so it can't be closed before the new one is
    // known to exist.
    EXPECT_TRUE(a->isOpen());
    EXPECT_EQ(tabs.count(), 1u);
  }
  // Only the template without its component is logged.
  EXPECT_EQ(world.errors, std::vector<std::string>{"ui no componentUITabBase"});
}

// The row ties buttons to these values by object name.
ENGINE_ENUM(Page, int, Bag = 0, Equip = 1, Rune = 2)

class TabRowTest : public ::testing::Test {
 protected:
  // A button named after its page, with a background, a label, a lock sprite and, on the
  // first, the selection marker.
  TabBtnUI* Button(const std::string& name, const std::string& sprite, int w, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* b = go->AddComponent<TabBtnUI>();
    b->tr = engine::Ref<engine::Transform>(go->transform());
    auto* bk = engine::GameObject::Create("Bk", go->transform())->AddComponent<SpriteWidget>();
    bk->SetAtlas(atlas);
    bk->SetSpriteName(sprite);
    bk->SetDimensions(w, 30);
    bk->SetDepth(depth);
    b->bkSpr = engine::Ref<SpriteWidget>(bk);
    auto* label = engine::GameObject::Create("Name", go->transform())->AddComponent<LabelWidget>();
    // Depth stands in for the look here: 3 gives the yellow, selected label and 1 the white,
    // normal one.
    label->SetColor(depth > 1 ? engine::Color::yellow() : engine::Color::white());
    b->nameLab = engine::Ref<LabelWidget>(label);
    auto* lock = engine::GameObject::Create("Lock", go->transform())->AddComponent<SpriteWidget>();
    lock->gameObject()->SetActive(false);
    b->lockSpr = engine::Ref<SpriteWidget>(lock);
    // Creation order matters: the row takes its selected look from the first button and its normal
    // look from the second.
    buttons.push_back(b);
    return b;
  }

  engine::testing::UiWorld world;
  // The sprites are 24 wide, unlike the 120 and 100 given to the buttons, so a width of 24 shows
  // that a button took its sprite's own size.
  std::shared_ptr<engine::WidgetAtlas> atlas = [] {
    engine::AtlasRecord r;
    r.textureWidth = r.textureHeight = 64;
    for (const char* n : {"on", "off", "tab0"}) {
      engine::AtlasSpriteData s;
      s.name = n;
      s.width = 24;
      s.height = 12;
      r.sprites.push_back(s);
    }
    return engine::WidgetAtlas::FromRecord(r, "tabs");
  }();
  std::vector<TabBtnUI*> buttons;
};

TEST_F(TabRowTest, TheRowTakesItsLooksFromTheFirstTwoButtonsAndRestyles) {
  TabBtnUI* bag = Button("bag", "on", 120, 3);
  engine::GameObject* marker = engine::GameObject::Create("Marker", bag->transform());
  marker->transform()->SetLocalPosition({0, -20, 0});
  bag->selectTr = engine::Ref<engine::Transform>(marker->transform());
  TabBtnUI* equip = Button("EQUIP", "off", 100, 1);
  TabBtnUI* rune = Button("Rune", "off", 100, 1);
  std::vector<Page> clicked, initialised;
  TabBtnCtrl<Page> row(
      buttons, [&](Page p) { clicked.push_back(p); },
      [&](TabBtnUI*, Page p) { initialised.push_back(p); });
  // "bag" and "EQUIP" differ in case from the enum's names and are still matched.
  EXPECT_EQ(initialised, (std::vector<Page>{Page::Bag, Page::Equip, Page::Rune}));
  EXPECT_EQ(row.mBkDepth, 1);

  row.SetSelect(Page::Rune);
  EXPECT_EQ(rune->bkSpr->spriteName(), "on");
  EXPECT_EQ(rune->bkSpr->width(), 120);
  // One above the normal depth of 1, not the 3 that the first button came with.
  EXPECT_EQ(rune->bkSpr->depth(), 2);
  EXPECT_EQ(rune->nameLab->color(), engine::Color::yellow());
  // The marker moves from button to button and keeps its local offset.
  EXPECT_EQ(marker->transform()->parent(), rune->transform());
  EXPECT_EQ(marker->transform()->localPosition(), engine::Vector3(0, -20, 0));
  // The button that supplied the selected look now wears the normal one, so the row must hold
  // copies of both looks and not read them back from the buttons.
  EXPECT_EQ(bag->bkSpr->spriteName(), "off");
  EXPECT_EQ(bag->bkSpr->width(), 100);
  EXPECT_EQ(bag->bkSpr->depth(), 1);
  EXPECT_EQ(bag->nameLab->color(), engine::Color::white());

  // Locked: the label gives way to the lock; the selected look still applies over it.
  row.SetActive(Page::Equip, false);
  EXPECT_FALSE(equip->nameLab->gameObject()->activeSelf());
  EXPECT_TRUE(equip->lockSpr->gameObject()->activeSelf());
  EXPECT_EQ(equip->bkSpr->spriteName(), "tab0");
  EXPECT_EQ(equip->bkSpr->width(), 24);
  row.SetSelect(Page::Equip);
  EXPECT_EQ(equip->bkSpr->spriteName(), "on");
  EXPECT_TRUE(equip->lockSpr->gameObject()->activeSelf());

  // A click reports its page, locked or not.
  equip->bkSpr->gameObject()->GetComponent<engine::PointerListener>()->OnClick();
  // The single entry also shows that SetSelect, called twice above, does not report a click.
  EXPECT_EQ(clicked, std::vector<Page>{Page::Equip});
}

TEST_F(TabRowTest, ASingleButtonRowHasNoNormalLook) {
  Button("Bag", "on", 120, 3);
  TabBtnCtrl<Page> row(buttons, nullptr);
  // The normal look comes from a second button; without one, its width stays 0 and its sprite name
  // empty, yet selecting still works.
  EXPECT_EQ(row.mNormalW, 0);
  EXPECT_TRUE(row.mNormalSpriteName.empty());
  row.SetSelect(Page::Bag);
  EXPECT_EQ(buttons[0]->bkSpr->spriteName(), "on");
}

TEST_F(TabRowTest, SimpleButtonsSwitchTheirSprites) {
  engine::GameObject* go = engine::GameObject::Create("info");
  auto* b = go->AddComponent<SimpleBtnUI>();
  auto* normal = engine::GameObject::Create("N", go->transform())->AddComponent<SpriteWidget>();
  auto* selected = engine::GameObject::Create("S", go->transform())->AddComponent<SpriteWidget>();
  b->normalSpr = engine::Ref<SpriteWidget>(normal);
  b->selectSpr = engine::Ref<SpriteWidget>(selected);
  b->SetSelected(true);
  EXPECT_TRUE(selected->gameObject()->activeSelf());
  EXPECT_FALSE(normal->gameObject()->activeSelf());
  // Either sprite may be unset: switching must still update the one that is left.
  b->selectSpr.reset();
  b->SetSelected(false);
  EXPECT_TRUE(normal->gameObject()->activeSelf());
}

}  // namespace
}  // namespace varnos
