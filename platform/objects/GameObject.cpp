/*
 * Creates, activates, clones and destroys the objects of the world tree and their components. A
 * new object joins a parent or the runtime's root list, Attach adds components to it, and Wake
 * runs Awake before enabling them. ObjectBuilder follows the same path with objects held asleep
 * until Finish, and Instantiate clones through it. Callbacks may add or destroy objects and
 * components, so flags are settled before they run, and the loops that call them work on copied
 * lists, mostly of Refs that are tested again before use.
 */
#include "platform/objects/GameObject.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/objects/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : runtime_(&Runtime::Require()), name_(std::move(name)) {
  transform_ = new Transform();
  transform_->gameObject_ = this;
  // The transform bypasses Attach and counts as awake from the start, so no Awake is run for it,
  // and it takes index 0 of components_.
  transform_->awoken_ = true;
  // Most objects carry a few components: room for them at once rather than growing twice.
  components_.reserve(4);
  components_.push_back(transform_);
  // Balanced in DestroyTree rather than in the destructor, so a buried object no longer counts.
  ++runtime_->objectCount_;
}

GameObject::~GameObject() {
  // Components taken out by DestroyComponent have left this list, so they are not deleted here a
  // second time.
  for (Component* c : components_) delete c;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  if (parent) {
    go->transform_->AttachTo(parent, -1);
  } else {
    go->MakeRoot();
  }
  // Set before the parent's hooks run, so that they see the final flag. Under an inactive parent,
  // a new object has activeSelf_ true and activeInHierarchy_ false.
  go->activeInHierarchy_ = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (parent) parent->gameObject()->NotifyChildrenChanged();
  return go;
}

void GameObject::CollectHooked(std::uint8_t hook, std::vector<Ref<Component>>& out) const {
  // The object's mask joins those of its components, so an object where none takes this hook is
  // left without a scan.
  if (!(hierarchyHooks_ & hook) || destroying_) return;
  for (Component* c : components_)
    if ((c->hierarchyHooks_ & hook) && c->awoken_ && !c->destroying_) out.emplace_back(c);
}

