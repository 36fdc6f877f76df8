#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/ui/PointerListener.h"
#include "tests/ui/widgets/WidgetTestSupport.h"
#include "ui/widgets/GifElement.h"
#include "ui/widgets/GroupContainer.h"
#include "ui/widgets/LabelElement.h"
#include "ui/widgets/SpriteElement.h"
#include "ui/widgets/UIGif.h"
#include "ui/widgets/UIGroup.h"

namespace varnos::testing {
namespace {

using Elements = std::vector<UIGroup::ElementPtr>;

TEST(RowTextTest, TextsSplitIntoTheRestOfARowWholeRowsAndTheLastRow) {
  engine::testing::World world;
  auto font = std::make_shared<engine::testing::FixedFont>();
  auto* label = engine::GameObject::Create("Label")->AddComponent<LabelWidget>();
  label->SetFont(font);
  label->SetFontSize(10);  // 5 pixels a Latin character, 10 an East Asian one
  struct Case {
    const char* text;
    int first, region;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"hello world", 30, 100, {"hello", "world"}},
      // The first word on its first line is cut where it overflows.
      {"abcdefgh", 20, 100, {"abcd", "efgh"}},
      // A full row takes nothing.
      {"abc", 0, 100, {"", "abc"}},
      {"aaaa bbbb cccc dddd", 20, 20, {"aaaa", "bbbb\ncccc", "dddd"}},
      {"abc\n", 100, 100, {"abc", ""}},
      {"ab\n\ncd", 100, 100, {"ab", "cd"}},
      {"\u4f60\u597d\u4e16\u754c", 25, 20, {"\u4f60\u597d", "\u4e16\u754c"}},
      {"", 100, 100, {}},
      {"abc", 100, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(label->CalcurlateRowText(c.text, c.first, c.region), c.pieces);
  }
}

// A group under the test panel, with an atlas of plain sprites named by their sizes.
class RichLayoutTest : public WidgetTest {
 protected:
  RichLayoutTest() {
    engine::AtlasRecord r;
    r.textureWidth = r.textureHeight = 512;
    int y = 0;
    for (auto [w, h] :
         {std::pair{80, 30}, {50, 20}, {100, 20}, {150, 20}, {200, 20}, {250, 10}, {64, 32}}) {
      engine::AtlasSpriteData s;
      s.name = "w" + std::to_string(w);
      s.y = y;
      s.width = w;
      s.height = h;
      y += h;
      r.sprites.push_back(s);
    }
    sprites = engine::WidgetAtlas::FromRecord(r, "sizes");
    engine::GameObject* go = engine::GameObject::Create("Group", Root());
    go->SetActive(false);
    group = go->AddComponent<UIGroup>();
    group->SetAtlas(sprites);
    group->SetTrueTypeFont(font);
    group->mFontDefaultSize = 10;
    go->SetActive(true);
  }
  static UIGroup::ElementPtr Sprite(int w) {
    return std::make_shared<SpriteElement>("w" + std::to_string(w));
  }
  static UIGroup::ElementPtr Text(const std::string& text) {
    return std::make_shared<LabelElement>(text);
  }
  static engine::Vector3 At(const engine::Ref<SpriteWidget>& w) {
    return w->transform()->localPosition();
  }
  static engine::Vector3 At(const engine::Ref<LabelWidget>& w) {
    return w->transform()->localPosition();
  }
  // Words of four letters, each with its space: 25 pixels at size 10.
  static std::string Words(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += std::string(4, static_cast<char>('a' + i % 26)) + " ";
    out.pop_back();
    return out;
  }

