#pragma once

#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/WidgetRoot.h"

namespace bench {

// A UI root on the UI layer with its orthographic UI camera, as the windows have it.
struct BenchUiRoot {
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;

  BenchUiRoot() {
    root = engine::GameObject::Create("UIRoot");
    root->SetLayer(5);
    root->AddComponent<engine::WidgetRoot>();
    auto* camGo = engine::GameObject::Create("Camera", root->transform());
    camGo->transform()->SetLocalPosition({0, 0, -500});
    camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetCullingMask(1u << 5);
    camGo->AddComponent<engine::EventCamera>();
  }
};

}  // namespace bench
