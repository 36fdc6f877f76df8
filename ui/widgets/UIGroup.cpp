/*
 * Turns a list of elements into rows of pooled widgets. A change of content, font or atlas runs
 * Layout, which releases the widgets in use to the group's spare lists, lets BuildRows take them
 * back and fill rows, stacks the rows downwards and hands what is left over to GroupContainer. The
 * Take methods look in the group's spares first, then in the container, and create a widget last.
 * Each widget taken is listed in a curUser list, and that list is what Release and SetDepth work
 * on. Clicks find their element through the listener's parameter.
 */
#include "ui/widgets/UIGroup.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/WidgetRoot.h"
#include "platform/ui/WidgetTools.h"
#include "ui/list/UIDragBetterScrollView.h"
#include "ui/list/UIDragChatScrollView.h"
#include "ui/widgets/GifElement.h"
#include "ui/widgets/GroupContainer.h"
#include "ui/widgets/LabelElement.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/RowLine.h"
#include "ui/widgets/SpriteElement.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/widgets/UIGif.h"

namespace varnos {

namespace {
// Drops the spares whose widgets are gone, from the end to the start.
template <class W>
void DropDead(std::vector<engine::Ref<W>>& spare) {
  // Going backwards keeps the indexes still to be visited valid after an erase, and the test
  // before the decrement handles an empty list.
  for (std::size_t i = spare.size(); i-- > 0;)
    if (!spare[i]) spare.erase(spare.begin() + static_cast<std::ptrdiff_t>(i));
}

// Gives back a widget that was taken but found no place. It must leave the in-use list, or the
// next Release would add it to the spares a second time and two elements could get the same
// widget.
template <class W>
void MoveToSpare(W* w, std::vector<engine::Ref<W>>& inUse, std::vector<engine::Ref<W>>& spare) {
  auto it = std::find_if(inUse.begin(), inUse.end(), [w](const auto& r) { return r.get() == w; });
  if (it != inUse.end()) inUse.erase(it);
  spare.emplace_back(w);
}
}  // namespace

void UIGroup::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mAtlas", atlasRef_)("mTrueTypeFont", fontRef_)("mFontDefaultSize", mFontDefaultSize);
  f("mSpacingX", mSpacingX)("mSpacingY", mSpacingY)("mRegionWidth", mRegionWidth);
  f("mMaxRow", mMaxRow)("mDepth", mDepth)("dragChatScrollView", dragChatScrollView);
}

void UIGroup::Awake() {
  // An atlas or font set by code before Awake wins over the serialized reference.
  if (!mAtlas && atlasRef_) mAtlas = atlasRef_.shared();
  if (!mTrueTypeFont && fontRef_) mTrueTypeFont = fontRef_.shared();
  dragScrollView =
      engine::Ref<UIDragBetterScrollView>(gameObject()->GetComponent<UIDragBetterScrollView>());
  widget = engine::Ref<engine::Widget>(gameObject()->GetComponent<engine::Widget>());
  if (engine::Widget* w = widget.get()) {
    w->SetDepth(mDepth);
    w->alwaysVisiable = true;
  }
}

void UIGroup::OnEnable() {
  GroupContainer::AddToContainer(this);
  // OnDisable gave the widgets away but kept the elements, so enabling builds the content again.
  // The copy keeps the argument apart from the member that SetText assigns.
  SetText(std::vector<ElementPtr>(widgetElement));
}

void UIGroup::OnDisable() { Release(); }

engine::Transform* UIGroup::cachedTransform() {
  if (!mTrans) mTrans = transform();
  return mTrans;
}

// The search starts above the group's own object and takes the nearest match. mParentFound caches
// a failed search too, so null is not looked for again.
engine::AnchoredRect* UIGroup::parent() {
  if (!mParentFound) {
    mParentFound = true;
    for (engine::Transform* t = transform()->parent(); t && !mParent; t = t->parent())
      mParent = t->gameObject()->GetComponent<engine::AnchoredRect>();
  }
  return mParent;
}

