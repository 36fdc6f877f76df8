#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/objects/AssetRef.h"
#include "platform/objects/Component.h"
#include "platform/ui/FreeTypeFont.h"
#include "platform/ui/WidgetAtlas.h"

namespace engine {
class AnchoredRect;
class Font;
class Widget;
class WidgetRoot;
}  // namespace engine

namespace varnos {

class LabelElement;
class LabelWidget;
class RowLine;
class SpriteWidget;
class UIDragBetterScrollView;
class UIDragChatScrollView;
class UIGif;
class WidgetElement;

// A rich layout: texts, atlas sprites and sprite-sheet animations flowing left to right in rows
// of mRegionWidth, each text continuing right after what precedes it on its row and wrapping
// onto further rows, each row as tall as its tallest widget, the rows stacked downwards from the
// group's origin. Clickable elements call back with their parameter; presses and drags on them
// still reach the list the group sits in. The widgets are reused: released ones first go to the
// group's own spare lists, and spares left over after a layout go to the scene's GroupContainer.
class UIGroup : public engine::Component {
  ENGINE_COMPONENT(UIGroup, engine::Component)

 public:
  using ElementPtr = std::shared_ptr<WidgetElement>;

  std::int32_t mFontDefaultSize = 16;
  std::int32_t mSpacingX = 0;
  std::int32_t mSpacingY = 0;
  std::int32_t mMaxRow = 0;
  engine::Ref<UIDragChatScrollView> dragChatScrollView;

  void SetText(const std::vector<ElementPtr>& elements);
  void InsertEnd(ElementPtr element);
  void InsertFirst(ElementPtr element);
  const std::vector<ElementPtr>& elements() const { return widgetElement; }

  int RegionWidth() const { return mRegionWidth; }
  // Applies at the next layout.
  void SetRegionWidth(int width) { mRegionWidth = width; }
  const std::shared_ptr<const engine::Font>& trueTypeFont() const { return mTrueTypeFont; }
  void SetTrueTypeFont(std::shared_ptr<const engine::Font> font);
  const std::shared_ptr<const engine::WidgetAtlas>& atlas() const { return mAtlas; }
  void SetAtlas(std::shared_ptr<const engine::WidgetAtlas> atlas);
  int depth() const { return mDepth; }
  void SetDepth(int depth);
  int height() const { return mHeight; }
  int width() const { return mWidth; }

  engine::Transform* cachedTransform();
  engine::AnchoredRect* parent();
  engine::WidgetRoot* root();
  static engine::Vector2 pivotOffset() { return {0, 1}; }

  // The widgets showing the current content.
  const std::vector<engine::Ref<LabelWidget>>& labels() const { return curUserLabel; }
  const std::vector<engine::Ref<SpriteWidget>>& sprites() const { return curUserSprite; }
  const std::vector<engine::Ref<UIGif>>& gifs() const { return curUserGif; }
  std::size_t spareCount() const {
    return labelPools.size() + spritePools.size() + gifpools.size();
  }

  // Hands the spare widgets to the shared pool (the container does it each frame).
  void ReplacePools();

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Layout();
  void Release();
  void BuildRows(std::vector<std::unique_ptr<RowLine>>& rows);
  // False when the row limit stopped the text.
  bool PlaceText(const LabelElement& element, RowLine*& current,
                 std::vector<std::unique_ptr<RowLine>>& rows);
  // False when the widget could not be placed for the row limit.
  template <class W>
  bool PlaceWidget(W* widget, std::vector<engine::Ref<W>>& inUse,
                   std::vector<engine::Ref<W>>& spare, RowLine*& current,
                   std::vector<std::unique_ptr<RowLine>>& rows);
  RowLine* NewRow(RowLine*& current, std::vector<std::unique_ptr<RowLine>>& rows);
  LabelWidget* TakeLabel();
  SpriteWidget* TakeSprite();
  UIGif* TakeGif();
  void Adopt(engine::Component* widget, int depth);
  void SetUpLabel(LabelWidget* label, const LabelElement& element);
  void WireClick(const ElementPtr& element, engine::Widget* widget);
  void OnClickElement(engine::GameObject* go);
  void OnDragElement(const engine::Vector2& delta);
  void OnPressElement(bool pressed);

  engine::AssetRef<engine::WidgetAtlas> atlasRef_;
  engine::AssetRef<engine::FreeTypeFont> fontRef_;
  std::shared_ptr<const engine::WidgetAtlas> mAtlas;
  std::shared_ptr<const engine::Font> mTrueTypeFont;
  std::int32_t mRegionWidth = 200;
  std::int32_t mDepth = 0;

  std::int32_t mHeight = 1;
  std::int32_t mWidth = 0;
  std::vector<ElementPtr> widgetElement;
  std::vector<engine::Ref<LabelWidget>> curUserLabel;
  std::vector<engine::Ref<SpriteWidget>> curUserSprite;
  std::vector<engine::Ref<UIGif>> curUserGif;
  std::vector<engine::Ref<LabelWidget>> labelPools;
  std::vector<engine::Ref<SpriteWidget>> spritePools;
  std::vector<engine::Ref<UIGif>> gifpools;
  engine::Ref<UIDragBetterScrollView> dragScrollView;
  engine::Ref<engine::Widget> widget;
  engine::Transform* mTrans = nullptr;
  engine::AnchoredRect* mParent = nullptr;
  bool mParentFound = false;
  engine::WidgetRoot* mRoot = nullptr;
  bool mRootSet = false;
  // The element whose widget is being placed (for the click wiring).
  const ElementPtr* placing_ = nullptr;
};

}  // namespace varnos
