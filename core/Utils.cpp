/*
 * Offers helpers for map cells, facings, texts, small calculations and engine objects. Cells come
 * in two forms, tile column and row or a slanted coordinate pair, and two functions convert
 * between them. Whatever needs world positions or layers asks the map supplied through getTileMap
 * and falls back to zero without one. Cell arithmetic is done in 64 bits and cut to 32 by Wrap.
 * The transform setters ignore a null transform, and the getters return zero for it.
 */
#include "core/Utils.h"

#include <cmath>

#include "core/GridMap.h"
#include "core/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Md5.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace varnos {
namespace {

using engine::Vector2;
using engine::Vector3;

// 32-bit results of wider arithmetic, wrapping like the game's integer rules.
int Wrap(std::int64_t value) { return static_cast<int>(static_cast<std::int32_t>(value)); }
// Negating in 64 bits cannot overflow here, but the result is still cut to 32: a difference of
// -2147483648 comes back unchanged.
int Abs(std::int64_t value) { return Wrap(value < 0 ? -value : value); }

ITileMap* TileMap() {
  const std::function<ITileMap*()>* get = Utils::getTileMap.find();
  // Both a missing getter and an empty function count as no map.
  return get && *get ? (*get)() : nullptr;
}

// Guards the direction tables, which are indexed by the enum value.
bool IsFacing(MoveDirection d) {
  int v = static_cast<int>(d);
  return v >= 0 && v <= 3;
}

int Channel(float value) {
  float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  // NaN fails both comparisons above and passes through the clamp, and converting it to int would
  // be undefined. The conversion cuts off the fraction, so 0.5 gives 127.
  if (std::isnan(clamped)) clamped = 0.0f;
  return static_cast<int>(clamped * 255.0f);
}

}  // namespace

// ---- coordinates ----

void Utils::TileXYToCoordinate(int x, int y, int& xPos, int& yPos) {
  // Tile (3, 5) has h = 2 and becomes coordinate (1, 6).
  std::int64_t h = y >> 1;  // halved towards minus infinity
  xPos = Wrap(x - h);
  yPos = Wrap(std::int64_t{x} + y - h);
}

// Undoes TileXYToCoordinate for rows from zero up: (1, 6) gives row 5 and column 1 + 2 = 3.
void Utils::CoordinationToTileXY(int xPos, int yPos, int& x, int& y) {
  std::int64_t row = std::int64_t{yPos} - xPos;
  y = Wrap(row);
  x = Wrap(xPos + row / 2);  // towards zero
}

Vector3 Utils::CoordinationToPoint(int xPos, int yPos) {
  ITileMap* map = TileMap();
  // A caller cannot tell this fallback from a cell that really lies at the origin.
  return map ? map->CoordinateToPostion(xPos, yPos) : Vector3::zero();
}

void Utils::PointToTileXY(const Vector3& point, int& x, int& y) {
  x = 0;
  y = 0;
  if (ITileMap* map = TileMap()) map->GetTileAtPosition(point, x, y);
}

void Utils::PointToCoordination(const Vector3& point, int& xPos, int& yPos) {
  ITileMap* map = TileMap();
  if (!map) {
    xPos = 0;
    yPos = 0;
    return;
  }
  // The map answers in tile column and row, so a second step turns that into the coordinate pair.
  int x = 0, y = 0;
  map->GetTileAtPosition(point, x, y);
  TileXYToCoordinate(x, y, xPos, yPos);
}

int Utils::GetLayerSortingOrder(TileMapLayer layer) {
  ITileMap* map = TileMap();
  return map ? map->GetLayerSortingOrder(layer) : 0;
}

int Utils::GetLayerSortingOrder(int layerIndex) {
  ITileMap* map = TileMap();
  return map ? map->GetLayerSortingOrder(layerIndex) : 0;
}

int Utils::GetLayerIndex(TileMapLayer layer) {
  ITileMap* map = TileMap();
  return map ? map->GetLayerIndex(layer) : 0;
}

// ---- distances and cell keys ----

int Utils::GetCoordinateDistance(int x1, int x2, int y1, int y2) {
  // Sum of both differences. The parameters are ordered x1, x2, y1, y2: (1, 4, 2, 6) compares (1,
  // 2) with (4, 6) and gives 3 + 4 = 7.
  return Wrap(std::int64_t{Abs(std::int64_t{x1} - x2)} + Abs(std::int64_t{y1} - y2));
}

// The larger of the two differences, so a diagonal step counts as one; (1, 4, 2, 6) gives 4.
int Utils::GeRangeDistance(int x1, int x2, int y1, int y2) {
  int dx = Abs(std::int64_t{x1} - x2);
  int dy = Abs(std::int64_t{y1} - y2);
  return dx > dy ? dx : dy;
}

