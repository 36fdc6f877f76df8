/*
 * Builds the vertices, texture coordinates and colours of an image: whole, cut by its borders,
 * tiled, or partly filled along an axis or around a centre. The setters mark the widget changed
 * only when a value differs, and OnFill picks the fill by type. The fills take their rectangle,
 * texture regions and borders from getters that a subclass can override. They append to the
 * caller's lists in groups of four vertices, one quad each.
 */
#include "platform/ui/ImageWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxTiles = 10000;  // a tiny tile over a big widget draws this many at most
constexpr float kPi = 3.14159265358979f;

// Corners go bottom-left, top-left, top-right, bottom-right, and the three lists must grow by four
// entries each to stay in step. A flip only reverses the texture coordinates, so the corner order
// stays the same.
void Quad(std::vector<Vector3>& v, std::vector<Vector2>& u, std::vector<Color32>& c, float x0,
          float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color32 col) {
  v.push_back({x0, y0, 0});
  v.push_back({x0, y1, 0});
  v.push_back({x1, y1, 0});
  v.push_back({x1, y0, 0});
  u.push_back({u0, v0});
  u.push_back({u0, v1});
  u.push_back({u1, v1});
  u.push_back({u1, v0});
  for (int i = 0; i < 4; ++i) c.push_back(col);
}

// Each cut adds at most one vertex to a convex shape, so a rectangle cut twice has at most six and
// fits.
struct Poly {
  Vector2 p[8];
  int n = 0;
};

// Keeps the part of the polygon where cross(d, point - origin) has the sign wanted.
Poly ClipHalf(const Poly& in, Vector2 origin, Vector2 d, bool keepClockwise) {
  // Walks the edges in order, keeping each start point on the wanted side and adding the crossing
  // point wherever an edge changes sides. Points on the line count as inside.
  Poly out;
  auto side = [&](Vector2 q) {
    float cr = d.x * (q.y - origin.y) - d.y * (q.x - origin.x);
    return keepClockwise ? -cr : cr;
  };
  for (int i = 0; i < in.n; ++i) {
    Vector2 a = in.p[i], b = in.p[(i + 1) % in.n];
    float sa = side(a), sb = side(b);
    if (sa >= 0 && out.n < 8) out.p[out.n++] = a;
    if ((sa >= 0) != (sb >= 0) && out.n < 8) {
      // The two values lie on different sides, so the divisor is not zero: 3 and -1 give 0.75 of
      // the way along the edge.
      float t = sa / (sa - sb);
      out.p[out.n++] = a + (b - a) * t;
    }
  }
  return out;
}
}  // namespace

void ImageWidget::SetType(ImageType t) {
  if (t == type_) return;
  type_ = t;
  MarkAsChanged();
}
void ImageWidget::SetFlip(ImageFlip f) {
  if (f == flip_) return;
  flip_ = f;
  MarkAsChanged();
}
void ImageWidget::SetFillDirection(FillDirection d) {
  if (d == fillDirection_) return;
  fillDirection_ = d;
  MarkAsChanged();
}
void ImageWidget::SetFillAmount(float amount) {
  // Clamped before the comparison, so that setting 1.5 on a full image counts as no change.
  amount = Mathf::Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkAsChanged();
}
void ImageWidget::SetInvert(bool inv) {
  if (inv == invert_) return;
  invert_ = inv;
  MarkAsChanged();
}
void ImageWidget::SetFillCenter(bool fill) {
  if (fill == fillCenter_) return;
  fillCenter_ = fill;
  MarkAsChanged();
}

int ImageWidget::minWidth() const {
  if (type_ != ImageType::Sliced && type_ != ImageType::Advanced) return Widget::minWidth();
  Vector4 b = border() * pixelSize();
  // Left and right borders of 10 and 12 at pixel size 1 need a width of at least 22, unless the
  // base asks for more.
  return std::max(Widget::minWidth(), Mathf::RoundToInt(b.x + b.z));
}

int ImageWidget::minHeight() const {
  if (type_ != ImageType::Sliced && type_ != ImageType::Advanced) return Widget::minHeight();
  Vector4 b = border() * pixelSize();
  return std::max(Widget::minHeight(), Mathf::RoundToInt(b.y + b.w));
}