engine::WidgetRoot* UIGroup::root() {
  if (!mRootSet) {
    mRootSet = true;
    engine::AnchoredRect* p = parent();
    mRoot = engine::WidgetRoot::FindRoot(p ? p->transform() : transform());
  }
  return mRoot;
}

// The element pointers are shared, not cloned, so a later edit to an element shows at the next
// layout.
void UIGroup::SetText(const std::vector<ElementPtr>& elements) {
  widgetElement = elements;
  Layout();
}

// Every insertion lays out the whole content again; to add many elements, one SetText call costs a
// single layout.
void UIGroup::InsertEnd(ElementPtr element) {
  widgetElement.push_back(std::move(element));
  Layout();
}

void UIGroup::InsertFirst(ElementPtr element) {
  widgetElement.insert(widgetElement.begin(), std::move(element));
  Layout();
}

void UIGroup::SetTrueTypeFont(std::shared_ptr<const engine::Font> font) {
  mTrueTypeFont = std::move(font);
  Layout();
}

void UIGroup::SetAtlas(std::shared_ptr<const engine::WidgetAtlas> atlas) {
  mAtlas = std::move(atlas);
  Layout();
}

// Restacks the widgets in use without a new layout, labels above sprites and gifs. Widgets
// destroyed meanwhile are skipped.
void UIGroup::SetDepth(int depth) {
  if (depth == mDepth) return;
  mDepth = depth;
  for (const auto& s : curUserSprite)
    if (s) s->SetDepth(mDepth + 1);
  for (const auto& l : curUserLabel)
    if (l) l->SetDepth(mDepth + 2);
  for (const auto& g : curUserGif)
    if (g) g->SetDepth(mDepth + 1);
}

// Only moves references: the widgets stay active and parented here, ready for the next layout to
// take back. Destroyed ones are dropped on the way.
void UIGroup::Release() {
  for (const auto& l : curUserLabel)
    if (l) labelPools.push_back(l);
  for (const auto& s : curUserSprite)
    if (s) spritePools.push_back(s);
  for (const auto& g : curUserGif)
    if (g) gifpools.push_back(g);
  curUserLabel.clear();
  curUserSprite.clear();
  curUserGif.clear();
}

void UIGroup::ReplacePools() {
  if (!labelPools.empty()) {
    // Clearing right after the hand-over matters: a widget left in this list could be taken here
    // while another group gets it from the container.
    GroupContainer::ReplacePoolLabel(labelPools);
    labelPools.clear();
  }
  if (!spritePools.empty()) {
    GroupContainer::ReplacePoolSpreite(spritePools);
    spritePools.clear();
  }
  if (!gifpools.empty()) {
    GroupContainer::ReplacePoolGif(gifpools);
    gifpools.clear();
  }
}

void UIGroup::Layout() {
  Release();
  std::vector<std::unique_ptr<RowLine>> rows;
  BuildRows(rows);
  if (rows.empty()) return;
  mHeight = 0;
  mWidth = 0;
  int y = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RowLine& row = *rows[i];
    // y runs downwards from 0, and spacing counts between rows but not after the last. Rows 20 and
    // 30 high with mSpacingY 4 start at 0 and -24 and give mHeight 54.
    row.ResetHeight(y);
    mHeight += row.lineHeight();
    if (i + 1 < rows.size()) mHeight += mSpacingY;
    mWidth = std::max(mWidth, row.lineWidth());
    y -= row.lineHeight() + mSpacingY;
  }
  // Comes after BuildRows so that the group reuses its own widgets before the rest goes to the
  // shared pool.
  ReplacePools();
}

// rows owns the row and current only borrows it. The pointer survives growth of the vector, since
// that moves the unique_ptrs and not the rows.
RowLine* UIGroup::NewRow(RowLine*& current, std::vector<std::unique_ptr<RowLine>>& rows) {
  rows.push_back(std::make_unique<RowLine>(mRegionWidth, mSpacingX));
  current = rows.back().get();
  return current;
}

