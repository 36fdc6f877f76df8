/*
 * Keeps the parent and child links of transforms and turns local placements into cached world
 * ones. Local setters store a value, take a new local version and mark the subtree stale; a later
 * world read reaches Recompute, which refreshes stale ancestors first. World setters convert into
 * the parent's space and go through the local setters, so both paths share the same marking.
 * SetParent ties the parts together: it relinks, refits the local values if asked, marks the
 * subtree, and only then runs the hooks.
 */
#include "platform/objects/Transform.h"

#include <algorithm>
#include <atomic>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine {

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// The walk starts at this transform itself, so a transform counts as its own child; SetParent
// relies on that to refuse a move under itself. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// A root has no parent list to search, so its index is its place among the runtime's roots, or 0
// when it is not listed there.
int Transform::GetSiblingIndex() const {
  if (!parent_) {
    int i = 0;
    for (GameObject* go : gameObject()->runtime_->roots()) {
      if (go == gameObject()) return i;
      ++i;
    }
    return 0;
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions after this child has been taken out: with children A, B, C, moving A
// to 2 leaves B, C and inserts at the end, giving B, C, A. Out-of-range values are clamped, and a
// root is left where it is.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& kids = parent_->children_;
  const int was = GetSiblingIndex();
  std::erase(kids, this);
  index = std::clamp(index, 0, static_cast<int>(kids.size()));
  kids.insert(kids.begin() + index, this);
  if (index != was) parent_->gameObject()->NotifyChildrenChanged();
}

// Leaves the object neither a child nor a listed root, so the caller must follow with AttachTo or
// MakeRoot, as SetParent does.
void Transform::Detach() {
  if (!parent_) return;
  ++hierarchyEpoch_;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

// Does not unlink from a former parent, so Detach or UnmakeRoot comes first. A negative index, or
// one at or past the end, appends.
void Transform::AttachTo(Transform* parent, int index) {
  ++hierarchyEpoch_;
  LocalMoved();
  parent_ = parent;
  auto& kids = parent->children_;
  if (index < 0 || index >= static_cast<int>(kids.size())) {
    kids.push_back(this);
  } else {
    kids.insert(kids.begin() + index, this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* go = gameObject();
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot move '" + go->name() + "' under its own descendant '" +
               parent->gameObject()->name() + "'");
    return;
  }
  if (parent && (parent->destroyed() || go->destroyed())) return;
  // Held by Ref because the former parent is still needed after the unlinking, when its hooks are
  // gathered.
  Ref<GameObject> formerParent(parent_ ? parent_->gameObject() : nullptr);
  // World values must be read before the links change; afterwards they would be worked out against
  // the new parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  if (parent_) {
    Detach();
  } else {
    go->UnmakeRoot();
  }
  if (parent) {
    AttachTo(parent, -1);
  } else {
    go->MakeRoot();
  }

  if (worldPositionStays) {
    if (parent) {
      // The local values are solved so that the new parent reproduces the old world placement: a
      // world scale of 6 under a parent scale of 2 becomes 3. An axis on which the parent's scale
      // is 0 has no solution and gets 0.
      localPosition_ = parent->InverseTransformPoint(worldPos);
      localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRot;
      Vector3 ps = parent->lossyScale();
      auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
      localScale_ =
          Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  // Relative to another parent now, even when the world placement stayed.
  LocalMoved();
  // Needed even though the reads above may have left this transform clean: its cached world
  // placement belongs to the old parent.
  MarkChanged();
  go->RefreshActive();

  // Every notice is gathered before any is delivered: a handler may move things again.
  std::vector<Ref<Component>> moved, before, after;
  std::vector<const Transform*> stack{this};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->CollectHooked(kParentChangedHook, moved);
    // Pushed in reverse so that the first child is popped first, which gathers the subtree parent
    // before child and in sibling order.
    stack.insert(stack.end(), t->children_.rbegin(), t->children_.rend());
  }
  if (formerParent) formerParent->CollectHooked(kChildrenChangedHook, before);
  if (parent) parent->gameObject()->CollectHooked(kChildrenChangedHook, after);
  GameObject::RunHooks(moved, kParentChangedHook);
  GameObject::RunHooks(before, kChildrenChangedHook);
  GameObject::RunHooks(after, kChildrenChangedHook);
}

// Empty parts are skipped, so "a//b" equals "a/b", and a path without any names gives nullptr. The
// first child matching a part is final: if two children are called "a" and only the second holds
// "b", "a/b" is not found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject()->name() == name) return child;
    if (Transform* t = child->FindDeep(name)) return t;
  }
  return nullptr;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Recursion brings the point into the parent's space first, then undoes translation, rotation and
// scale in that order, the reverse of how they are applied. With position x 10 and scale 2 under
// no parent, x 14 becomes (14 - 10) / 2 = 2. An axis scaled by 0 yields 0 instead of dividing.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 v = parent_ ? parent_->InverseTransformPoint(p) : p;
  v = Quaternion::Inverse(localRotation_) * (v - localPosition_);
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return Vector3(div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  return World().matrix.MultiplyVector(v);
}

// Like InverseTransformPoint but without the translation, since a vector has no position.
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 r = parent_ ? parent_->InverseTransformVector(v) : v;
  r = Quaternion::Inverse(localRotation_) * r;
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return Vector3(div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z));
}

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned by the rotation but not scaled, so a step of 1 stays 1 world unit long
    // on a scaled object.
    SetPosition(position() + TransformDirection(delta));
  } else {
    SetPosition(position() + delta);
  }
}