Rect ImageWidget::FlippedUV(const Rect& r) const {
  Rect out = r;
  if (flip_ == ImageFlip::Horizontally || flip_ == ImageFlip::Both) {
    // A flip starts at the far edge and runs back: x 0.25 with width 0.5 becomes x 0.75 with width
    // -0.5.
    out.x = r.xMax();
    out.width = -r.width;
  }
  if (flip_ == ImageFlip::Vertically || flip_ == ImageFlip::Both) {
    out.y = r.yMax();
    out.height = -r.height;
  }
  return out;
}

void ImageWidget::OnFill(std::vector<Vector3>& v, std::vector<Vector2>& u,
                         std::vector<Color32>& c) {
  switch (type_) {
    case ImageType::Simple:
      SimpleFill(v, u, c);
      break;
    case ImageType::Sliced:
      SlicedFill(v, u, c, false);
      break;
    case ImageType::Tiled:
      TiledFill(v, u, c);
      break;
    case ImageType::Filled:
      FilledFill(v, u, c);
      break;
    case ImageType::Advanced:
      SlicedFill(v, u, c, true);
      break;
  }
}

void ImageWidget::SimpleFill(std::vector<Vector3>& v, std::vector<Vector2>& u,
                             std::vector<Color32>& c) {
  Vector4 d = drawingDimensions();
  Rect uv = FlippedUV(outerUV());
  Quad(v, u, c, d.x, d.y, d.z, d.w, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), drawingColor());
}

void ImageWidget::SlicedFill(std::vector<Vector3>& v, std::vector<Vector2>& u,
                             std::vector<Color32>& c, bool advanced) {
  Vector4 b = border() * pixelSize();
  // Without borders there is only the centre, drawn as one quad; the fill-centre flag and the side
  // types play no part then.
  if (b.x == 0 && b.y == 0 && b.z == 0 && b.w == 0) {
    SimpleFill(v, u, c);
    return;
  }
  Vector4 d = drawingDimensions();
  Rect o = outerUV(), in = innerUV();
  float bl = b.x, bb = b.y, br = b.z, bt = b.w;
  bool fh = flip_ == ImageFlip::Horizontally || flip_ == ImageFlip::Both;
  bool fv = flip_ == ImageFlip::Vertically || flip_ == ImageFlip::Both;
  float us[4] = {o.xMin(), in.xMin(), in.xMax(), o.xMax()};
  float vs[4] = {o.yMin(), in.yMin(), in.yMax(), o.yMax()};
  if (fh) {
    // The border widths change places along with the texture columns, so each border keeps its own
    // thickness on its new side.
    std::swap(bl, br);
    std::reverse(us, us + 4);
  }
  if (fv) {
    std::swap(bb, bt);
    std::reverse(vs, vs + 4);
  }
  // Borders wider than the widget shrink in proportion.
  float w = d.z - d.x, h = d.w - d.y;
  if (bl + br > w && bl + br > 0) {
    // Borders of 30 and 10 on a widget 20 wide give k 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    float k = w / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > h && bb + bt > 0) {
    float k = h / (bb + bt);
    bb *= k;
    bt *= k;
  }
  // Four cuts on each axis make a three by three grid; cell (ix, iy) lies between cuts ix and ix +
  // 1, iy and iy + 1, in both position and texture.
  float xs[4] = {d.x, d.x + bl, d.z - br, d.z};
  float ys[4] = {d.y, d.y + bb, d.w - bt, d.w};
  Color32 col = drawingColor();
  for (int ix = 0; ix < 3; ++ix) {
    for (int iy = 0; iy < 3; ++iy) {
      bool centre = ix == 1 && iy == 1;
      if (centre && !fillCenter_) continue;
      if (advanced) {
        AdvancedType t = centre    ? centerType
                         : ix == 0 ? leftType
                         : ix == 2 ? rightType
                         : iy == 0 ? bottomType
                                   : topType;
        if (ix != 1 && iy != 1) t = AdvancedType::Sliced;  // corners always draw
        // Any other type draws the cell as a single stretched quad.
        if (t == AdvancedType::Invisible) continue;
      }
      // Cells without area, such as a zero-width border or a squeezed-out centre, emit nothing.
      if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
      Quad(v, u, c, xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], us[ix], vs[iy], us[ix + 1], vs[iy + 1],
           col);
    }
  }
}