bool Utils::InCircle(int xPos, int yPos, int x, int y, float radius) {
  std::int64_t dx = Wrap(std::int64_t{x} - xPos);
  std::int64_t dy = Wrap(std::int64_t{y} - yPos);
  int squared = Wrap(Wrap(dx * dx) + std::int64_t{Wrap(dy * dy)});
  // Compares squares and so needs no root. The rim belongs to the circle: offset (3, 4) with
  // radius 5 gives 25 <= 25.
  return static_cast<float>(squared) <= radius * radius;
}

// x goes above the low 16 bits: (2, 3) gives 131075. Keys are distinct only while y stays within 0
// to 65535; (1, -1) and (0, 65535) both give 65535.
int Utils::GetCoordinateXY(int x, int y) { return Wrap(std::int64_t{x} * 65536 + y); }

std::vector<std::int32_t> Utils::GetGridPoint(int xPos, int yPos, int halfWidth, int depth,
                                              MoveDirection direction) {
  using Korbane::GridMap;
  std::vector<std::int32_t> keys;
  // "Across" is the axis at right angles to the facing and "along" the axis of the facing, so one
  // pair of loops serves all four directions.
  const std::int64_t across0 =
      (direction == MoveDirection::Forward || direction == MoveDirection::Backward)
          ? std::int64_t{xPos}
          : std::int64_t{yPos};
  const std::int64_t along0 =
      (direction == MoveDirection::Forward || direction == MoveDirection::Backward)
          ? std::int64_t{yPos}
          : std::int64_t{xPos};
  std::int64_t first, last, step;  // along the facing, both ends included
  switch (direction) {
    case MoveDirection::Forward:
    case MoveDirection::Right:
      first = along0;
      last = along0 + depth - 1;
      step = 1;
      break;
    case MoveDirection::Backward:
    case MoveDirection::Left:
      first = along0;
      last = along0 - depth;
      step = -1;
      break;
    default:
      // A direction that is no facing gives no cells.
      return keys;
  }
  const bool columnsAcross =
      direction == MoveDirection::Forward || direction == MoveDirection::Backward;
  // Covers 2 * halfWidth + 1 lines: a half width of 1 around 5 gives 4, 5 and 6.
  for (std::int64_t a = across0 - halfWidth; a <= across0 + halfWidth; ++a) {
    for (std::int64_t b = first; step > 0 ? b <= last : b >= last; b += step) {
      // GetPoint takes x first, so the loop variables swap places when the facing runs along x.
      keys.push_back(columnsAcross ? GridMap::GetPoint(Wrap(a), Wrap(b))
                                   : GridMap::GetPoint(Wrap(b), Wrap(a)));
    }
  }
  return keys;
}

// The upper ends are excluded: count 2 at (5, 5) covers 3 to 6 on both axes, 16 keys in all. A
// count of zero or less gives none.
std::vector<std::int32_t> Utils::GetGridPoint(int xPos, int yPos, int count) {
  std::vector<std::int32_t> keys;
  for (std::int64_t i = std::int64_t{xPos} - count; i < std::int64_t{xPos} + count; ++i) {
    for (std::int64_t j = std::int64_t{yPos} - count; j < std::int64_t{yPos} + count; ++j) {
      keys.push_back(Korbane::GridMap::GetPoint(Wrap(i), Wrap(j)));
    }
  }
  return keys;
}

// ---- facings ----

MoveDirection Utils::GetOffDirection(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Forward:
      return MoveDirection::Backward;
    case MoveDirection::Right:
      return MoveDirection::Left;
    case MoveDirection::Backward:
      return MoveDirection::Forward;
    // Serves Left, and also any value that is no facing.
    default:
      return MoveDirection::Right;
  }
}

MoveDirection Utils::GetBackDirection(MoveDirection direction) {
  return GetOffDirection(direction);
}

// x decides before y, so a diagonal offset gives Right or Left. Two equal points give Backward.
MoveDirection Utils::GetOffMoveDirection(int x1, int y1, int x2, int y2) {
  if (x1 == x2) return y1 < y2 ? MoveDirection::Forward : MoveDirection::Backward;
  return x1 < x2 ? MoveDirection::Right : MoveDirection::Left;
}

// Picks the facing by quadrant of the vector. Zero counts as right for x and as lower for y, so
// the zero vector gives Right.
MoveDirection Utils::ToSpriteDirection(const Vector3& direction) {
  if (direction.x >= 0) return direction.y > 0 ? MoveDirection::Forward : MoveDirection::Right;
  return direction.y > 0 ? MoveDirection::Left : MoveDirection::Backward;
}

