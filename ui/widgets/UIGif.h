#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/WrapMode.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// An atlas sprite holding a sheet of equal frames in columns and rows that shows one frame at a
// time and steps through them on real time: frame f lies in column f mod columns and row f div
// columns, row 0 at the bottom of the sprite as the texture stores it. Loop (and default)
// repeat, once plays through and then stops and calls back, ping-pong runs up and down, any
// other mode holds the frame. A sliced sprite shows the whole sheet.
class UIGif : public SpriteWidget {
  ENGINE_COMPONENT(UIGif, SpriteWidget)

 public:
  std::function<void()> complete;
  float mdeltaTime = 0;
  bool pingpongUp = true;
  bool stop = false;

  int horizontalCount() const { return mHorizontalCount; }
  void SetHorizontalCount(int count);
  int verticalCount() const { return mVerticalCount; }
  void SetVerticalCount(int count);
  float frameTime() const { return mTime; }
  void SetFrameTime(float seconds) { mTime = seconds; }
  engine::WrapMode wrapMode() const { return mWrapMode; }
  void SetWrapMode(engine::WrapMode mode) { mWrapMode = mode; }
  int curFrame() const { return mCurFrame; }
  // The last frame: columns x rows - 1.
  int maxFrame() const;

  // From frame 0 at the next redraw; the callback replaces the previous one.
  void Play(std::function<void()> callback);
  void StopFirst();
  void StopFinally();
  // The natural size of one frame.
  void MakePixelPerfect() override;

  // Steps the frame by the real time of the engine frame (Update does it each frame).
  void Step(float realDelta);

  void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
              std::vector<engine::Color32>& cols) override;
  void Reflect(engine::Fields& f) override;

 protected:
  void Update() override;

 private:
  // Counts below 1 take 1: the cell size and the frame size divide by them.
  int Columns() const { return mHorizontalCount < 1 ? 1 : mHorizontalCount; }
  int Rows() const { return mVerticalCount < 1 ? 1 : mVerticalCount; }
  void Changed();

  std::int32_t mHorizontalCount = 2;
  std::int32_t mVerticalCount = 2;
  std::int32_t mCurFrame = 0;
  float mTime = 1;
  engine::WrapMode mWrapMode = engine::WrapMode::Loop;
};

}  // namespace varnos