void ImageWidget::TiledFill(std::vector<Vector3>& v, std::vector<Vector2>& u,
                            std::vector<Color32>& c) {
  Vector2 tile = tileSize() * pixelSize();
  Vector4 d = drawingDimensions();
  // A tile without size would cause a division by zero and loops that never advance.
  if (tile.x <= 0 || tile.y <= 0) return;
  float cols = std::ceil((d.z - d.x) / tile.x), rows = std::ceil((d.w - d.y) / tile.y);
  // A 2000 by 2000 widget with tiles of 10 would need 40000 quads, so the picture is stretched
  // over it as one instead.
  if (cols * rows > static_cast<float>(kMaxTiles)) {
    SimpleFill(v, u, c);
    return;
  }
  Rect uv = FlippedUV(innerUV());
  Color32 col = drawingColor();
  // Tiles start at the bottom-left, and the last of each row and column is cut, with its texture
  // cut in the same ratio. A width of 100 with tiles of 40 gives 40, 40 and 20, the last showing
  // half the tile.
  for (float y = d.y; y < d.w; y += tile.y) {
    float y1 = std::min(y + tile.y, d.w);
    float v1 = uv.yMin() + uv.height * (y1 - y) / tile.y;
    for (float x = d.x; x < d.z; x += tile.x) {
      float x1 = std::min(x + tile.x, d.z);
      float u1 = uv.xMin() + uv.width * (x1 - x) / tile.x;
      Quad(v, u, c, x, y, x1, y1, uv.xMin(), uv.yMin(), u1, v1, col);
    }
  }
}

