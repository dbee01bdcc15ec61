#pragma once
// The game's language switches, called by name from designers' data (menu buttons, use lists, scene
// start): SetGameLanguage.SetGameLang(n) and SetInitialLang.SetGameLangTo(n) set the options' language;
// ToggleLang switches between the game's two languages. With toggleButton set, pressing that named button
// of input.json calls ToggleLang too (the demo's "ToggleLanguage", until the study's dictionary does it).

#include <string>

#include "platform/world/Component.h"
#include "platform/world/TypeRegistry.h"

class SetGameLanguage : public PX::Platform::Component {
  PX_TYPE(SetGameLanguage, PX::Platform::Component)

 public:
  // The named button that toggles the language; empty: none.
  std::string toggleButton;

  void SetGameLang(int langNum);
  // English to Chinese and back.
  void ToggleLang();

  void Tick() override;
  void VisitFields(PX::Platform::FieldVisitor& v) override;
  static void RegisterMethods(PX::Platform::MethodTable<SetGameLanguage>& table);
};

class SetInitialLang : public PX::Platform::Component {
  PX_TYPE(SetInitialLang, PX::Platform::Component)

 public:
  void SetGameLangTo(int langNum);

  static void RegisterMethods(PX::Platform::MethodTable<SetInitialLang>& table);
};