void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left to turn about the world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // A target at this very position gives no direction, so the rotation is kept.
  if (dir.sqrMagnitude() == 0) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Reflect(Fields& f) {
  f("localPosition", localPosition_)("localRotation", localRotation_)("localScale", localScale_);
  // A visit may have written the fields.
  LocalMoved();
  MarkChanged();
}

namespace {
// Exact: a change however small moves what is drawn.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

void Transform::SetLocalPosition(const Vector3& p) {
  if (Same(p, localPosition_)) return;
  localPosition_ = p;
  LocalMoved();
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  if (Same(q, localRotation_)) return;
  localRotation_ = q;
  LocalMoved();
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
  if (Same(s, localScale_)) return;
  localScale_ = s;
  LocalMoved();
  MarkChanged();
}

void Transform::SetHasChanged(bool changed) {
  hasChanged_ = changed;
  if (changed) return;
  // The mark promises that all descendants have hasChanged set, which is now untrue for this
  // transform and those above it. The climb can stop at the first unmarked one, because its
  // ancestors are unmarked too.
  for (Transform* t = this; t && t->subtreeMarked_; t = t->parent_) t->subtreeMarked_ = false;
}

void Transform::MarkChanged() {
  // Staleness alone is not enough to stop: if a flag was cleared while the subtree was still
  // stale, the walk must go on to set it again.
  if (worldStale_ && subtreeMarked_) return;
  worldStale_ = hasChanged_ = subtreeMarked_ = true;
  // Recursion as deep as the tree, without a heap stack: a scrolling list moves an object with
  // a hundred children every frame.
  for (Transform* child : children_) child->MarkChanged();
}

namespace {
// a * b for matrices whose last row is 0 0 0 1, as placements are.
Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 m;
  m.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20;
  m.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21;
  m.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22;
  m.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03;
  m.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20;
  m.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21;
  m.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22;
  m.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13;
  m.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20;
  m.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21;
  m.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22;
  m.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23;
  return m;
}
}  // namespace

void Transform::Recompute() const {
  // Only the stale chain: a clean parent has only clean ancestors.
  if (parent_ && parent_->worldStale_) parent_->Recompute();
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    const WorldPlacement& p = parent_->world_;
    world_.matrix = MultiplyAffine(p.matrix, local);
    world_.rotation = p.rotation * localRotation_;
    // Scales multiply per axis without regard to rotation, so this only approximates the matrix
    // when a turned child sits under an unevenly scaled parent.
    world_.scale = Vector3::Scale(p.scale, localScale_);
  } else {
    world_.matrix = local;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  // One counter serves all transforms, so no two computed placements share a version; it starts at
  // 1 because 0 is the value before the first computation. Relaxed order suffices, as only
  // uniqueness matters.
  static std::atomic<std::uint64_t> versions{1};
  world_.version = versions.fetch_add(1, std::memory_order_relaxed);
  worldStale_ = false;
}

}  // namespace engine
