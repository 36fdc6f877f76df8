#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent, and the ordered children. Every object
// has exactly one, made with it.
//
// The world placement (matrix, rotation, lossy scale) is cached: a change of the local placement
// or of the parent marks the subtree stale, and the next read recomputes only the stale chain
// above the one read. hasChanged is set on every change of this or an ancestor's placement (and
// for a new object) and stays set until cleared, so systems that batch or sort can check it
// instead of comparing placements every frame.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform, Component)

 public:
  Transform* parent() const { return parent_; }
  // Counts the moves of any transform to another parent, so that what depends on the objects
  // above one (the panel above, say) is looked up again only after one.
  static std::uint64_t hierarchyEpoch() { return hierarchyEpoch_; }
  // Moves under a new parent (nullptr: a root object), keeping the world placement when asked.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(childCount() - 1); }

  // A descendant by "a/b/c" path of child names (inactive ones included); nullptr when absent.
  Transform* Find(std::string_view path) const;
  // The first descendant with the name, depth first, inactive ones included.
  Transform* FindDeep(std::string_view name) const;

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  bool hasChanged() const { return hasChanged_; }
  // Clearing affects this transform only; setting it too.
  void SetHasChanged(bool changed);

  Vector3 position() const {
    const Matrix4x4& m = World().matrix;
    return {m.m03, m.m13, m.m23};
  }
  void SetPosition(const Vector3& p);
  Quaternion rotation() const { return World().rotation; }
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const { return World().scale; }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const { return World().matrix; }
  // Changes whenever the world placement is worked out afresh (this or an ancestor moved): a
  // value no other placement of the process had, so that a back end may keep what it drew.
  std::uint64_t worldVersion() const { return World().version; }
  // Changes whenever the placement under the parent changes (a local setter, another parent),
  // to a value greater than any given before: the largest along a chain of transforms changes
  // exactly when the placement relative to the chain's top does.
  std::uint64_t localVersion() const { return localVersion_; }
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(const Vector3& p) const { return World().matrix.MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
  }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulers, Space space = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

  void Reflect(Fields& f) override;

 private:
  friend class GameObject;
  friend class ObjectBuilder;

  struct WorldPlacement {
    Matrix4x4 matrix;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};
    std::uint64_t version = 0;
  };

  void Detach();
  void AttachTo(Transform* parent, int index);
  const WorldPlacement& World() const {
    if (worldStale_) Recompute();
    return world_;
  }
  void Recompute() const;
  // This transform and its subtree: placement stale, hasChanged set.
  void MarkChanged();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_{1, 1, 1};
  // A stale transform has only stale descendants, so a clean one has only clean ancestors.
  mutable WorldPlacement world_;
  mutable bool worldStale_ = true;
  bool hasChanged_ = true;
  static inline std::uint64_t hierarchyEpoch_ = 1;
  static inline std::uint64_t localVersions_ = 0;
  std::uint64_t localVersion_ = ++localVersions_;
  void LocalMoved() { localVersion_ = ++localVersions_; }
  // This transform and every descendant have hasChanged set: a change that finds the subtree
  // stale and marked already has nothing left to do.
  bool subtreeMarked_ = true;
};

}  // namespace engine
