#include "platform/objects/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine {

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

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

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& kids = parent_->children_;
  std::erase(kids, this);
  index = std::clamp(index, 0, static_cast<int>(kids.size()));
  kids.insert(kids.begin() + index, this);
}

void Transform::Detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent, int index) {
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
  go->RefreshActive();
}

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

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject()->name() == name) return child;
    if (Transform* t = child->FindDeep(name)) return t;
  }
  return nullptr;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 v = parent_ ? parent_->InverseTransformPoint(p) : p;
  v = Quaternion::Inverse(localRotation_) * (v - localPosition_);
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return Vector3(div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 r = parent_ ? parent_->InverseTransformVector(v) : v;
  r = Quaternion::Inverse(localRotation_) * r;
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return Vector3(div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z));
}

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    SetPosition(position() + TransformDirection(delta));
  } else {
    SetPosition(position() + delta);
  }
}

void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  if (space == Space::Self) {
    localRotation_ = localRotation_ * q;
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  if (dir.sqrMagnitude() == 0) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Reflect(Fields& f) {
  f("localPosition", localPosition_)("localRotation", localRotation_)("localScale", localScale_);
}

}  // namespace engine
