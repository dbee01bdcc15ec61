#pragma once
// The temporary scene list an action-list asset runs as. It is registered with the action-list asset
// manager (which outlives scenes) instead of the scene's manager, and its object is destroyed, at the end
// of the frame, once the asset manager lets the list go.
//
// An asset that may run several instances at once gives each instance its own copies of the actions;
// otherwise the instance runs the asset's own action objects (it takes its actions from the asset). The
// parameters are always the instance's own, copied from the asset's working parameters when it is made.

#include "platform/base/Subscription.h"
#include "px/scripting/ActionList.h"

namespace PX {

class RuntimeActionList : public ActionList {
  PX_TYPE(RuntimeActionList, ActionList)

  const ActionListAsset* assetSource = nullptr;

  // A new, empty instance for the asset, on an object named after it ("Intro", then "Intro 1" while one
  // instance runs, ...), made from the "RuntimeActionList" template when the data has one. Null without
  // a world.
  static RuntimeActionList* MakeFor(const ActionListAsset& asset);

  // Fills the list from the asset and, unless dontRun, runs it (skipping it when doSkip is set).
  void DownloadActions(const ActionListAsset* asset, Conversation* endConversation, int i, bool doSkip,
                       bool addToSkipQueue, bool dontRun = false);

  void BeginActionList(int i, bool addToSkipQueue) override;
  void Kill() override;
  void FinishPause() override;
  void AddResumeToManager(int startIndex) override;

  // Scene changes: an instance that survives them holds still while the scene changes.
  void Created() override;
  void Destroyed() override;

 protected:
  const ActionListAsset* EventAsset() const override { return assetSource; }

 private:
  bool SurvivesSceneChanges() const;

  Platform::Subscription beforeSceneChange_;
  Platform::Subscription afterSceneChange_;
};

}  // namespace PX
