/*
 * Hands its filter fields to the dialog in one call and finishes at once; without a dialog nothing
 * happens.
 */
#include "px/scripting/actions/ActionSpeechStop.h"

#include "px/core/KickStarter.h"
#include "px/speech/Dialog.h"

namespace PX {

float ActionSpeechStop::Run() {
  if (Dialog* dialog = KickStarter::dialog())
    dialog->KillDialog(true, forceMenus, speechMenuLimit, limitToCharacters, limitToCharacterNames);
  return 0.f;
}

}  // namespace PX