// Null elements and those whose widgetType does not match their class are skipped. A false result
// from a Place method means the row limit is reached, so all remaining elements are left out.
void UIGroup::BuildRows(std::vector<std::unique_ptr<RowLine>>& rows) {
  RowLine* current = nullptr;
  for (const ElementPtr& element : widgetElement) {
    if (!element) continue;
    // PlaceText receives a plain LabelElement, but WireClick has to store the shared pointer; this
    // carries it there.
    placing_ = &element;
    switch (element->widgetType) {
      case WidgetElement::labelElement: {
        auto* text = dynamic_cast<const LabelElement*>(element.get());
        if (!text || !mTrueTypeFont) break;
        if (!current) NewRow(current, rows);
        if (!PlaceText(*text, current, rows)) return;
        break;
      }
      case WidgetElement::spriteElement: {
        auto* e = dynamic_cast<const SpriteElement*>(element.get());
        if (!e) break;
        SpriteWidget* s = TakeSprite();
        s->SetAtlas(mAtlas);
        // The toolkit's own setter: a name the atlas lacks shows nothing.
        s->engine::AtlasSprite::SetSpriteName(e->spriteName);
        WireClick(element, s);
        // The natural size is the default, and a positive width or height of the element then
        // replaces that side.
        s->MakePixelPerfect();
        if (e->width > 0) s->SetWidth(e->width);
        if (e->height > 0) s->SetHeight(e->height);
        if (!PlaceWidget(s, curUserSprite, spritePools, current, rows)) return;
        break;
      }
      case WidgetElement::gifElement: {
        auto* e = dynamic_cast<const GifElement*>(element.get());
        if (!e) break;
        UIGif* g = TakeGif();
        g->SetAtlas(mAtlas);
        g->engine::AtlasSprite::SetSpriteName(e->spriteName);
        // The counts must be set before MakePixelPerfect, which divides by them: a 128 by 64 sheet
        // of 4 by 2 frames comes out 32 by 32.
        g->SetHorizontalCount(e->horCount);
        g->SetVerticalCount(e->verCount);
        g->SetFrameTime(e->time);
        g->SetWrapMode(e->wrapMode);
        WireClick(element, g);
        g->MakePixelPerfect();
        if (e->width > 0) g->SetWidth(e->width);
        if (e->height > 0) g->SetHeight(e->height);
        if (!PlaceWidget(g, curUserGif, gifpools, current, rows)) return;
        break;
      }
      default:
        break;
    }
  }
  placing_ = nullptr;
}

template <class W>
bool UIGroup::PlaceWidget(W* w, std::vector<engine::Ref<W>>& inUse,
                          std::vector<engine::Ref<W>>& spare, RowLine*& current,
                          std::vector<std::unique_ptr<RowLine>>& rows) {
  // With 40 left on the row a widget 50 wide starts a new one. The new row is not checked for
  // width, so a widget wider than the region still gets placed.
  if (current && current->lineSurplus() >= w->width()) {
    current->AddWidget(w);
    return true;
  }
  // A mMaxRow of 0 or less means no limit.
  if (mMaxRow > 0 && static_cast<int>(rows.size()) >= mMaxRow) {
    MoveToSpare(w, inUse, spare);
    return false;
  }
  NewRow(current, rows)->AddWidget(w);
  return true;
}

// Size and font have to be set before CalcurlateRowText is asked where the text breaks.
void UIGroup::SetUpLabel(LabelWidget* label, const LabelElement& element) {
  label->SetFontSize(element.fontSize != 0 ? element.fontSize : mFontDefaultSize);
  label->SetOverflowMethod(engine::LabelOverflow::ResizeFreely);
  // A label reused from the pool takes the group's font as it is now.
  label->SetFont(mTrueTypeFont);
}

