#pragma once
// Pictures that differ by language: every sprite named "base@EN" (or just "base") in the scene shows
// "base@CH" in Chinese when that picture exists, and back, when the scene starts and whenever the
// language changes. Languages other than English (0) and Chinese (1) leave the pictures as they are.

#include <string>

#include "platform/base/Subscription.h"
#include "platform/world/Component.h"

class SetLangSprites : public PX::Platform::Component {
  PX_TYPE(SetLangSprites, PX::Platform::Component)

 public:
  // "EN" for language 0, "CH" for language 1, empty for others.
  static std::string Suffix(int language);
  // The picture's path in that language: the file name up to its first "@", "@", the suffix.
  static std::string LanguagePath(const std::string& path, const std::string& suffix);
  void Apply(int language);

  void Started() override;
  void Destroyed() override;

 private:
  PX::Platform::Subscription onChangeLanguage_;
};

// The close-up pictures of the inventory viewer by language; they wait for the menus that show them.
class SetLangInvTextures : public PX::Platform::Component {
  PX_TYPE(SetLangInvTextures, PX::Platform::Component)

 public:
  void Started() override;
};
