/*
 * Plays a window's opening or closing node list and lets code attach its own actions to a custom
 * node in either list. Both directions go through the same static helpers, which take the list to
 * work on. Binding and creating change the stored lists, while a play runs on a copy, so actions
 * have to be attached before the play starts to take part in it.
 */
#include "ui/window/UITweenRunControl.h"

#include <memory>

#include "ui/window/UITweenStep.h"

namespace varnos {

bool UITweenRunControl::PlayOpen(Callback callback) { return Play(openTween, std::move(callback)); }

bool UITweenRunControl::PlayClose(Callback callback) {
  return Play(closeTween, std::move(callback));
}

bool UITweenRunControl::Play(const std::vector<CurveNode>& list, Callback callback) {
  if (list.empty()) {
    // The counter further down is tested only when a root completes, so with no roots this is the
    // one place that can report.
    UITweenStep::Report(callback);
    return false;
  }
  // The play owns its copy of the roots and counts against their number, so a window changed or
  // gone meanwhile neither breaks the play nor keeps its callback from coming.
  auto roots = std::make_shared<std::vector<CurveNode>>(list);
  auto count = std::make_shared<std::size_t>(0);
  // Fixed before the first root starts. With three roots, one that ends inside its own Play call
  // makes the count 1 of 3, so nothing is reported early.
  const std::size_t total = roots->size();
  Callback once = UITweenStep::Once(std::move(callback));
  for (CurveNode& node : *roots) {
    // Capturing the copied roots keeps the nodes alive for as long as a completion is still held;
    // count is shared by the completions of this play alone.
    node.Play([count, total, roots, once] {
      if (++*count == total) UITweenStep::Report(once);
    });
  }
  return true;
}

CurveNode* UITweenRunControl::FindCustomNode(std::vector<CurveNode>& list) {
  // A pointer, because it is moved down one level per round. The node returned lies inside the
  // caller's vectors, so adding to or clearing those can leave the result dangling.
  std::vector<CurveNode>* level = &list;
  while (!level->empty()) {
    CurveNode& first = level->front();
    if (first.tweenType == TweenType::CustomTween) return &first;
    level = &first.nextTweenNode;
  }
  return nullptr;
}

void UITweenRunControl::Bind(std::vector<CurveNode>& list, CurveNode::AnimationCallback play,
                             CurveNode::AnimationRestore restore) {
  CurveNode* node = FindCustomNode(list);
  if (!node) return;
  node->animationCallback = std::move(play);
  node->animationRestore = std::move(restore);
}

void UITweenRunControl::CreateCustom(std::vector<CurveNode>& list,
                                     CurveNode::AnimationCallback play,
                                     CurveNode::AnimationRestore restore) {
  // An existing node keeps the actions it has; replacing them is the job of Bind.
  if (FindCustomNode(list)) return;
  CurveNode node;
  node.tweenType = TweenType::CustomTween;
  node.animationCallback = std::move(play);
  node.animationRestore = std::move(restore);
  list.push_back(std::move(node));
}

void UITweenRunControl::OpenCallBackBinding(CurveNode::AnimationCallback openAnimation,
                                            CurveNode::AnimationRestore restoreAnimation) {
  Bind(openTween, std::move(openAnimation), std::move(restoreAnimation));
}

void UITweenRunControl::CloseCallBackBinding(CurveNode::AnimationCallback closeAnimation,
                                             CurveNode::AnimationRestore restoreAnimation) {
  Bind(closeTween, std::move(closeAnimation), std::move(restoreAnimation));
}

void UITweenRunControl::CreateCustomOpenCurve(CurveNode::AnimationCallback openAnimation,
                                              CurveNode::AnimationRestore restoreAnimation) {
  CreateCustom(openTween, std::move(openAnimation), std::move(restoreAnimation));
}

void UITweenRunControl::CreateCustomCloseCurve(CurveNode::AnimationCallback closeAnimation,
                                               CurveNode::AnimationRestore restoreAnimation) {
  CreateCustom(closeTween, std::move(closeAnimation), std::move(restoreAnimation));
}

// The four resets act on the stored nodes, not on the copies held by a running play.
void UITweenRunControl::ResetOpenAnimToEnd() {
  for (CurveNode& n : openTween) n.ResetToEnd();
}

void UITweenRunControl::ResetOpenAnimToStar() {
  for (CurveNode& n : openTween) n.ResetToStar();
}

void UITweenRunControl::ResetCloseAnimToEnd() {
  for (CurveNode& n : closeTween) n.ResetToEnd();
}

void UITweenRunControl::ResetCloseAnimToStar() {
  for (CurveNode& n : closeTween) n.ResetToStar();
}

void UITweenRunControl::Reflect(engine::Fields& f) {
  f("openTween", openTween)("closeTween", closeTween);
}

}  // namespace varnos