bool UIGroup::PlaceText(const LabelElement& element, RowLine*& current,
                        std::vector<std::unique_ptr<RowLine>>& rows) {
  LabelWidget* label = TakeLabel();
  SetUpLabel(label, element);
  // The first piece belongs on the rest of the current row and each later one on a row of its own.
  // An empty first piece means nothing goes on the current row, so the label taken for it is
  // returned.
  std::vector<std::string> pieces =
      label->CalcurlateRowText(element.text, current->lineSurplus(), mRegionWidth);
  auto show = [&](LabelWidget* l, const std::string& text) {
    l->SetText(text);
    l->SetWidth(0);
    l->SetColor(element.color);
    l->ProcessText();
  };
  if (pieces.empty() || pieces.front().empty()) {
    MoveToSpare(label, curUserLabel, labelPools);
  } else {
    show(label, pieces.front());
    current->AddWidget(label);
    WireClick(*placing_, label);
  }
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    const std::string& piece = pieces[k];
    if (piece.empty()) continue;
    // Checked before a label is taken, so stopping here leaves no unplaced widget in the in-use
    // list.
    if (mMaxRow > 0 && static_cast<int>(rows.size()) >= mMaxRow) return false;
    LabelWidget* more = TakeLabel();
    SetUpLabel(more, element);
    NewRow(current, rows);
    // With mMaxRow 2 and one row filled, the row just added makes the sizes equal, so this piece
    // is the last one shown.
    if (mMaxRow > 0 && static_cast<int>(rows.size()) == mMaxRow) {
      // The last row allowed shows the piece up to its first line break.
      show(more, piece.substr(0, piece.find('\n')));
      WireClick(*placing_, more);
      current->AddWidget(more);
      return false;
    }
    show(more, piece);
    WireClick(*placing_, more);
    current->AddWidget(more);
  }
  return true;
}

// Pooled widgets may come from another group, so parent, active state and depth are set anew each
// time.
void UIGroup::Adopt(engine::Component* w, int depth) {
  Utils::SetTransParent(w->gameObject(), transform());
  w->gameObject()->SetActive(true);
  if (auto* widgetBase = dynamic_cast<engine::Widget*>(w)) widgetBase->SetDepth(depth);
}

LabelWidget* UIGroup::TakeLabel() {
  DropDead(labelPools);
  LabelWidget* l = nullptr;
  if (labelPools.empty()) {
    l = GroupContainer::TakeOutLabel();
  } else {
    l = labelPools.front().get();
    // Taking from the front hands widgets out in the order they were released.
    labelPools.erase(labelPools.begin());
  }
  if (l) {
    Adopt(l, mDepth + 2);
  } else {
    l = engine::WidgetTools::AddWidget<LabelWidget>(gameObject(), "Label");
    Utils::SetTransParent(l->gameObject(), transform());
    l->SetOverflowMethod(engine::LabelOverflow::ResizeFreely);
    l->SetFont(mTrueTypeFont);
    l->SetDepth(mDepth + 2);
    l->SetPivot(engine::WidgetPivot::TopLeft);
    l->SetFontStyle(engine::LabelFontStyle::Normal);
    l->SetFontSize(mFontDefaultSize);
    l->SetApplyGradient(false);
    l->MakePixelPerfect();
  }
  curUserLabel.emplace_back(l);
  return l;
}

SpriteWidget* UIGroup::TakeSprite() {
  DropDead(spritePools);
  SpriteWidget* s = nullptr;
  if (spritePools.empty()) {
    s = GroupContainer::TakeOutSprite();
  } else {
    s = spritePools.front().get();
    spritePools.erase(spritePools.begin());
  }
  if (s) {
    Adopt(s, mDepth + 2);
  } else {
    s = engine::WidgetTools::AddWidget<SpriteWidget>(gameObject(), "Sprite");
    Utils::SetTransParent(s->gameObject(), transform());
    s->SetAtlas(mAtlas);
    s->SetDepth(mDepth + 2);
    // Pivot and type are set on creation only. Code that changes them on a pooled widget would
    // carry the change over to its next use.
    s->SetPivot(engine::WidgetPivot::TopLeft);
    s->SetType(engine::ImageType::Simple);
  }
  curUserSprite.emplace_back(s);
  return s;
}

