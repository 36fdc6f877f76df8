#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/ui/WidgetMath.h"
#include "tests/support/base/AssetFixtures.h"
#include "tests/ui/list/ListTestSupport.h"
#include "ui/list/ChatScrollObj.h"
#include "ui/list/UIChatScrollView.h"
#include "ui/list/UIDragChatScrollView.h"

namespace varnos::testing {
namespace {

// An entry's cell size.
struct Line {
  int w = 100;
  int h = 30;
};

// A cell that takes its item's size and counts what it was told.
class SizedChatCell : public ChatScrollObj {
  ENGINE_COMPONENT(SizedChatCell, ChatScrollObj)
 public:
  int changes = 0;
  int resets = 0;

 protected:
  void OnChange() override {
    ++changes;
    const Line* line = DataAs<Line>();
    auto* box = transform()->children().front()->gameObject()->GetComponent<engine::Widget>();
    box->SetDimensions(line->w, line->h);
    engine::WidgetTools::UpdateWidgetCollider(box->gameObject());
  }
  void OnReset() override { ++resets; }
};

constexpr const char* kLine = "UIPrefab/ChatLine";

// A chat list of 200 x 200 units at the root's centre (the viewport spans -100..100 both ways)
// over cells whose only widget is a box of the item's size about the cell's origin, which takes
// input and forwards it to the list.
class ChatListTest : public ::testing::Test {
 protected:
  ChatListTest() {
    assets.Write("Resources/UIPrefab/ChatLine.template.json", R"({"name": "Line", "layer": 5,
      "components": [{"type": "SizedChatCell"}],
      "children": [{"name": "Box", "layer": 5, "components": [
        {"type": "Widget", "fields": {"width": 100, "height": 30}},
        {"type": "BoxCollider", "fields": {"size": [100, 30, 1]}},
        {"type": "UIDragChatScrollView"}]}]})");
    view = MakeView(UIChatScrollView::Movement::Vertical);
  }

  UIChatScrollView* MakeView(UIChatScrollView::Movement movement) {
    panel = world.Panel("Chat", 1, world.rootGo->transform());
    panel->gameObject()->SetLayer(ListWorld::kLayer);
    panel->SetClipping(engine::PanelClipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 200});
    panel->SetClipSoftness({0, 0});
    auto* v = panel->gameObject()->AddComponent<UIChatScrollView>();
    v->movement = movement;
    v->toEndNotif = [this](bool end) { toEnd.push_back(end); };
    v->createScrollobj = [this](ChatScrollObj*) { ++created; };
    return v;
  }

  // Items that stay put while the list holds them.
  const void* Item(int h, int w = 100) {
    lines.push_back(std::make_unique<Line>(Line{w, h}));
    return lines.back().get();
  }
  static std::string Path(const void*) { return kLine; }
  void Add(std::initializer_list<int> heights) {
    for (int h : heights) view->AddObj(Item(h), &Path);
  }
  // Entry edges as the viewport shows them: from its centre, which does not move with the
  // content (the view's own space does).
  engine::Vector3 OnScreen(const engine::Vector3& local) const {
    engine::Vector3 min, max;
    view->GetViewport(min, max);
    return local - (min + max) * 0.5f;
  }
  float Top(int i) const {
    return OnScreen(view->entries()[static_cast<std::size_t>(i)].getBounds().max()).y;
  }
  float Bottom(int i) const {
    return OnScreen(view->entries()[static_cast<std::size_t>(i)].getBounds().min()).y;
  }
  std::vector<float> Tops() const {
    std::vector<float> out;
    for (int i = view->curIndex(); i < view->curIndex() + view->showCount(); ++i)
      out.push_back(std::round(Top(i)));
    return out;
  }
  // Cells with an entry, in entry order.
  int Composed() const {
    int n = 0;
    for (const ChatObjData& e : view->entries()) n += e.go ? 1 : 0;
    return n;
  }

