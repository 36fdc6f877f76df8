#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/ITileMap.h"
#include "core/MoveDirection.h"
#include "core/SceneObjType.h"
#include "core/TileMapLayer.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/PerRuntime.h"
#include "platform/objects/Transform.h"

namespace varnos {

// Small shared operations: the three ways the map names a place (cell coordinate xPos/yPos,
// tile column and row x/y of the staggered tile map, world point), cell distances and keys, the
// four facings, short texts for numbers and countdowns, named placeholders, MD5 text.
// Integer arithmetic wraps at 32 bits like the game's rules, never overflowing.
class Utils {
 public:
  // The tile map of the current map stage, or nullptr; installed by the root object in the
  // current runtime. Called on every use; without a tile map the conversions answer zero.
  static inline engine::PerRuntime<std::function<ITileMap*()>> getTileMap;
  // Gives the text of a placeholder name.
  using FormatStrHandle = std::function<std::string(const std::string& name)>;

  // Indexed by MoveDirection.
  static constexpr std::array<engine::Vector2, 4> dirPoint{
      {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}}};
  static constexpr std::array<int, 4> dirPointX{0, 1, 0, -1};
  static constexpr std::array<int, 4> dirPointY{1, 0, -1, 0};
  static constexpr std::array<engine::Vector2, 4> obliquePoint{
      {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}, {-1.0f, 1.0f}}};

  // ---- coordinates ----
  // Inverse of each other for every row y >= 0.
  static void TileXYToCoordinate(int x, int y, int& xPos, int& yPos);
  static void CoordinationToTileXY(int xPos, int yPos, int& x, int& y);
  static engine::Vector3 CoordinationToPoint(int xPos, int yPos);
  static void PointToTileXY(const engine::Vector3& point, int& x, int& y);
  // Also for points off the map.
  static void PointToCoordination(const engine::Vector3& point, int& xPos, int& yPos);
  static int GetLayerSortingOrder(TileMapLayer layer);
  static int GetLayerSortingOrder(int layerIndex);
  static int GetLayerIndex(TileMapLayer layer);

  // ---- distances and cell keys ----
  static int GetCoordinateDistance(int x1, int x2, int y1, int y2);
  static int GeRangeDistance(int x1, int x2, int y1, int y2);
  static bool InCircle(int xPos, int yPos, int x, int y, float radius);
  // The cell key of the obstacle set and the path finder (not a tile key).
  static int GetCoordinateXY(int x, int y);
  // Tile keys of the band of cells in front of a cell, across the band then along the facing.
  static std::vector<std::int32_t> GetGridPoint(int xPos, int yPos, int halfWidth, int depth,
                                                MoveDirection direction);
  // Tile keys of the square of 2 count cells a side around a cell, column by column.
  static std::vector<std::int32_t> GetGridPoint(int xPos, int yPos, int count);

  // ---- facings ----
  static MoveDirection GetOffDirection(MoveDirection direction);
  static MoveDirection GetBackDirection(MoveDirection direction);
  static MoveDirection GetOffMoveDirection(int x1, int y1, int x2, int y2);
  static MoveDirection ToSpriteDirection(const engine::Vector3& direction);
  // The unit world vector from the cell towards its neighbour in that facing.
  static engine::Vector3 ToSpriteDirection(int xPos, int yPos, MoveDirection direction);
  static float MoveDirectionAngle(MoveDirection direction);
  static engine::Vector3 MoveDirectionEuler(MoveDirection direction);
  static engine::Vector2 Direction(MoveDirection direction);
  static void GetNextPoint(MoveDirection direction, int xPos, int yPos, int d, int& x, int& y);
  static engine::Vector2 GetNextPoint(MoveDirection direction, int xPos, int yPos, int d);

  // ---- texts and numbers ----
  static std::string ToDoubleZeroString(std::int64_t value);
  // "mm:ss" below an hour, else "h:mm:ss".
  static std::string GetNormalCDString(std::int64_t seconds);
  static std::string GetCountStr(int count);
  static std::string GetNumberStr(int value);
  static std::string GetNumberFontString(std::string_view text, std::string_view prefix);
  static std::string GetNumberFontString(int value, std::string_view prefix);
  // "rrggbb", alpha ignored.
  static std::string ColorToString(const engine::Color& colour);
  // "[rrggbb]text[-]".
  static std::string RichTextByColor(std::string_view text, const engine::Color& colour);
  static bool IsSpecialChat(std::string_view text);
  static std::string GetMD5(std::string_view bytes);
  // Replaces every "{name}" by the handler's text for the name, in one pass; see the definition.
  static std::string GetFormatStr(std::string_view text, const FormatStrHandle& handler);

  // ---- other ----
  static int BitCount(int value);
  static int GetRowLimitCount(int count, int columns, int minRows);
  // A shuffled copy.
  template <class T>
  static std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> rest = list;
    std::vector<T> out;
    out.reserve(rest.size());
    while (!rest.empty()) {
      int i = engine::Random::Range(0, static_cast<int>(rest.size()));
      out.push_back(std::move(rest[static_cast<std::size_t>(i)]));
      rest.erase(rest.begin() + i);
    }
    return out;
  }
  static bool IsLowDevice() { return false; }
  static bool TransferCharToBool(char digit);
  static bool DontInteractionType(SceneObjType type);
  static bool DontObscured(SceneObjType type);
  static float GetQuadraticY(const engine::Vector2& vertex, const engine::Vector2& point, float x);
  static float GetPerLocation(float length, int index, int count);
  static float GetTabAnimationTime() { return 0.6f; }
  // Stops a worker thread: asks it to stop (it watches its stop token) and waits until it has,
  // since a thread cannot be ended safely from outside. A thread never waits for itself.
  static void AbortThread(std::jthread& thread);
  // An outline of the ellipse of half axes a (along x) and b (along y) around the centre, in 30
  // segments of debug lines (seen by developers only).
  static void DrawEllipse(const engine::Vector3& centre, float a, float b);
  static constexpr int kEllipseSegments = 30;

  // ---- engine objects ----
  // A missing transform or object is ignored (getters answer 0).
  static void SetPositionX(engine::Transform* t, float value);
  static void SetPositionY(engine::Transform* t, float value);
  static void SetPositionZ(engine::Transform* t, float value);
  static float GetPositionX(const engine::Transform* t);
  static float GetPositionY(const engine::Transform* t);
  static float GetPositionZ(const engine::Transform* t);
  static void SetLocalPositionX(engine::Transform* t, float value);
  static void SetLocalPositionY(engine::Transform* t, float value);
  static void SetLocalPositionZ(engine::Transform* t, float value);
  static float GetLocalPositionX(const engine::Transform* t);
  static float GetLocalPositionY(const engine::Transform* t);
  static float GetLocalPositionZ(const engine::Transform* t);
  // The local positions summed up to, not including, the ancestor (to the root when it is not
  // one); rotations and scales ignored.
  static engine::Vector3 GetOffPosition(const engine::Transform* t,
                                        const engine::Transform* ancestor);
  // Parents and then resets the local placement (zero, no rotation, scale one). A null parent
  // transform is the scene root; the object form does nothing for a missing parent object.
  static void SetTransParent(engine::GameObject* go, engine::Transform* parent);
  static void SetTransParent(engine::GameObject* go, engine::GameObject* parent);
  static void SetTransParent(engine::Transform* t, engine::Transform* parent);
  static void SetActive(engine::Transform* t, bool active);
  static void SwitchActive(engine::Transform* t);
  // Active objects only, the object itself included.
  static void SetLayer(engine::GameObject* go, int layer);
  // Every renderer at or below the object, inactive ones included.
  static void SetRender(engine::GameObject* go, bool show);
  // Last child first, at the end of the frame.
  static void DestroyAllChild(engine::Transform* t);
  // Depth first from the transform itself, inactive objects included.
  static engine::Transform* FindTrans(engine::Transform* t, std::string_view name);
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* go) {
    return go ? go->GetOrAddComponent<T>() : nullptr;
  }
  // The component on the child at the "/"-separated path.
  template <class T>
  static T* GetUIWidget(engine::Transform* t, std::string_view path) {
    if (!t) return nullptr;
    engine::Transform* child = t->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
  }
  // Keeps a box of width x height, extending right and down from the point, on a screen whose
  // origin is its centre.
  static engine::Vector3 GetPositionInScreen(const engine::Vector3& point, float width,
                                             float height);
};

}  // namespace varnos