  std::shared_ptr<engine::WidgetAtlas> sprites;
  UIGroup* group = nullptr;
};

TEST_F(RichLayoutTest, WidgetsFlowInRowsOfTheRegionWidth) {
  group->SetText({Sprite(80), Sprite(80), Sprite(50)});
  ASSERT_EQ(group->sprites().size(), 3u);
  EXPECT_EQ(At(group->sprites()[0]).x, 0);
  EXPECT_EQ(At(group->sprites()[1]).x, 80);
  EXPECT_EQ(At(group->sprites()[2]).x, 0);
  EXPECT_EQ(At(group->sprites()[2]).y, -30 - 0 + 20 - 20);
  EXPECT_EQ(group->width(), 160);
  EXPECT_EQ(group->height(), 50);

  // The gap follows every widget, the row's last one included.
  group->mSpacingX = 10;
  group->SetText({Sprite(100)});
  EXPECT_EQ(group->width(), 110);

  // Rows stand their widgets on a common lower edge and stack mSpacingY apart.
  group->mSpacingX = 0;
  group->mSpacingY = 5;
  group->SetText({Sprite(80), Sprite(50), Sprite(150)});
  EXPECT_EQ(At(group->sprites()[0]).y, 0);
  EXPECT_EQ(At(group->sprites()[1]).y, -10);
  EXPECT_EQ(At(group->sprites()[2]).y, -35);
  EXPECT_EQ(group->height(), 55);

  // Wider than the region: a row of its own.
  group->mSpacingY = 0;
  group->SetText({Sprite(50), Sprite(250), Sprite(50)});
  EXPECT_EQ(At(group->sprites()[1]).x, 0);
  EXPECT_EQ(At(group->sprites()[1]).y, -20);
  EXPECT_EQ(At(group->sprites()[2]).y, -30);
  // A sized element keeps its size.
  group->SetText({std::make_shared<SpriteElement>("w80", 40, 0)});
  EXPECT_EQ(group->sprites()[0]->width(), 40);
  EXPECT_EQ(group->sprites()[0]->height(), 30);
}

TEST_F(RichLayoutTest, ATextContinuesItsRowWrapsAndTheNextElementFollowsItsLastRow) {
  // 150 + the first two words, eight words a row twice, then three words and a sprite.
  group->SetText({Sprite(150), Text(Words(21)), Sprite(50)});
  ASSERT_EQ(group->labels().size(), 3u);
  EXPECT_EQ(group->labels()[0]->text(), Words(2));
  EXPECT_EQ(At(group->labels()[0]).x, 150);
  EXPECT_EQ(group->labels()[1]->text().find('\n'), 39u);
  EXPECT_EQ(group->labels()[1]->height(), 20);
  EXPECT_EQ(At(group->labels()[1]).y, -20);
  EXPECT_EQ(At(group->labels()[2]).x, 0);
  EXPECT_EQ(group->labels()[2]->width(), 70);
  ASSERT_EQ(group->sprites().size(), 2u);
  EXPECT_EQ(At(group->sprites()[1]).x, 70);
  EXPECT_EQ(At(group->sprites()[1]).y, -40);
  EXPECT_EQ(group->height(), 60);

  // Two rows at most: the second shows only its first line and nothing comes after.
  group->mMaxRow = 2;
  group->SetText({Sprite(150), Text(Words(21)), Sprite(50)});
  ASSERT_EQ(group->labels().size(), 2u);
  EXPECT_EQ(group->labels()[1]->text().find('\n'), std::string::npos);
  EXPECT_EQ(group->labels()[1]->height(), 10);
  EXPECT_EQ(group->sprites().size(), 1u);
  EXPECT_EQ(group->height(), 30);

  // A full row: the text begins on the next one; a trailing break keeps the next element on
  // the text's row.
  group->mMaxRow = 0;
  group->SetText({Sprite(200), Text("ab\n"), Sprite(50)});
  ASSERT_EQ(group->labels().size(), 1u);
  EXPECT_EQ(At(group->labels()[0]).x, 0);
  EXPECT_EQ(At(group->labels()[0]).y, -20 - 20 + 10);
  EXPECT_EQ(At(group->sprites()[1]).x, 10);
  EXPECT_EQ(group->height(), 40);
}

TEST_F(RichLayoutTest, WidgetsAreReusedAndLeftoversGoToTheSharedPool) {
  EXPECT_EQ(group->height(), 1);
  group->SetText({});
  EXPECT_EQ(group->height(), 1);
  EXPECT_EQ(group->width(), 0);

  Elements content{Sprite(80), Text("hi"), Sprite(50)};
  group->SetText(content);
  std::vector<SpriteWidget*> first;
  for (const auto& s : group->sprites()) first.push_back(s.get());
  LabelWidget* label = group->labels()[0].get();
  group->SetText(content);
  EXPECT_EQ(group->sprites()[0].get(), first[0]);
  EXPECT_EQ(group->sprites()[1].get(), first[1]);
  EXPECT_EQ(group->labels()[0].get(), label);

  group->SetText({Sprite(50)});
  EXPECT_EQ(group->spareCount(), 0u);
  ASSERT_NE(GroupContainer::instance(), nullptr);
  EXPECT_EQ(GroupContainer::pooledSprites(), 1u);
  EXPECT_EQ(GroupContainer::pooledLabels(), 1u);
  EXPECT_EQ(first[1]->transform()->parent(), GroupContainer::instance()->transform());
  EXPECT_FALSE(first[1]->gameObject()->activeSelf());
  // Another group takes the pooled widgets before making any.
  engine::GameObject* other = engine::GameObject::Create("Other", Root());
  other->SetActive(false);
  auto* second = other->AddComponent<UIGroup>();
  second->SetTrueTypeFont(font);
  other->SetActive(true);
  second->SetText({Text("again")});
  EXPECT_EQ(second->labels()[0].get(), label);
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());