Vector3 Utils::ToSpriteDirection(int xPos, int yPos, MoveDirection direction) {
  int x = xPos, y = yPos;
  switch (direction) {
    case MoveDirection::Forward:
      y = Wrap(std::int64_t{yPos} + 1);
      break;
    case MoveDirection::Right:
      x = Wrap(std::int64_t{xPos} + 1);
      break;
    case MoveDirection::Backward:
      y = Wrap(std::int64_t{yPos} - 1);
      break;
    case MoveDirection::Left:
      x = Wrap(std::int64_t{xPos} - 1);
      break;
    default:
      break;
  }
  // The world direction is the difference between the neighbouring cell's point and this cell's
  // point, so it follows the map's own layout. A direction that is no facing leaves both points
  // equal and the difference zero.
  return (CoordinationToPoint(x, y) - CoordinationToPoint(xPos, yPos)).normalized();
}

float Utils::MoveDirectionAngle(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Forward:
      return 45.0f;
    case MoveDirection::Right:
      return 135.0f;
    case MoveDirection::Backward:
      return 225.0f;
    case MoveDirection::Left:
      return 315.0f;
    default:
      return 0.0f;
  }
}

Vector3 Utils::MoveDirectionEuler(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Forward:
      return {-22.5f, 45.0f, 0.0f};
    case MoveDirection::Right:
      return {22.5f, 135.0f, 0.0f};
    case MoveDirection::Backward:
      return {22.5f, 225.0f, 0.0f};
    // Serves Left and every other value, where MoveDirectionAngle returns 0 for a value that is no
    // facing.
    default:
      return {-22.5f, 315.0f, 0.0f};
  }
}

Vector2 Utils::Direction(MoveDirection direction) {
  return IsFacing(direction) ? dirPoint[static_cast<std::size_t>(direction)] : Vector2::zero();
}

void Utils::GetNextPoint(MoveDirection direction, int xPos, int yPos, int d, int& x, int& y) {
  // Without a facing the result is cell (0, 0), not the starting cell.
  if (!IsFacing(direction)) {
    x = 0;
    y = 0;
    return;
  }
  auto i = static_cast<std::size_t>(direction);
  x = Wrap(xPos + std::int64_t{dirPointX[i]} * d);
  y = Wrap(yPos + std::int64_t{dirPointY[i]} * d);
}

// Unlike the overload above, this returns the world position of the cell reached, without its z.
Vector2 Utils::GetNextPoint(MoveDirection direction, int xPos, int yPos, int d) {
  int x = 0, y = 0;
  GetNextPoint(direction, xPos, yPos, d, x, y);
  Vector3 p = CoordinationToPoint(x, y);
  return {p.x, p.y};
}

// ---- texts and numbers ----

