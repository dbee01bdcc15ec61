#include "game/SetGameLanguage.h"

#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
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
  SetLanguage(PX::Options::GetLanguage() == 0 ? 1 : 0);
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
