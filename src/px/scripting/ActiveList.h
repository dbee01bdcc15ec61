#pragma once
// One entry of a list manager's register: a list that runs, or one that must be remembered because it will
// resume, is queued for skipping or waits for a conversation to give it back control. Entries of lists
// made from assets also name the asset, so that they outlive the temporary list.

#include <cstdint>
#include <string>
#include <vector>

#include "px/core/Framework.h"

namespace PX::Platform {
class Scene;
}

namespace PX {

class ActionList;
class ActionListAsset;
class Conversation;

struct ActiveList {
  Ref<ActionList> actionList;
  const ActionListAsset* actionListAsset = nullptr;
  int startIndex = 0;  // where it started, or the conversation action it stopped at
  bool inSkipQueue = false;
  bool isRunning = false;
  bool isConversationOverride = false;
  std::vector<int> resumeIndices;
  Ref<Conversation> conversationOnEnd;
  std::string parameterData;  // the list's parameters as text, taken when it paused
  // Names the entry while registers change under a walk; unique for the run.
  std::uint64_t serial = 0;

  ActiveList() = default;
  // A running entry for the list (with its asset when it is made from one), which opens the list's
  // conversation when it ends.
  ActiveList(ActionList* list, const ActionListAsset* asset, bool inSkipQueue, int startIndex);

  // Running while its list still exists.
  bool IsRunning() const;
  // Entries that are not necessary are purged.
  bool IsNecessary() const;
  void ClearNecessity();
  bool CanResetSkipVars() const { return !IsRunning() && !inSkipQueue; }
  // An asset entry whose asset pauses gameplay and may run while pause menus are on.
  bool CanUnfreezePauseMenus() const;
  bool IsFor(const ActionList* list) const;
  bool IsFor(const ActionListAsset* asset) const { return asset && actionListAsset == asset; }
  // True when the list runs that action.
  bool Contains(const class Action* action) const;

  // Stops the list (and leaves the skip queue when asked); a temporary list's object is destroyed at the
  // end of the frame.
  void Reset(bool removeFromSkipQueue);
  // The list's parameters as text, kept for resuming.
  void UpdateParameterData();

  // The entry as save text: identity, resume indices ("]"-joined), start index, skip queue and running
  // flags, the end conversation's constant ID and the parameter data, joined by ":". Empty for a running
  // entry and for a scene list that cannot be found again in `scene` (no constant ID, another scene).
  std::string GetSaveData(const Platform::Scene* scene) const;
  // Takes fields 2 to 7 of a save entry split on ":" (the identity is the caller's to find).
  void LoadSaveFields(const std::vector<std::string>& fields);
};

}  // namespace PX
