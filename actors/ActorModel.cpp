/*
 * Passes a target's facing and clip requests on to its model canvas, which OnInit binds and
 * OnDestroy lets go. Direction calls store the facing first, so it is kept even for an actor
 * without a model.
 */
#include "actors/ActorModel.h"

#include "core/Utils.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace varnos {

void ActorModel::OnInit() {
  LifeTarget::OnInit();
  // The cast gives null for a canvas of another kind, and the facing and the opening clip are then
  // skipped.
  actorCanvas = dynamic_cast<ActorCanvas*>(canvas.get());
  ActorCanvas* model = actorCanvas.get();
  if (!model) return;
  if (engine::Transform* fbx = model->actorFBX.get()) fbx->gameObject()->SetActive(true);
  SetDirection(moveDir());
  ForcePlayAnimation("stand");
}

void ActorModel::OnDestroy() {
  if (ActorCanvas* model = actorCanvas.get()) model->RemoveWeapon();
  actorCanvas = nullptr;
  LifeTarget::OnDestroy();
}

void ActorModel::SetDirection(MoveDirection direction) {
  SetMoveDir(direction);
  if (ActorCanvas* model = actorCanvas.get()) model->SetDirection(direction);
}

void ActorModel::SetCurveDirection(MoveDirection direction) {
  SetMoveDir(direction);
  if (ActorCanvas* model = actorCanvas.get()) model->SetCurveDirection(direction);
}

void ActorModel::PlayAnimation(MoveDirection direction, std::string_view clipName, float speed,
                               Callback trigger, Callback complete) {
  // The turn is asked for before the clip. Without a model neither trigger nor complete is called,
  // so no caller may depend on them to go on.
  SetCurveDirection(direction);
  if (ActorCanvas* model = actorCanvas.get())
    model->Play(clipName, speed, std::move(trigger), std::move(complete));
}

void ActorModel::ForcePlayAnimation(std::string_view clipName) {
  if (ActorCanvas* model = actorCanvas.get()) model->ForcePlay(clipName);
}

void ActorModel::FaceToObj(const SceneObj* obj) {
  if (!obj) return;
  FaceToObj(Utils::ToSpriteDirection(obj->position() - position()));
}

void ActorModel::FaceToObj(MoveDirection direction) { SetCurveDirection(direction); }

}  // namespace varnos