  // Disabled: its widgets go to the pool at the container's next frame.
  group->gameObject()->SetActive(false);
  world.Step();
  EXPECT_EQ(GroupContainer::pooledSprites(), 2u);
  group->gameObject()->SetActive(true);
  EXPECT_EQ(group->sprites().size(), 1u);
}

TEST_F(RichLayoutTest, ClickableElementsCallBackWithTheirParameter) {
  std::vector<int> clicked;
  auto text = std::make_shared<LabelElement>(
      "link", 0, engine::Color::white(), 7,
      [&](const std::any& p) { clicked.push_back(std::any_cast<int>(p)); });
  group->SetText({text});
  LabelWidget* label = group->labels()[0].get();
  auto* listener = label->gameObject()->GetComponent<engine::PointerListener>();
  ASSERT_NE(listener, nullptr);
  ASSERT_NE(label->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
  listener->OnClick();
  EXPECT_EQ(clicked, std::vector<int>{7});

  // The same label shows a plain text next: it no longer reacts.
  group->SetText({Text("plain")});
  ASSERT_EQ(group->labels()[0].get(), label);
  EXPECT_FALSE(listener->enabled());
  EXPECT_FALSE(label->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
  listener->OnClick();
  EXPECT_EQ(clicked, std::vector<int>{7});
}

TEST_F(RichLayoutTest, AnimationsKeepTheirStateWhenReused) {
  auto gif = std::make_shared<GifElement>("w64", 0, 0, 2, 2, engine::WrapMode::Once, 0.05f);
  group->SetText({gif});
  ASSERT_EQ(group->gifs().size(), 1u);
  UIGif* g = group->gifs()[0].get();
  EXPECT_EQ(g->width(), 32);
  EXPECT_EQ(g->height(), 16);
  world.Steps(20);
  EXPECT_TRUE(g->stop);
  group->SetText({gif});
  EXPECT_EQ(group->gifs()[0].get(), g);
  EXPECT_EQ(g->curFrame(), 3);
  EXPECT_FALSE(g->gameObject()->GetComponent<engine::PointerListener>());
}

}  // namespace
}  // namespace varnos::testing