  engine::testing::TempAssets assets;
  ListWorld world;
  engine::WidgetPanel* panel = nullptr;
  UIChatScrollView* view = nullptr;
  std::vector<std::unique_ptr<Line>> lines;
  std::vector<bool> toEnd;
  int created = 0;
};

TEST_F(ChatListTest, EntriesStackFromTheLeadingEdgeWithTheirGaps) {
  view->space = 10;
  Add({30, 50, 20});
  // The third starts at exactly 0: a real position, not the leading edge.
  EXPECT_EQ(Tops(), (std::vector<float>{100, 60, 0}));
  EXPECT_EQ(view->entries()[0].getBounds().min().x, -100);  // on the left pivot
  EXPECT_EQ(created, 3);
  EXPECT_FALSE(view->canMove());
  view->ToTop();
  EXPECT_EQ(Tops(), (std::vector<float>{100, 60, 0}));
  EXPECT_EQ(created, 3);

  // Right pivot and bottom-up in a horizontal list: edges on their sides.
  view->Clear();
  view->horizontalPivot = UIChatScrollView::HorizontalPivot::Right;
  Add({30});
  EXPECT_EQ(view->entries()[0].getBounds().max().x, 100);
  EXPECT_EQ(view->entries()[0].getBounds().max().y, 100);
}

TEST_F(ChatListTest, AppendingBeyondTheViewOnlyAddsTheEntry) {
  Add({90, 90, 90});
  EXPECT_EQ(view->showCount(), 3);  // the third starts at -80, inside
  EXPECT_TRUE(view->canMove());
  Add({90});
  EXPECT_EQ(view->showCount(), 3);
  EXPECT_EQ(view->entries().size(), 4u);
  EXPECT_FALSE(view->entries()[3].go);
  EXPECT_FALSE(view->isToEnd());
  Add({10});  // the last is not composed: no cell at all
  EXPECT_EQ(created, 3);
  EXPECT_EQ(toEnd, std::vector<bool>{false});
}

TEST_F(ChatListTest, AddToEndShowsTheNewEntryAndAddToEndsFillsThenJumps) {
  Add({60, 60});
  view->AddToEnd(Item(60), &Path);
  EXPECT_EQ(Tops(), (std::vector<float>{100, 40, -20}));
  // The fourth sticks out past the bottom: the content moves up to show it whole.
  view->AddToEnd(Item(60), &Path);
  EXPECT_NEAR(Bottom(3), -100, 1e-3);
  EXPECT_NEAR(Top(0), 140, 1e-3);
  EXPECT_TRUE(view->isToEnd());

  view->Clear();
  std::vector<const void*> items{Item(60), Item(60), Item(60), Item(60), Item(60)};
  view->AddToEnds(items, &Path);
  EXPECT_EQ(view->entries().size(), 5u);
  EXPECT_TRUE(view->isToEnd());
  EXPECT_NEAR(Bottom(4), -100, 1e-3);
  EXPECT_NE(view->curIndex(), 0);
  // With the start scrolled away all items are appended and the end composed again.
  view->AddToEnds({Item(60), Item(60)}, &Path);
  EXPECT_EQ(view->entries().size(), 7u);
  EXPECT_EQ(view->curIndex() + view->showCount(), 7);
  EXPECT_NEAR(Bottom(6), -100, 1e-3);
}