UIGif* UIGroup::TakeGif() {
  DropDead(gifpools);
  UIGif* g = nullptr;
  if (gifpools.empty()) {
    g = GroupContainer::TakeOutGif();
  } else {
    g = gifpools.front().get();
    gifpools.erase(gifpools.begin());
  }
  if (g) {
    Adopt(g, mDepth);
  } else {
    g = engine::WidgetTools::AddWidget<UIGif>(gameObject(), "Gif");
    Utils::SetTransParent(g->gameObject(), transform());
    g->SetAtlas(mAtlas);
    g->SetDepth(mDepth);
    g->SetPivot(engine::WidgetPivot::TopLeft);
    g->SetType(engine::ImageType::Simple);
  }
  curUserGif.emplace_back(g);
  return g;
}

// A reused widget may still have the collider and listener of its previous element. Without a
// click callback they are disabled rather than removed, and a later clickable element enables them
// again.
void UIGroup::WireClick(const ElementPtr& element, engine::Widget* w) {
  engine::GameObject* go = w->gameObject();
  if (!element || !element->onClick) {
    if (auto* box = go->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* listener = go->GetComponent<engine::PointerListener>()) listener->SetEnabled(false);
    return;
  }
  if (engine::BoxCollider* box = engine::WidgetTools::AddWidgetCollider(go)) box->SetEnabled(true);
  engine::PointerListener* listener = engine::PointerListener::Get(go);
  listener->SetEnabled(true);
  // Stored as an ElementPtr, the exact type OnClickElement casts to; another type would make that
  // cast yield null and the click would be ignored.
  listener->parameter = element;
  // The callbacks hold a Ref instead of this because the widget can outlive the group in the
  // shared pool.
  engine::Ref<UIGroup> self(this);
  listener->onClick = [self](engine::GameObject* clicked) {
    if (UIGroup* g = self.get()) g->OnClickElement(clicked);
  };
  listener->onDrag = [self](engine::GameObject*, const engine::Vector2& delta) {
    if (UIGroup* g = self.get()) g->OnDragElement(delta);
  };
  listener->onPress = [self](engine::GameObject*, bool pressed) {
    if (UIGroup* g = self.get()) g->OnPressElement(pressed);
  };
}

void UIGroup::OnClickElement(engine::GameObject* go) {
  if (!go) return;
  auto* listener = go->GetComponent<engine::PointerListener>();
  if (!listener) return;
  // The pointer form of any_cast gives null for an empty or foreign parameter where the value form
  // would throw.
  const ElementPtr* element = std::any_cast<ElementPtr>(&listener->parameter);
  if (!element || !*element || !(*element)->onClick) return;
  // A copy: the callback may change the content and with it the element list.
  ElementPtr keep = *element;
  keep->onClick(keep->parameter);
}

// Either scroll view may be missing: one is the component Awake finds on the group's own object,
// the other is assigned from outside. If both are present, both get the event.
void UIGroup::OnDragElement(const engine::Vector2& delta) {
  if (UIDragBetterScrollView* d = dragScrollView.get()) d->OnDrag(delta);
  if (UIDragChatScrollView* d = dragChatScrollView.get()) d->OnDrag(delta);
}

void UIGroup::OnPressElement(bool pressed) {
  if (UIDragBetterScrollView* d = dragScrollView.get()) d->OnPress(pressed);
  if (UIDragChatScrollView* d = dragChatScrollView.get()) d->OnPress(pressed);
}

}  // namespace varnos