std::string Utils::ToDoubleZeroString(std::int64_t value) {
  return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

// Hours appear only from 3600 seconds on and are not padded: 75 gives "01:15" and 3675 gives
// "1:01:15".
std::string Utils::GetNormalCDString(std::int64_t seconds) {
  if (seconds < 3600) {
    return ToDoubleZeroString(seconds / 60) + ":" + ToDoubleZeroString(seconds % 60);
  }
  return std::to_string(seconds / 3600) + ":" + ToDoubleZeroString(seconds % 3600 / 60) + ":" +
         ToDoubleZeroString(seconds % 60);
}

std::string Utils::GetCountStr(int count) {
  if (count < 10000) return std::to_string(count);
  // The division drops the rest, so 12999 gives "12k"; 9999 is still written in full.
  return std::to_string(count / 1000) + "k";
}

std::string Utils::GetNumberStr(int value) {
  // Zero gets the plus sign too.
  return value < 0 ? std::to_string(value) : "+" + std::to_string(value);
}

std::string Utils::GetNumberFontString(std::string_view text, std::string_view prefix) {
  std::string out;
  for (char c : text) {
    // The prefix goes before every character, and a slash is written as the letter l: "5/8" with
    // prefix "n" gives "n5nln8".
    out += prefix;
    out += c == '/' ? 'l' : c;
  }
  return out;
}

std::string Utils::GetNumberFontString(int value, std::string_view prefix) {
  return GetNumberFontString(std::to_string(value), prefix);
}

std::string Utils::ColorToString(const engine::Color& colour) {
  // Alpha is left out.
  return Format::Number(Channel(colour.r), "x2") + Format::Number(Channel(colour.g), "x2") +
         Format::Number(Channel(colour.b), "x2");
}

std::string Utils::RichTextByColor(std::string_view text, const engine::Color& colour) {
  std::string out = "[" + ColorToString(colour) + "]";
  out += text;
  out += "[-]";
  return out;
}

bool Utils::IsSpecialChat(std::string_view text) {
  // True only for text that has none of the listed characters; empty text gives false.
  return !text.empty() && text.find_first_of(",#<>&%") == std::string_view::npos;
}

std::string Utils::GetMD5(std::string_view bytes) { return engine::Md5::HexOf(bytes); }

// "{" starts a name, "}" appends the handler's text for the name collected so far (inside braces
// or not; the name is kept until the next "{"), other characters go to the name inside braces
// and to the output outside. A name left open at the end is dropped.
std::string Utils::GetFormatStr(std::string_view text, const FormatStrHandle& handler) {
  std::string out;
  std::string name;
  bool inside = false;
  // "x{a}y}" gives x, the handler's text for "a", y, and the text for "a" once more. Without a
  // handler the braces and names simply vanish.
  for (char c : text) {
    if (c == '{') {
      name.clear();
      inside = true;
    } else if (c == '}') {
      if (handler) out += handler(name);
      inside = false;
    } else if (inside) {
      name += c;
    } else {
      out += c;
    }
  }
  return out;
}

// ---- other ----

int Utils::BitCount(int value) {
  int count = 0;
  // Each pass clears the lowest set bit: 12 becomes 8, then 0, which counts 2. A negative value
  // never enters the loop and gives 0.
  for (; value > 0; value &= value - 1) ++count;
  return count;
}

// Returns a number of cells, not rows: 7 items in 3 columns fill 2 rows and part of a third, which
// gives 9. With no items the minimum rows still count.
int Utils::GetRowLimitCount(int count, int columns, int minRows) {
  if (columns <= 0) {
    engine::Log::Error("Utils.GetRowLimitCount: " + std::to_string(columns) + " columns");
    return 0;
  }
  std::int64_t rows = count / columns;  // rounded up below
  if (count > 0 && count % columns != 0) ++rows;
  if (rows < minRows) rows = minRows;
  return Wrap(rows * columns);
}

// Only '1' to '9' are true; '0' and all other characters are false.
bool Utils::TransferCharToBool(char digit) { return digit > '0' && digit <= '9'; }

bool Utils::DontInteractionType(SceneObjType type) {
  return type == SceneObjType::Floor || type == SceneObjType::Water;
}

bool Utils::DontObscured(SceneObjType type) {
  return type == SceneObjType::Floor || type == SceneObjType::Water;
}

float Utils::GetQuadraticY(const Vector2& vertex, const Vector2& point, float x) {
  float dx = x - vertex.x;
  float px = point.x - vertex.x;
  // Height at x of the parabola with this vertex that passes through the point: vertex (0, 0),
  // point (2, 4) and x = 3 give 9. The point's x must differ from the vertex's, because the
  // division is by the square of their distance.
  return vertex.y + dx * (dx * ((point.y - vertex.y) / (px * px)));
}

void Utils::AbortThread(std::jthread& thread) {
  // Only a request: the thread has to check its stop token, and the join blocks until it ends. A
  // thread cannot join itself, so a call from the thread itself only leaves the request.
  thread.request_stop();
  if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

void Utils::DrawEllipse(const Vector3& centre, float a, float b) {
  constexpr float kStep = 2.0f * 3.14159265358979f / static_cast<float>(kEllipseSegments);
  auto at = [&](int i) {
    // The index wraps, so the last segment ends exactly on the first point and closes the outline.
    const float angle = kStep * static_cast<float>(i % kEllipseSegments);
    return Vector3(centre.x + a * std::cos(angle), centre.y + b * std::sin(angle), centre.z);
  };
  for (int i = 0; i < kEllipseSegments; ++i)
    engine::DebugDraw::DrawLine(at(i), at(i + 1), engine::Color::white());
}

// Spreads count places evenly around zero: length 10 with 3 places gives -5, 0 and 5. Fewer than
// two places give the centre, which also avoids dividing by zero.
float Utils::GetPerLocation(float length, int index, int count) {
  if (count < 2) return 0.0f;
  return static_cast<float>(index) * (length / static_cast<float>(count - 1)) - length / 2.0f;
}

// ---- engine objects ----

namespace {
engine::Vector3 WithComponent(engine::Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
float ComponentOf(const engine::Vector3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
void SetWorld(engine::Transform* t, int axis, float value) {
  // Reads the whole position and writes it back with one component changed, so the other two keep
  // their values.
  if (t) t->SetPosition(WithComponent(t->position(), axis, value));
}
void SetLocal(engine::Transform* t, int axis, float value) {
  if (t) t->SetLocalPosition(WithComponent(t->localPosition(), axis, value));
}
}  // namespace

void Utils::SetPositionX(engine::Transform* t, float value) { SetWorld(t, 0, value); }
void Utils::SetPositionY(engine::Transform* t, float value) { SetWorld(t, 1, value); }
void Utils::SetPositionZ(engine::Transform* t, float value) { SetWorld(t, 2, value); }
float Utils::GetPositionX(const engine::Transform* t) {
  return t ? ComponentOf(t->position(), 0) : 0;
}
float Utils::GetPositionY(const engine::Transform* t) {
  return t ? ComponentOf(t->position(), 1) : 0;
}
float Utils::GetPositionZ(const engine::Transform* t) {
  return t ? ComponentOf(t->position(), 2) : 0;
}
void Utils::SetLocalPositionX(engine::Transform* t, float value) { SetLocal(t, 0, value); }
void Utils::SetLocalPositionY(engine::Transform* t, float value) { SetLocal(t, 1, value); }
void Utils::SetLocalPositionZ(engine::Transform* t, float value) { SetLocal(t, 2, value); }
float Utils::GetLocalPositionX(const engine::Transform* t) { return t ? t->localPosition().x : 0; }
float Utils::GetLocalPositionY(const engine::Transform* t) { return t ? t->localPosition().y : 0; }
float Utils::GetLocalPositionZ(const engine::Transform* t) { return t ? t->localPosition().z : 0; }

// Adds up local positions from t up to the ancestor, whose own position is not included. With a
// null ancestor, or one that is not above t, the sum runs to the root. Rotation and scale of the
// parents are not taken into account.
engine::Vector3 Utils::GetOffPosition(const engine::Transform* t,
                                      const engine::Transform* ancestor) {
  engine::Vector3 sum;
  for (const engine::Transform* at = t; at && at != ancestor; at = at->parent())
    sum = sum + at->localPosition();
  return sum;
}

void Utils::SetTransParent(engine::Transform* t, engine::Transform* parent) {
  if (!t) return;
  t->SetParent(parent, false);
  // Resetting all three local values puts t exactly on its new parent, whatever pose it had
  // before.
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
}

void Utils::SetTransParent(engine::GameObject* go, engine::Transform* parent) {
  if (go) SetTransParent(go->transform(), parent);
}

void Utils::SetTransParent(engine::GameObject* go, engine::GameObject* parent) {
  // Unlike the overloads that take a Transform parent, a null parent here leaves the object where
  // it is.
  if (go && parent) SetTransParent(go->transform(), parent->transform());
}

void Utils::SetActive(engine::Transform* t, bool active) {
  if (t) t->gameObject()->SetActive(active);
}

void Utils::SwitchActive(engine::Transform* t) {
  if (t) t->gameObject()->SetActive(!t->gameObject()->activeSelf());
}

void Utils::SetLayer(engine::GameObject* go, int layer) {
  if (!go) return;
  for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>(false))
    t->gameObject()->SetLayer(layer);
}

void Utils::SetRender(engine::GameObject* go, bool show) {
  if (!go) return;
  // Switches the renderers only; the objects themselves stay active.
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true))
    r->SetEnabled(show);
}

void Utils::DestroyAllChild(engine::Transform* t) {
  if (!t) return;
  const auto& kids = t->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    engine::Object::Destroy((*it)->gameObject());
}

engine::Transform* Utils::FindTrans(engine::Transform* t, std::string_view name) {
  if (!t) return nullptr;
  // The transform itself is tested first, so it wins over a descendant of the same name.
  if (t->gameObject()->name() == name) return t;
  return t->FindDeep(name);
}

engine::Vector3 Utils::GetPositionInScreen(const engine::Vector3& point, float width,
                                           float height) {
  engine::Vector3 out = point;
  int halfWidth = engine::Screen::width() / 2;
  int halfHeight = engine::Screen::height() / 2;
  // Coordinates count from the screen's centre, and the box reaches right and down from the point.
  // On an 800 by 600 screen, a 100 by 80 box at (350, -250) moves to (300, -220). Only the right
  // and bottom edges are tested.
  if (point.x + width > static_cast<float>(halfWidth))
    out.x = static_cast<float>(halfWidth) - width;
  if (point.y - height < -static_cast<float>(halfHeight))
    out.y = -static_cast<float>(halfHeight) + height;
  return out;
}

}  // namespace varnos
