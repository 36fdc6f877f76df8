#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/AtlasSprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/WidgetPanel.h"
#include "platform/ui/WidgetRoot.h"
#include "platform/ui/WidgetTools.h"
#include "tests/support/ui/UiFixtures.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/list/BetterScrollView.h"
#include "ui/list/UIDragBetterScrollView.h"

namespace varnos::testing {

// A cell that records what it was told.
class RecordingCell : public BetterScrollObject {
  ENGINE_COMPONENT(RecordingCell, BetterScrollObject)
 public:
  std::vector<int> changes;
  int inits = 0;

 protected:
  void OnInit() override { ++inits; }
  void OnChange() override { changes.push_back(CurIndex()); }
};

// A UI root as the windows have it (720 UI units high on the 1280 x 720 headless screen, one UI
// unit a pixel) with its UI camera, so that injected pointer input reaches the widgets by ray.
class ListWorld : public engine::testing::UiWorld {
 public:
  static constexpr int kLayer = 5;

  ListWorld() {
    engine::PointerInput::Reset();
    rootGo = engine::GameObject::Create("UIRoot");
    rootGo->SetLayer(kLayer);
    rootGo->AddComponent<engine::WidgetRoot>();
    engine::GameObject* camGo = engine::GameObject::Create("Camera", rootGo->transform());
    camGo->transform()->SetLocalPosition({0, 0, -500});
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetCullingMask(1u << kLayer);
    camGo->AddComponent<engine::EventCamera>();
  }
  ~ListWorld() { engine::PointerInput::Reset(); }

  // The screen point over a UI point of the root.
  static engine::Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }
  engine::Vector2 ScreenOf(const engine::Transform* t) const {
    engine::Vector3 p = rootGo->transform()->InverseTransformPoint(t->position());
    return Screen(p.x, p.y);
  }
  // A view position in root units.
  engine::Vector3 RootPos(const engine::Vector3& world) const {
    return rootGo->transform()->InverseTransformPoint(world);
  }

  struct ListParts {
    BetterScrollView* view = nullptr;
    engine::WidgetPanel* panel = nullptr;
    RecordingCell* cell = nullptr;
  };

  // A list of `w` x `h` panel units at the root's centre, whose template cell is a sprite of
  // the cell pitch that takes input and forwards it to the list. The pool is not built yet:
  // settings may still change before Build.
  ListParts MakeList(BetterScrollView::Movement movement, float w, float h, float cw, float ch,
                     int perLine) {
    ListParts parts;
    parts.panel = Panel("List", 1, rootGo->transform());
    parts.panel->gameObject()->SetLayer(kLayer);
    parts.panel->SetClipping(engine::PanelClipping::SoftClip);
    parts.panel->SetBaseClipRegion({0, 0, w, h});
    parts.panel->SetClipSoftness({0, 0});
    engine::AtlasSprite* sprite =
        Sprite(parts.panel->transform(), "box", 1, static_cast<int>(cw), static_cast<int>(ch));
    sprite->gameObject()->SetName("Cell");
    sprite->gameObject()->SetLayer(kLayer);
    sprite->autoResizeBoxCollider = true;
    engine::WidgetTools::AddWidgetCollider(sprite->gameObject());
    sprite->gameObject()->AddComponent<UIDragBetterScrollView>();
    parts.cell = sprite->gameObject()->AddComponent<RecordingCell>();
    parts.view = parts.panel->gameObject()->AddComponent<BetterScrollView>();
    parts.view->movement = movement;
    parts.view->TargetCell = engine::Ref<BetterScrollObject>(parts.cell);
    parts.view->CellWidth = cw;
    parts.view->CellHeight = ch;
    parts.view->MaxPerNum = perLine;
    return parts;
  }

  // Builds the pool and steps until it is laid out; returns the frames it took.
  int Build(BetterScrollView* view) {
    view->ReSetCells();
    int frames = 0;
    while (view->isBuilding() && frames < 100) {
      Step();
      ++frames;
    }
    return frames;
  }

  // A scroll bar whose handle is a sprite (its alpha is the bar's).
  engine::ScrollBar* Bar(const std::string& name, bool horizontal) {
    engine::GameObject* go = engine::GameObject::Create(name, rootGo->transform());
    auto* bar = go->AddComponent<engine::ScrollBar>();
    engine::AtlasSprite* fg = Sprite(go->transform(), "box", 5, 100, 10);
    bar->foregroundWidget = engine::Ref<engine::Widget>(fg);
    bar->fillDirection =
        horizontal ? engine::ProgressFill::LeftToRight : engine::ProgressFill::TopToBottom;
    return bar;
  }

  // Presses at `from`, moves to `to` in `steps` moves, one frame after each, and releases.
  void DragOverFrames(engine::Vector2 from, engine::Vector2 to, int steps = 6, int id = 0) {
    engine::PointerInput::Press(id, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      engine::PointerInput::Move(
          id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    engine::PointerInput::Release(id, to);
  }

  engine::GameObject* rootGo = nullptr;
};

}  // namespace varnos::testing
