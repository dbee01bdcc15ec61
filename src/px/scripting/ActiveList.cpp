/*
 * Keeps the state of one list entry while the list runs, pauses, is saved and is loaded again.
 * GetSaveData writes the stored parameterData and does not ask the list for it, so
 * UpdateParameterData has to run first for current values to be saved. GetSaveData and
 * LoadSaveFields depend on the same field order, so a change to one needs the same change in the
 * other.
 */
#include "px/scripting/ActiveList.h"

#include "platform/base/NumberText.h"
#include "platform/world/World.h"
#include "px/core/PXDebug.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/SaveText.h"
#include "px/speech/Conversation.h"

namespace PX {

namespace {

int ConstantIDOf(const Object& object) {
  const ConstantID* identity = object.GetComponent<ConstantID>();
  return identity ? identity->constantID : 0;
}

// The indices 2 and 5 give "2]5". No indices give an empty text, which LoadSaveFields reads back
// as none.
std::string JoinIndices(const std::vector<int>& indices) {
  std::string text;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) text += "]";
    text += Platform::FormatInt(indices[i]);
  }
  return text;
}

}  // namespace

ActiveList::ActiveList(ActionList* list, const ActionListAsset* asset, bool queued, int start)
    : actionList(list),
      actionListAsset(asset),
      startIndex(start),
      inSkipQueue(queued),
      isRunning(true),
      conversationOnEnd(list ? list->conversation : Ref<Conversation>()),
      serial(ActionListManager::NextSerial()) {}

// The flag can still be set after the list object is gone, so both are tested and such an entry
// counts as stopped.
bool ActiveList::IsRunning() const {
  return isRunning && actionList.IsAlive();
}

bool ActiveList::IsNecessary() const {
  return IsRunning() || isConversationOverride || inSkipQueue || !resumeIndices.empty();
}

// The running flag and the skip queue are left alone, so an entry that runs or is queued stays
// necessary after this.
void ActiveList::ClearNecessity() {
  resumeIndices.clear();
  isConversationOverride = false;
}

bool ActiveList::CanUnfreezePauseMenus() const {
  return actionListAsset && actionListAsset->unfreezePauseMenus &&
         actionListAsset->actionListType == ActionListType::PauseGameplay;
}

// Without the null test, a null argument would match an entry whose list no longer exists.
bool ActiveList::IsFor(const ActionList* list) const {
  return list && actionList.Get() == list;
}

bool ActiveList::Contains(const Action* action) const {
  const ActionList* list = actionList.Get();
  return action && list && list->IndexOf(action) >= 0;
}

// The flags change before the list is looked up, so the entry is stopped even when its list is
// already gone.
void ActiveList::Reset(bool removeFromSkipQueue) {
  isRunning = false;
  if (removeFromSkipQueue) inSkipQueue = false;
  ActionList* list = actionList.Get();
  if (!list) return;
  list->ResetList();
  // A temporary list goes with its entry; the destroy waits for the end of the frame, as the list may be
  // ending from inside one of its own routines.
  if (list->Is<RuntimeActionList>() && !list->GetObject().IsPendingDestroy())
    list->GetWorld().Destroy(list->GetObject());
}

// When the list is gone, the text taken earlier is kept.
void ActiveList::UpdateParameterData() {
  if (ActionList* list = actionList.Get()) parameterData = list->GetParameterData();
}

std::string ActiveList::GetSaveData(const Platform::Scene* scene) const {
  if (IsRunning()) return {};
  std::string identity;
  // An asset entry is identified by name without touching actionList, so it can be saved after its
  // temporary list is destroyed.
  if (actionListAsset) {
    identity = SaveText::Escape(actionListAsset->name);
  } else if (const ActionList* list = actionList.Get()) {
    const int constantID = ConstantIDOf(list->GetObject());
    if (constantID == 0) {
      PXDebug::LogWarning("Data for the ActionList '" + list->Name() +
                          "' was not saved because it has no Constant ID.");
      return {};
    }
    if (scene && &list->GetObject().GetScene() != scene) return {};
    identity = Platform::FormatInt(constantID);
  }
  const Conversation* conversation = conversationOnEnd.Get();
  const int conversationID = conversation ? ConstantIDOf(conversation->GetObject()) : 0;
  // A stopped scene list with constant ID 40, resume indices 2 and 5, start index 0, not queued
  // and with no end conversation gives "40:2]5:0:0:0:0:" followed by its parameter data.
  return identity + ":" + JoinIndices(resumeIndices) + ":" + Platform::FormatInt(startIndex) + ":" +
         (inSkipQueue ? "1" : "0") + ":" + (isRunning ? "1" : "0") + ":" +
         Platform::FormatInt(conversationID) + ":" + parameterData;
}

void ActiveList::LoadSaveFields(const std::vector<std::string>& fields) {
  // A field beyond the end of a short entry reads as empty, which gives 0, false or nothing below.
  // The empty string is static because the lambda returns a reference.
  auto field = [&fields](std::size_t i) -> const std::string& {
    static const std::string kEmpty;
    return i < fields.size() ? fields[i] : kEmpty;
  };
  resumeIndices.clear();
  if (!field(1).empty()) {
    for (const std::string& part : SaveText::Split(field(1), "]")) {
      int index = 0;
      // A part that is not a number is dropped, and the other indices are kept.
      if (Platform::ParseInt(part, index)) resumeIndices.push_back(index);
    }
  }
  int number = 0;
  startIndex = Platform::ParseInt(field(2), number) ? number : 0;
  inSkipQueue = field(3) == "1";
  isRunning = field(4) == "1";
  int conversationID = 0;
  Platform::ParseInt(field(5), conversationID);
  Conversation* conversation =
      conversationID != 0 ? ConstantID::GetComponentByID<Conversation>(conversationID) : nullptr;
  conversationOnEnd = conversation;
  // The parameter texts escape ":", but an older text may not: the rest of the entry is theirs.
  parameterData.clear();
  // Fields 6 and 7 holding "a" and "b" are put back together as "a:b".
  for (std::size_t i = 6; i < fields.size(); ++i) {
    if (i > 6) parameterData += ":";
    parameterData += fields[i];
  }
}

}  // namespace PX