void GameObject::RunHooks(const std::vector<Ref<Component>>& hooked, std::uint8_t hook) {
  for (const Ref<Component>& ref : hooked) {
    Component* c = ref.get();
    // An earlier hook in this loop may have destroyed the component after it was collected.
    if (!c || c->destroying_) continue;
    // Expects a single hook bit: a combined mask would match no case and call nothing.
    switch (hook) {
      case kParentChangedHook:
        Runtime::Guard(*c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
        break;
      case kChildrenChangedHook:
        Runtime::Guard(*c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
        break;
      case kActiveChangedHook:
        Runtime::Guard(*c, "OnActiveInHierarchyChanged", [c] { c->OnActiveInHierarchyChanged(); });
        break;
      default:
        break;
    }
  }
}

void GameObject::NotifyChildrenChanged() {
  if (!(hierarchyHooks_ & kChildrenChangedHook)) return;
  std::vector<Ref<Component>> hooked;
  CollectHooked(kChildrenChangedHook, hooked);
  RunHooks(hooked, kChildrenChangedHook);
}

void GameObject::MakeRoot() {
  if (isRoot_) return;
  runtime_->roots_.push_back(this);
  // List iterators stay valid while other roots come and go, so UnmakeRoot can erase this one
  // without a search.
  rootIt_ = std::prev(runtime_->roots_.end());
  isRoot_ = true;
}

void GameObject::UnmakeRoot() {
  if (!isRoot_) return;
  runtime_->roots_.erase(rootIt_);
  isRoot_ = false;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  if (ComponentRegistry::IsA(typeName, Transform::StaticTypeName())) {
    Log::Error("'" + name_ + "' already has its Transform");
    return nullptr;
  }
  Component* c = ComponentRegistry::Create(typeName);
  if (!c) {
    Log::Error("Unknown component class '" + std::string(typeName) + "' for '" + name_ + "'");
    return nullptr;
  }
  return Attach(c, true);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (Component* c : components_)
    if (c->TypeName() == typeName) return c;
  return nullptr;
}

Component* GameObject::Attach(Component* c, bool wake) {
  c->gameObject_ = this;
  if (const ComponentType* type = ComponentRegistry::Find(c->TypeName());
      type && type->name == c->TypeName()) {
    c->hasUpdate_ = type->hasUpdate;
    c->hasLateUpdate_ = type->hasLateUpdate;
    c->hierarchyHooks_ = type->hierarchyHooks;
  } else {
    // A class without a registration: schedule it in case it overrides the callbacks.
    c->hasUpdate_ = c->hasLateUpdate_ = true;
    c->hierarchyHooks_ = kAllHierarchyHooks;
  }
  // DestroyComponent does not take bits out again; a stale one costs only a scan, since
  // CollectHooked tests each component's own mask.
  hierarchyHooks_ |= c->hierarchyHooks_;
  components_.push_back(c);
  // The component is already in the list, so its Awake can find it through GetComponent. On a
  // sleeping object, waking is left to ObjectBuilder::Finish.
  if (wake && !asleep_) Wake(c);
  return c;
}

void GameObject::Wake(Component* c) {
  if (c->awoken_) return;
  // Set before the call, so that a nested Wake cannot run Awake twice.
  c->awoken_ = true;
  Runtime::Guard(*c, "Awake", [c] { c->Awake(); });
  // Awake may have destroyed its own component, which must then not be enabled.
  if (c->alive()) c->SyncEnabled();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // First settle the flags of the whole subtree, then deliver the callbacks, so that callbacks
  // see a consistent hierarchy and may change it again.
  std::vector<Ref<GameObject>> changed;
  std::function<void(GameObject*, bool)> settle = [&](GameObject* go, bool parentActive) {
    bool now = go->activeSelf_ && parentActive;
    // An unchanged flag ends the descent, because the flags below depend on it. If B is switched
    // off itself, switching its parent A off or on does not visit B's children.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    changed.emplace_back(go);
    for (Transform* child : go->transform_->children_) settle(child->gameObject(), now);
  };
  Transform* parent = transform_->parent_;
  settle(this, !parent || parent->gameObject()->activeInHierarchy_);
  std::vector<Ref<Component>> hooked;
  for (const Ref<GameObject>& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    std::vector<Ref<Component>> comps(go->components_.begin(), go->components_.end());
    for (const Ref<Component>& c : comps)
      if (c) c->SyncEnabled();
    // Collected only after the loop above, so components destroyed by its callbacks are left out.
    hooked.clear();
    go->CollectHooked(kActiveChangedHook, hooked);
    RunHooks(hooked, kActiveChangedHook);
  }
}

void GameObject::DestroyComponent(Component* c) {
  if (c == transform_) {
    Log::Error("A Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  if (c->destroying_) return;
  // Marked before any callback, so that destroying the component again from inside one returns at
  // the check above.
  c->destroying_ = true;
  c->SyncEnabled();
  // A component that never woke gets no OnDestroy.
  if (c->awoken_) Runtime::Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
  // Must leave the list before it is buried, or ~GameObject would delete it as well.
  std::erase(components_, c);
  runtime_->Forget(c);
  runtime_->routines().StopOwned(c);
  c->MarkDead();
  runtime_->Bury(c);
}

// Works in passes over the whole tree: mark, disable, call OnDestroy, unlink from the parent, then
// bury. No object of the tree is marked dead here until each OnDestroy has run, so these callbacks
// can still reach one another.
void GameObject::DestroyTree() {
  if (destroying_) return;
  std::vector<GameObject*> tree;
  std::function<void(GameObject*)> collect = [&](GameObject* go) {
    if (go->destroying_) return;
    go->destroying_ = true;
    tree.push_back(go);
    for (Transform* child : go->transform_->children_) collect(child->gameObject());
  };
  collect(this);

  for (GameObject* go : tree) {
    std::vector<Component*> comps = go->components_;
    for (Component* c : comps) {
      if (c->destroying_) continue;
      c->destroying_ = true;
      c->SyncEnabled();
    }
  }
  for (GameObject* go : tree) {
    std::vector<Component*> comps = go->components_;
    for (Component* c : comps)
      if (c->awoken_ && c != go->transform_)
        Runtime::Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
  }

  // Held as a Ref because callbacks of a nested DestroyTree below may destroy the parent before it
  // is notified.
  Ref<GameObject> formerParent;
  if (transform_->parent_) {
    formerParent = Ref<GameObject>(transform_->parent_->gameObject());
    transform_->Detach();
  } else {
    UnmakeRoot();
  }

  std::function<void(GameObject*)> release = [&](GameObject* go) {
    // Copied because a nested DestroyTree detaches the child from its parent while this loop runs.
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* child : kids) {
      GameObject* cg = child->gameObject();
      if (!cg->destroying_) {
        // Added by one of the callbacks above: it goes the normal way, callbacks included.
        cg->DestroyTree();
      } else {
        release(cg);
      }
    }
    go->transform_->children_.clear();
    for (Component* c : go->components_) {
      runtime_->Forget(c);
      runtime_->routines().StopOwned(c);
      c->MarkDead();
    }
    go->MarkDead();
    --runtime_->objectCount_;
    runtime_->Bury(go);
  };
  release(this);
  if (formerParent) formerParent->NotifyChildrenChanged();
}

// Builds the whole tree first and copies fields second, since a field may refer to an object
// cloned later in the walk. The copies sleep until Finish, so their Awake sees the copied fields.
GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  if (!original || original->destroying_) return nullptr;
  ObjectBuilder builder;
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> pairs;

  std::function<GameObject*(const GameObject*, Transform*)> build = [&](const GameObject* src,
                                                                        Transform* under) {
    GameObject* dst = builder.NewObject(src->name_, under, src->activeSelf_);
    dst->layer_ = src->layer_;
    dst->transform_->SetLocalPosition(src->transform_->localPosition_);
    dst->transform_->SetLocalRotation(src->transform_->localRotation_);
    dst->transform_->SetLocalScale(src->transform_->localScale_);
    copies[src] = dst;
    copies[src->transform_] = dst->transform_;
    // Starts at 1 because index 0 is the transform, which NewObject has made and which is copied
    // above.
    for (std::size_t i = 1; i < src->components_.size(); ++i) {
      Component* sc = src->components_[i];
      Component* dc = builder.AddComponent(dst, sc->TypeName());
      // A skipped component gets no entry in copies, so references to it keep pointing at the
      // original.
      if (!dc) {
        Log::Error("Cannot clone component '" + std::string(sc->TypeName()) + "' of '" +
                   src->name_ + "': its class is not registered");
        continue;
      }
      // Written directly, as the copy is still asleep; SyncEnabled in Finish acts on it later.
      dc->enabled_ = sc->enabled_;
      copies[sc] = dc;
      pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src->transform_->children_) build(child->gameObject(), dst->transform_);
    return dst;
  };
  GameObject* root = build(original, parent);
  root->name_ += "(Clone)";

  RefRemap remap = [&](Object* o) -> Object* {
    auto it = copies.find(o);
    return it == copies.end() ? o : it->second;
  };
  for (auto [src, dst] : pairs) {
    std::vector<NamedField> from = CollectFields(*src);
    std::vector<NamedField> to = CollectFields(*dst);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
      if (from[i].name != to[i].name || from[i].ref.kind != to[i].ref.kind) continue;
      CopyField(to[i].ref, from[i].ref, remap);
    }
  }
  builder.Finish();
  return root;
}

// ---- ObjectBuilder ----

ObjectBuilder::~ObjectBuilder() {
  // A builder that goes out of scope unfinished still wakes what it made.
  if (!finished_) Finish();
}

GameObject* ObjectBuilder::NewObject(std::string name, Transform* parent, bool active) {
  auto* go = new GameObject(std::move(name));
  // Makes Attach leave new components unwoken until Finish clears it.
  go->asleep_ = true;
  go->activeSelf_ = active;
  if (parent) {
    go->transform_->AttachTo(parent, -1);
    GameObject* above = parent->gameObject();
    // A parent that is asleep needs no notice. Live ones are listed once, so three children built
    // under the same parent cause one notice.
    if (!above->asleep_ &&
        std::find(outerParents_.begin(), outerParents_.end(), above) == outerParents_.end())
      outerParents_.emplace_back(above);
  } else {
    go->MakeRoot();
  }
  go->activeInHierarchy_ = active && (!parent || parent->gameObject()->activeInHierarchy_);
  objects_.emplace_back(go);
  return go;
}

Component* ObjectBuilder::AddComponent(GameObject* object, std::string_view typeName) {
  // Returns null without logging, unlike GameObject::AddComponent; Instantiate logs the failure
  // itself.
  if (ComponentRegistry::IsA(typeName, Transform::StaticTypeName())) return nullptr;
  Component* c = ComponentRegistry::Create(typeName);
  return c ? Add(object, c) : nullptr;
}

Component* ObjectBuilder::Add(GameObject* object, Component* c) {
  object->Attach(c, false);
  return c;
}

void ObjectBuilder::Finish() {
  finished_ = true;
  // Cleared on all objects before the first Awake, so a component that an Awake adds to any of
  // them is woken at once by Attach.
  for (const Ref<GameObject>& ref : objects_)
    if (ref) ref->asleep_ = false;
  // Every component is awake before any is enabled, so OnEnable sees its whole tree awake.
  for (const Ref<GameObject>& ref : objects_) {
    if (!ref) continue;
    std::vector<Ref<Component>> comps(ref->components_.begin(), ref->components_.end());
    for (const Ref<Component>& c : comps) {
      // Passes over transforms, and components that an earlier Awake added and Attach has already
      // woken.
      if (!c || c->awoken_) continue;
      c->awoken_ = true;
      Component* raw = c.get();
      Runtime::Guard(*raw, "Awake", [raw] { raw->Awake(); });
    }
  }
  for (const Ref<GameObject>& ref : objects_) {
    if (!ref) continue;
    std::vector<Ref<Component>> comps(ref->components_.begin(), ref->components_.end());
    for (const Ref<Component>& c : comps)
      if (c) c->SyncEnabled();
  }
  objects_.clear();
  std::vector<Ref<GameObject>> parents = std::move(outerParents_);
  outerParents_.clear();
  for (const Ref<GameObject>& p : parents)
    if (p) p->NotifyChildrenChanged();
}

}  // namespace engine
