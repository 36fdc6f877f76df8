/*
 * Shows one cell of a sprite sheet at a time. Update passes the unscaled frame time to Step, which
 * gathers it in mdeltaTime and moves mCurFrame by the wrap mode. A visible widget is then marked
 * as changed, and OnFill squeezes the UVs of the redraw into the cell of mCurFrame. While stop is
 * set Step does nothing; Play clears it.
 */
#include "ui/widgets/UIGif.h"

#include "platform/objects/Time.h"

namespace varnos {

void UIGif::Reflect(engine::Fields& f) {
  SpriteWidget::Reflect(f);
  f("mHorizontalCount", mHorizontalCount)("mVerticalCount", mVerticalCount);
  f("mCurFrame", mCurFrame)("mTime", mTime)("mWrapMode", mWrapMode);
}

int UIGif::maxFrame() const { return Columns() * Rows() - 1; }

void UIGif::SetHorizontalCount(int count) {
  if (count == mHorizontalCount) return;
  mHorizontalCount = count;
  MarkAsChanged();
}

void UIGif::SetVerticalCount(int count) {
  if (count == mVerticalCount) return;
  mVerticalCount = count;
  MarkAsChanged();
}

void UIGif::Play(std::function<void()> callback) {
  stop = false;
  mCurFrame = 0;
  complete = std::move(callback);
}

void UIGif::StopFirst() {
  stop = true;
  mCurFrame = 0;
  MarkAsChanged();
}

void UIGif::StopFinally() {
  stop = true;
  mCurFrame = maxFrame();
  MarkAsChanged();
}

// The base call comes first because its size, that of the whole sheet, is what gets divided. The
// division drops remainders: 100 pixels in 3 columns give 33.
void UIGif::MakePixelPerfect() {
  SpriteWidget::MakePixelPerfect();
  SetDimensions(width() / Columns(), height() / Rows());
}

void UIGif::Update() {
  SpriteWidget::Update();
  Step(engine::Time::unscaledDeltaTime());
}

void UIGif::Changed() {
  if (isVisible()) MarkAsChanged();
}

void UIGif::Step(float realDelta) {
  if (stop) return;
  int last = maxFrame();
  switch (mWrapMode) {
    case engine::WrapMode::Default:
    case engine::WrapMode::Loop:
      mdeltaTime += realDelta;
      if (mdeltaTime >= mTime) {
        mCurFrame = mCurFrame >= last ? 0 : mCurFrame + 1;
        // Time beyond mTime is dropped, so one call moves at most one frame.
        mdeltaTime = 0;
        Changed();
      }
      break;
    case engine::WrapMode::Once:
      // The end is noticed on the call after the one that reached the last frame, without waiting
      // another mTime.
      if (mCurFrame >= last) {
        stop = true;
        if (complete) complete();
        return;
      }
      mdeltaTime += realDelta;
      if (mdeltaTime >= mTime) {
        ++mCurFrame;
        Changed();
        mdeltaTime = 0;
      }
      break;
    case engine::WrapMode::PingPong:
      mdeltaTime += realDelta;
      if (mdeltaTime >= mTime) {
        // Turning steps inward at once, so no end frame is held twice: with last = 3 the run is 0
        // 1 2 3 2 1 0 1.
        if (pingpongUp) {
          if (mCurFrame < last) {
            ++mCurFrame;
          } else {
            --mCurFrame;
            pingpongUp = false;
          }
        } else if (mCurFrame != 0) {
          --mCurFrame;
        } else {
          mCurFrame = 1;
          pingpongUp = true;
        }
        // A one-frame sheet has nowhere to go.
        if (mCurFrame < 0 || mCurFrame > last) mCurFrame = 0;
        Changed();
        mdeltaTime = 0;
      }
      break;
    default:
      break;
  }
}

void UIGif::OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                   std::vector<engine::Color32>& cols) {
  if (!mainTexture() || !GetAtlasSprite()) return;
  // The lists may already hold other geometry, so only entries added by the base call are
  // remapped.
  std::size_t first = uvs.size();
  SpriteWidget::OnFill(verts, uvs, cols);
  if (type() == engine::ImageType::Sliced) return;
  engine::Rect outer = outerUV();
  float c = static_cast<float>(Columns());
  float r = static_cast<float>(Rows());
  float cw = outer.width / c;
  float ch = outer.height / r;
  int frame = mCurFrame;
  float col = static_cast<float>(frame % Columns());
  float row = static_cast<float>(frame / Columns());
  for (std::size_t i = first; i < uvs.size(); ++i) {
    engine::Vector2& uv = uvs[i];
    // Scales the offset within the sheet down to one cell, then shifts it. With outer.x 0, width
    // 0.5, 2 columns and frame 3 (column 1), u 0.5 becomes 0.25 + 0.25 = 0.5 and u 0 becomes 0.25.
    uv.x = outer.x + (uv.x - outer.x) / c + cw * col;
    uv.y = outer.y + (uv.y - outer.y) / r + ch * row;
  }
}

}  // namespace varnos