TEST_F(ChatListTest, JumpsAndMovesRespectTheViewport) {
  Add({50});
  view->ToLow();  // fits: nothing moves
  EXPECT_EQ(Tops(), std::vector<float>{100});
  EXPECT_TRUE(view->isToEnd());

  view->Clear();
  for (int i = 0; i < 10; ++i) Add({50});
  EXPECT_EQ(view->showCount(), 4);
  // A move of a whole viewport or more is refused.
  engine::Vector3 before = view->transform()->localPosition();
  view->MoveRelative({0, 200, 0});
  EXPECT_EQ(view->transform()->localPosition(), before);
  view->MoveRelative({0, 199.6f, 0});  // rounds to the viewport's length
  EXPECT_EQ(view->transform()->localPosition(), before);

  // Up by 120: the first two leave at the top, the next come in below.
  view->MoveRelative({0, 120, 0});
  EXPECT_EQ(view->curIndex(), 2);
  EXPECT_EQ(Tops(), (std::vector<float>{120, 70, 20, -30, -80}));
  EXPECT_EQ(Composed(), view->showCount());
  // Back down: the ones wholly below go, the first come back above. The one whose top is on
  // the bottom edge stays.
  view->MoveRelative({0, -120, 0});
  EXPECT_EQ(view->curIndex(), 0);
  EXPECT_EQ(Tops(), (std::vector<float>{100, 50, 0, -50, -100}));
  EXPECT_EQ(Composed(), 5);

  view->ToLow();
  EXPECT_EQ(view->curIndex() + view->showCount(), 10);
  EXPECT_NEAR(Bottom(9), -100, 1e-3);
  EXPECT_TRUE(view->isToEnd());
  view->ToTop();
  EXPECT_EQ(view->curIndex(), 0);
  EXPECT_EQ(Tops().front(), 100);
}

TEST_F(ChatListTest, CellsArePooledPerTemplateAndReusedInOrder) {
  Add({30, 30});
  ASSERT_TRUE(view->entries()[0].go);
  ChatScrollObj* first = view->entries()[0].go.get();
  view->Clear();
  EXPECT_EQ(view->pooledCount(kLine), 2u);
  EXPECT_EQ(first->scrollIndex(), -1);
  EXPECT_EQ(static_cast<SizedChatCell*>(first)->resets, 1);
  EXPECT_EQ(first->transform()->localPosition().x, UIChatScrollView::kParked);
  Add({30});
  EXPECT_EQ(view->entries()[0].go.get(), first);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(first->scrollIndex(), 0);
}

TEST_F(ChatListTest, TheEndFlagChangesOnlyWithTwoEntriesOrMore) {
  EXPECT_TRUE(view->isToEnd());
  Add({150});
  Add({150});  // composed: its top is at -60
  EXPECT_TRUE(toEnd.empty());
  Add({10});  // past the bottom, not composed
  EXPECT_EQ(toEnd, std::vector<bool>{false});
  view->ToLow();
  EXPECT_EQ(toEnd, (std::vector<bool>{false, true}));
  view->ToLow();
  EXPECT_EQ(toEnd.size(), 2u);
}

TEST_F(ChatListTest, AWiderViewRealignsTheEntriesAfterTheFirstOnTheRightPivot) {
  view->horizontalPivot = UIChatScrollView::HorizontalPivot::Right;
  Add({40, 40});
  view->SetViewWidth(300);
  EXPECT_EQ(view->entries()[0].getBounds().max().x, 100);
  EXPECT_EQ(view->entries()[1].getBounds().max().x, 150);
  // A taller view composes what comes into it.
  view->Clear();
  for (int i = 0; i < 6; ++i) Add({50});
  EXPECT_EQ(view->showCount(), 4);
  view->SetViewHeight(300);
  EXPECT_EQ(view->showCount(), 6);
  EXPECT_EQ(Tops().front(), 150);
}

TEST_F(ChatListTest, AHorizontalListComposesRightwardsAndIgnoresVerticalMoves) {
  engine::Object::DestroyImmediate(panel->gameObject());
  view = MakeView(UIChatScrollView::Movement::Horizontal);
  for (int i = 0; i < 5; ++i) view->AddObj(Item(40, 80), &Path);
  EXPECT_EQ(view->showCount(), 3);
  EXPECT_EQ(view->entries()[0].getBounds().min().x, -100);
  EXPECT_EQ(view->entries()[0].getBounds().max().y, 100);  // top pivot
  float x = view->transform()->localPosition().x;
  view->MoveRelative({0, 50, 0});
  EXPECT_EQ(view->transform()->localPosition().x, x);
  EXPECT_EQ(view->showCount(), 3);
  // Left by 100: the first leaves, the fourth comes in.
  view->MoveRelative({-100, 0, 0});
  EXPECT_EQ(view->curIndex(), 1);
  EXPECT_EQ(view->curIndex() + view->showCount(), 4);
}

