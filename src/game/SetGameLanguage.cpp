/*
 * Stores the language option, either on calls made by name or when one configured button goes
 * down. Both components end in the same file-local helper, which writes the number to the options
 * and logs it without checking its range.
 */
#include "game/SetGameLanguage.h"

#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/interaction/PlayerInput.h"
#include "px/persistence/Options.h"

namespace {

void SetLanguage(int langNum) {
  PX::Options::SetLanguage(langNum);
  PX::Platform::Log::Info("so lang is: " + PX::Platform::FormatInt(langNum));
}

}  // namespace

void SetGameLanguage::SetGameLang(int langNum) {
  SetLanguage(langNum);
}

void SetGameLanguage::ToggleLang() {
  // Zero goes to 1 and every other value goes to 0, so a stored 2 also returns to 0.
  SetLanguage(PX::Options::GetLanguage() == 0 ? 1 : 0);
}

void SetGameLanguage::Tick() {
  // The lookup is made anew each tick and may give null, in which case the button is not read.
  PX::PlayerInput* input = PX::KickStarter::playerInput();
  // showError: a button the game's input.json lacks is named once, not silently ignored.
  if (input && !toggleButton.empty() && input->InputGetButtonDown(toggleButton, true)) ToggleLang();
}

void SetGameLanguage::VisitFields(PX::Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, toggleButton);
}

void SetGameLanguage::RegisterMethods(PX::Platform::MethodTable<SetGameLanguage>& table) {
  table.Add("SetGameLang", &SetGameLanguage::SetGameLang).Add("ToggleLang", &SetGameLanguage::ToggleLang);
}

void SetInitialLang::SetGameLangTo(int langNum) {
  SetLanguage(langNum);
}

void SetInitialLang::RegisterMethods(PX::Platform::MethodTable<SetInitialLang>& table) {
  table.Add("SetGameLangTo", &SetInitialLang::SetGameLangTo);
}
