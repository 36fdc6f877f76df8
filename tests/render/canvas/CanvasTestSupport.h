#pragma once

#include <cmath>

#include "core/ITileMap.h"
#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/Camera.h"
#include "render/canvas/ICanvasCamera.h"
#include "render/canvas/ICanvasSceneObj.h"
#include "render/canvas/ICanvasTileMap.h"

namespace varnos::testing {

// A square grid of unit cells: the cell under a world point is (floor x, floor y).
class GridTileMap : public ITileMap, public ICanvasTileMap {
 public:
  GridTileMap(int w, int h) : w_(w), h_(h) {}
  engine::Vector3 CoordinateToPostion(int xPos, int yPos) const override {
    return {static_cast<float>(xPos), static_cast<float>(yPos), 0};
  }
  // Rounds down instead of cutting off the fraction, so -0.5 falls in cell -1 and not in cell 0.
  // It returns true outside the grid as well, which leaves limiting the range to the caller.
  bool GetTileAtPosition(const engine::Vector3& p, int& x, int& y) const override {
    x = static_cast<int>(std::floor(p.x));
    y = static_cast<int>(std::floor(p.y));
    return true;
  }
  int GetLayerIndex(TileMapLayer) override { return 0; }
  int GetLayerSortingOrder(TileMapLayer) override { return 0; }
  int GetLayerSortingOrder(int) const override { return 0; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  engine::Object* lifeOwner() override { return nullptr; }

 private:
  int w_, h_;
};

// An orthographic camera looking at the ground plane from z = -10; with the headless screen of
// 1280 x 720 and size 4.5 it sees 16 x 9 world units around its position.
class FakeFollowCamera : public ICanvasCamera {
 public:
  FakeFollowCamera() {
    object = engine::GameObject::Create("FollowCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.5f);
  }
  // Keeps z at -10 so the camera stays in front of the ground plane.
  void MoveTo(float x, float y) { object->transform()->SetPosition({x, y, -10}); }
  engine::Camera* followCamera() override { return camera; }
  float pixelsPerMeter() const override { return ppm; }
  engine::Transform* cameraTransform() override { return object->transform(); }
  engine::Object* lifeOwner() override { return object; }

  engine::GameObject* object;
  engine::Camera* camera;
  // Not linked to the camera's orthographic size. A test that zooms has to change both.
  float ppm = 80;
};

class FakeSceneObj : public ICanvasSceneObj {
 public:
  int xPos() const override { return x; }
  int yPos() const override { return y; }
  CoordinateChange& actionCoordinateChange() override { return change; }
  engine::Object* lifeOwner() override { return nullptr; }
  // The new position is stored before the callback runs, so a listener that reads xPos and yPos
  // sees the new values and gets the old ones as arguments.
  void MoveTo(int nx, int ny) {
    int lx = x, ly = y;
    x = nx;
    y = ny;
    change(this, lx, ly);
  }
  // Public so that a test can place the object without firing the change.
  int x = 0, y = 0;
  CoordinateChange change;
};

}  // namespace varnos::testing