// Input: presses and drags through the cells' forwarders, under the injected pointer.
class ChatDragTest : public ChatListTest {
 protected:
  void Step(int n = 1) { world.Steps(n); }
  engine::Vector2 Over(int index) {
    return world.ScreenOf(view->entries()[static_cast<std::size_t>(index)].go->transform());
  }
};

TEST_F(ChatDragTest, ContentThatFitsCannotBeGrabbed) {
  Add({50, 50});
  Step();
  engine::Vector2 at = Over(0);
  world.DragOverFrames(at, at + engine::Vector2(0, 60));
  EXPECT_FALSE(view->isShouldMove());
  EXPECT_EQ(Tops(), (std::vector<float>{100, 50}));
}

TEST_F(ChatDragTest, ADragMovesWithTheFingerPastTheEndsAtHalfSpeedAndSpringsBack) {
  for (int i = 0; i < 10; ++i) Add({50});
  Step();
  engine::Vector2 at = Over(1);
  engine::PointerInput::Press(0, at);
  Step();
  // The movement before the drag was recognised is left out.
  engine::PointerInput::Move(0, at + engine::Vector2(0, 20));
  Step();
  EXPECT_EQ(Tops().front(), 100);
  engine::PointerInput::Move(0, at + engine::Vector2(0, 60));
  Step();
  float dragged = Top(0);
  EXPECT_NEAR(dragged, 140, 1e-3);
  // Down past the first entry in steps of 40: full speed until a gap opens above it, then half.
  for (float y = 20; y >= -100; y -= 40) {
    engine::PointerInput::Move(0, at + engine::Vector2(0, y));
    Step();
  }
  EXPECT_NEAR(100 - Top(0), 80, 0.5f);
  engine::PointerInput::Release(0, at + engine::Vector2(0, -100));
  Step();
  EXPECT_TRUE(view->isSpringing());
  Step(120);
  EXPECT_FALSE(view->isSpringing());
  EXPECT_NEAR(Top(0), 100, 0.2f);
  EXPECT_FALSE(view->isShouldMove());
}

TEST_F(ChatDragTest, AFlingCoastsAndAPressKeepsTheMomentum) {
  for (int i = 0; i < 30; ++i) Add({50});
  Step();
  engine::Vector2 at = Over(1);
  world.DragOverFrames(at, at + engine::Vector2(0, 150), 3);
  Step();
  EXPECT_GT(view->momentum().magnitude(), 0);
  int index = view->curIndex();
  Step(10);
  EXPECT_GT(view->curIndex(), index);  // still coasting
  engine::PointerInput::Press(0, Over(view->curIndex() + 1));
  Step();
  float held = view->momentum().magnitude();
  EXPECT_GT(held, 0);
  Step(5);
  EXPECT_LT(view->momentum().magnitude(), held);  // decays while held
  engine::PointerInput::Release(0, Over(view->curIndex() + 1));
  Step(600);
  EXPECT_FALSE(view->isShouldMove());
  EXPECT_EQ(view->momentum().magnitude(), 0);
}

TEST_F(ChatDragTest, AForwarderFindsItsListAndPassesNoWheel) {
  for (int i = 0; i < 10; ++i) Add({50});
  Step();
  auto* forwarder = view->entries()[0]
                        .go->transform()
                        ->children()
                        .front()
                        ->gameObject()
                        ->GetComponent<UIDragChatScrollView>();
  ASSERT_NE(forwarder, nullptr);
  EXPECT_EQ(forwarder->scrollView.get(), view);
  EXPECT_TRUE(forwarder->autoFound());
  float y = view->transform()->localPosition().y;
  forwarder->OnScroll(5);
  Step(10);
  EXPECT_EQ(view->transform()->localPosition().y, y);
  EXPECT_EQ(view->scrollAmount(), 0);
}

}  // namespace
}  // namespace varnos::testing
