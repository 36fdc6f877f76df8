#pragma once

#include <functional>
#include <vector>

#include "platform/objects/Fields.h"
#include "ui/window/CurveNode.h"

namespace varnos {

// A window's opening and closing animations: each a list of root nodes started together, with
// one callback once the slowest root chain has finished (at once when the list is empty). Each
// play has its own count, so overlapping plays report separately.
class UITweenRunControl {
 public:
  using Callback = std::function<void()>;

  std::vector<CurveNode> openTween;
  std::vector<CurveNode> closeTween;

  bool HasOpenTween() const { return !openTween.empty(); }
  bool HasCloseTween() const { return !closeTween.empty(); }
  // False when there was nothing to play (the callback has already run), else true; the
  // callback may also have run already when no root node had anything to wait for.
  bool PlayOpen(Callback callback);
  bool PlayClose(Callback callback);

  // Bind the actions of the custom node found by FindCustomNode; nothing without one.
  void OpenCallBackBinding(CurveNode::AnimationCallback openAnimation,
                           CurveNode::AnimationRestore restoreAnimation);
  void CloseCallBackBinding(CurveNode::AnimationCallback closeAnimation,
                            CurveNode::AnimationRestore restoreAnimation);
  // Append a custom root node with these actions, unless FindCustomNode finds one already.
  void CreateCustomOpenCurve(CurveNode::AnimationCallback openAnimation,
                             CurveNode::AnimationRestore restoreAnimation);
  void CreateCustomCloseCurve(CurveNode::AnimationCallback closeAnimation,
                              CurveNode::AnimationRestore restoreAnimation);

  void ResetOpenAnimToEnd();
  void ResetOpenAnimToStar();
  void ResetCloseAnimToEnd();
  void ResetCloseAnimToStar();

  // The first node of the list if it is a custom node, else the same search in that node's next
  // nodes; only first nodes are looked at. nullptr when a level is empty.
  static CurveNode* FindCustomNode(std::vector<CurveNode>& list);

  void Reflect(engine::Fields& f);

 private:
  static bool Play(const std::vector<CurveNode>& list, Callback callback);
  static void Bind(std::vector<CurveNode>& list, CurveNode::AnimationCallback play,
                   CurveNode::AnimationRestore restore);
  static void CreateCustom(std::vector<CurveNode>& list, CurveNode::AnimationCallback play,
                           CurveNode::AnimationRestore restore);
};

}  // namespace varnos
