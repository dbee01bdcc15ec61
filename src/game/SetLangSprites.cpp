/*
 * Swaps the pictures of the world's sprite renderers for those of the chosen language. The swap
 * runs once on start and again on each language event, building a new path from the present one
 * and taking it only when the data has that file.
 */
#include "game/SetLangSprites.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/GameData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/World.h"
#include "px/events/EventManager.h"
#include "px/persistence/Options.h"

std::string SetLangSprites::Suffix(int language) {
  if (language == 0) return "EN";
  if (language == 1) return "CH";
  return {};
}

std::string SetLangSprites::LanguagePath(const std::string& path, const std::string& suffix) {
  std::size_t slash = path.find_last_of('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = path.find_last_of('.');
  // A dot before the name belongs to a folder: "a.b/door" has no extension and becomes
  // "a.b/door@CH".
  if (dot == std::string::npos || dot < nameStart) dot = path.size();
  std::string name = path.substr(nameStart, dot - nameStart);
  name = name.substr(0, name.find('@'));
  return path.substr(0, nameStart) + name + "@" + suffix + path.substr(dot);
}

void SetLangSprites::Apply(int language) {
  std::string suffix = Suffix(language);
  PX::Platform::Engine* engine = GetWorld().GetEngine();
  if (suffix.empty() || !engine) return;
  for (PX::Platform::SpriteRenderer* renderer : GetWorld().FindAll<PX::Platform::SpriteRenderer>()) {
    if (renderer->sprite.path.empty()) continue;  // nothing to swap
    std::string wanted = LanguagePath(renderer->sprite.path, suffix);
    if (wanted == renderer->sprite.path || !engine->Data().Exists(wanted)) continue;
    renderer->sprite = wanted;
    PX::Platform::Log::Info("The sprites are: " + suffix);
  }
}

void SetLangSprites::Started() {
  // Covers the language already set when this object starts; the subscription handles later
  // changes.
  Apply(PX::Options::GetLanguage());
  onChangeLanguage_ = PX::EventManager::Events().OnChangeLanguage.Subscribe(
      [this](int language) { Apply(language); }, Handle());
}

void SetLangSprites::Destroyed() {
  onChangeLanguage_.Reset();
}

void SetLangInvTextures::Started() {
  PX::Platform::Log::Warning(
      "SetLangInvTextures: the inventory viewer's close-ups change language once the game has menus.");
}