void ImageWidget::FilledFill(std::vector<Vector3>& v, std::vector<Vector2>& u,
                             std::vector<Color32>& c) {
  if (fillAmount_ < 0.001f) return;
  Vector4 d = drawingDimensions();
  Rect uv = FlippedUV(outerUV());
  float x0 = d.x, y0 = d.y, x1 = d.z, y1 = d.w;
  float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
  Color32 col = drawingColor();
  if (fillDirection_ == FillDirection::Horizontal || fillDirection_ == FillDirection::Vertical) {
    bool hor = fillDirection_ == FillDirection::Horizontal;
    // The references pick the edge that moves, while `from` is the edge that stays. Between 0 and
    // 200 at an amount of 0.25, the right edge moves to 50; inverted, the left edge moves to 150.
    // The texture coordinate follows in the same proportion.
    float& a = hor ? (invert_ ? x0 : x1) : (invert_ ? y0 : y1);
    float& ua = hor ? (invert_ ? u0 : u1) : (invert_ ? v0 : v1);
    float from = hor ? (invert_ ? d.z : d.x) : (invert_ ? d.w : d.y);
    float ufrom = hor ? (invert_ ? uv.xMax() : uv.xMin()) : (invert_ ? uv.yMax() : uv.yMin());
    a = Mathf::LerpUnclamped(from, a, fillAmount_);
    ua = Mathf::LerpUnclamped(ufrom, ua, fillAmount_);
    Quad(v, u, c, x0, y0, x1, y1, u0, v0, u1, v1, col);
    return;
  }
  // Radial: the rectangle cut into parts of at most a quarter turn each around the centre of
  // the sweep, each part clipped to the swept angle and emitted as a fan of quads.
  struct Part {
    float px0, py0, px1, py1;
    float start, end;  // clockwise angles of the part, in quarter turns from the sweep's start
  };
  Part parts[4];
  int n = 0;
  Vector2 centre;
  Vector2 startDir;
  float span = 0;
  float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
  switch (fillDirection_) {
    case FillDirection::Radial90:
      // Sweeps a quarter turn clockwise around the bottom-left corner, from straight up to the
      // right.
      centre = {x0, y0};
      startDir = {0, 1};
      span = 1;
      parts[n++] = {x0, y0, x1, y1, 0, 1};
      break;
    case FillDirection::Radial180:
      // Sweeps a half turn clockwise around the middle of the bottom edge, from left over the top
      // to right.
      centre = {mx, y0};
      startDir = {-1, 0};
      span = 2;
      parts[n++] = {x0, y0, mx, y1, 0, 1};
      parts[n++] = {mx, y0, x1, y1, 1, 2};
      break;
    default:
      // Sweeps a full turn clockwise from the top, so the parts must follow as top-right,
      // bottom-right, bottom-left, top-left to match their angle ranges.
      centre = {mx, my};
      startDir = {0, 1};
      span = 4;
      parts[n++] = {mx, my, x1, y1, 0, 1};
      parts[n++] = {mx, y0, x1, my, 1, 2};
      parts[n++] = {x0, y0, mx, my, 2, 3};
      parts[n++] = {x0, my, mx, y1, 3, 4};
      break;
  }
  // Inverting keeps the end of the sweep instead of its start: an amount of 0.25 over a span of 4
  // covers quarters 3 to 4, not 0 to 1.
  float a0 = invert_ ? span * (1 - fillAmount_) : 0;
  float a1 = invert_ ? span : span * fillAmount_;
  auto dirAt = [&](float quarters) {
    float ang = quarters * kPi * 0.5f;  // clockwise
    float cs = std::cos(ang), sn = std::sin(ang);
    // One quarter from straight up (0, 1) gives (1, 0), to the right, up to rounding.
    return Vector2(startDir.x * cs + startDir.y * sn, -startDir.x * sn + startDir.y * cs);
  };
  float w = x1 - x0, h = y1 - y0;
  for (int i = 0; i < n; ++i) {
    const Part& p = parts[i];
    // The overlap of the sweep with this part; a part the sweep does not reach is skipped.
    float s = std::max(a0, p.start), e = std::min(a1, p.end);
    if (e <= s) continue;
    Poly poly;
    poly.n = 4;
    poly.p[0] = {p.px0, p.py0};
    poly.p[1] = {p.px0, p.py1};
    poly.p[2] = {p.px1, p.py1};
    poly.p[3] = {p.px1, p.py0};
    // The first cut drops what lies before the start angle and the second what lies past the end.
    // A half-plane is enough only because no part spans more than a quarter turn.
    if (s > p.start) poly = ClipHalf(poly, centre, dirAt(s), true);
    if (e < p.end) poly = ClipHalf(poly, centre, dirAt(e), false);
    if (poly.n < 3) continue;
    auto emit = [&](Vector2 q) {
      v.push_back({q.x, q.y, 0});
      // Texture coordinates follow the position in the whole rectangle, so the picture is
      // uncovered in place and not squeezed into the visible part.
      float tx = w != 0 ? (q.x - x0) / w : 0, ty = h != 0 ? (q.y - y0) / h : 0;
      u.push_back({Mathf::LerpUnclamped(u0, u1, tx), Mathf::LerpUnclamped(v0, v1, ty)});
      c.push_back(col);
    };
    // Fan from the first vertex, two triangles per quad (the last may repeat a vertex).
    for (int k = 1; k + 1 < poly.n; k += 2) {
      // Five vertices give the quads 0 1 2 3 and 0 3 4 4; the repeated vertex reduces the second
      // to one triangle.
      emit(poly.p[0]);
      emit(poly.p[k]);
      emit(poly.p[k + 1]);
      emit(poly.p[k + 2 < poly.n ? k + 2 : k + 1]);
    }
  }
}

void ImageWidget::Reflect(Fields& f) {
  Widget::Reflect(f);
  f("type", type_)("flip", flip_)("fillDirection", fillDirection_)("fillAmount", fillAmount_);
  f("invert", invert_)("fillCenter", fillCenter_)("centerType", centerType)("leftType", leftType);
  f("rightType", rightType)("bottomType", bottomType)("topType", topType);
}

}  // namespace engine
