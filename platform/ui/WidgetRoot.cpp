/*
 * Keeps each UI root's local scale matched to the screen height. Enabled roots register in a
 * per-runtime list, and on each frame the front one compares the screen size with the last one it
 * saw. When they differ it notifies the listeners, then rescales and re-anchors every listed root.
 * The height itself comes from a static calculation that depends only on its arguments; the scale
 * and the units-per-pixel value are both derived from it.
 */
#include "platform/ui/WidgetRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/render/Screen.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/PointerInput.h"

namespace engine {

namespace {

struct RootState {
  std::vector<WidgetRoot*> roots;
  Vector2 lastScreen;
};

PerRuntime<RootState> gState;
const std::vector<WidgetRoot*> gNoRoots;

}  // namespace

const std::vector<WidgetRoot*>& WidgetRoot::list() {
  // When the runtime has no state yet, a shared empty list is returned, so the caller gets a valid
  // reference either way.
  const RootState* s = gState.find();
  return s ? s->roots : gNoRoots;
}

WidgetRoot* WidgetRoot::FindRoot(const Transform* t) {
  for (; t; t = t->parent())
    if (auto* r = t->gameObject()->GetComponent<WidgetRoot>()) return r;
  return nullptr;
}

Vector2 WidgetRoot::screenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

int WidgetRoot::GetActiveHeight(RootScaling style, Vector2 screen, int manualW, int manualH,
                                int minH, int maxH, bool fitW, bool fitH) {
  // A screen without area has no aspect ratio, so this returns before the divisions below and
  // still gives at least 1.
  if (screen.x <= 0 || screen.y <= 0) return std::max(manualH, 1);
  float aspect = screen.x / screen.y;
  if (style == RootScaling::Flexible) {
    int h = static_cast<int>(std::lround(screen.y));
    // The upper limit is raised to the lower one if needed, because std::clamp is undefined when
    // its bounds cross. With limits 320 and 1536, a height of 2160 gives 1536 and 240 gives 320.
    return std::clamp(h, std::max(minH, 1), std::max(maxH, std::max(minH, 1)));
  }
  // Constrained (headless, mobiles are not told apart).
  manualW = std::max(manualW, 1);
  manualH = std::max(manualH, 1);
  float initial = static_cast<float>(manualW) / static_cast<float>(manualH);
  auto heightForWidth = [&] {
    return static_cast<int>(std::lround(static_cast<float>(manualW) / aspect));
  };
  // With both fits on, a screen narrower than the design is sized by width. A 1280x720 design on
  // 1024x768 has aspect 1.33 against 1.78, so the height becomes 1280 / 1.33 = 960 and all 1280
  // units stay in view; a wider screen keeps 720.
  if (fitW && fitH) return aspect < initial ? heightForWidth() : manualH;
  if (fitW) return heightForWidth();
  return manualH;
}

int WidgetRoot::activeHeight() const {
  return GetActiveHeight(scalingStyle, screenSize(), manualWidth, manualHeight, minimumHeight,
                         maximumHeight, fitWidth, fitHeight);
}

float WidgetRoot::pixelSizeAdjustment() const {
  Vector2 s = screenSize();
  return s.y > 0 ? static_cast<float>(activeHeight()) / s.y : 1.0f;
}

void WidgetRoot::UpdateScale() {
  // The camera sees 2 world units from bottom to top, so 720 active units need a scale of 2 / 720,
  // about 0.0028.
  float s = 2.0f / static_cast<float>(std::max(activeHeight(), 1));
  Vector3 scale(s, s, s);
  if (!(transform()->localScale() == scale)) transform()->SetLocalScale(scale);
  PointerInput::SetUnitsPerPixel(pixelSizeAdjustment());
}

void WidgetRoot::BroadcastUpdateAnchors() {
  for (AnchoredRect* r : gameObject()->GetComponentsInChildren<AnchoredRect>()) r->UpdateAnchors();
}

void WidgetRoot::Awake() { UpdateScale(); }

void WidgetRoot::OnEnable() {
  gState->roots.push_back(this);
  UpdateScale();
}

void WidgetRoot::OnDisable() {
  if (RootState* s = gState.find())
    s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), this), s->roots.end());
}

void WidgetRoot::Update() {
  Vector2 now = screenSize();
  RootState& s = *gState;
  bool first = s.roots.empty() || s.roots.front() == this;
  if (first && !(now == s.lastScreen)) {
    // The first root tells everyone once; every root then lays out again.
    s.lastScreen = now;
    // Listeners run before the loop below rescales the roots, so a scale read in a listener can
    // still be the old one.
    onScreenResize_();
    // The loop walks a copy, so a root enabled or disabled during the new layout cannot invalidate
    // the iteration.
    for (WidgetRoot* r : std::vector<WidgetRoot*>(s.roots)) {
      r->UpdateScale();
      r->BroadcastUpdateAnchors();
    }
  }
}

void WidgetRoot::Reflect(Fields& f) {
  Component::Reflect(f);
  f("scalingStyle", scalingStyle)("manualWidth", manualWidth)("manualHeight", manualHeight);
  f("minimumHeight", minimumHeight)("maximumHeight", maximumHeight)("fitWidth", fitWidth);
  f("fitHeight", fitHeight);
}

}  // namespace engine
