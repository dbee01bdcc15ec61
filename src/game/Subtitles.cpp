/*
 * Draws one line of speech per frame as a band with the speaker's name, an optional portrait and
 * the text. The line is picked afresh from the dialog's list on each draw, so no speech is held
 * between frames. Sizes are fractions of the screen and then of the band, while font sizes come
 * from the styles.
 */
#include "game/Subtitles.h"

#include "platform/app/Engine.h"
#include "platform/render/ImmediatePass.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/persistence/Options.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

using PX::Platform::Rect;
using PX::Platform::TextStyle;

TextStyle Subtitles::DefaultLineStyle() {
  TextStyle style;
  style.size = 30;
  style.anchor = PX::Platform::TextAnchor::UpperCenter;
  style.effects = PX::Platform::TextEffects::Outline;
  style.outlineSize = 2;
  style.richText = true;
  return style;
}

TextStyle Subtitles::DefaultNameStyle() {
  TextStyle style = DefaultLineStyle();
  style.size = 24;
  style.anchor = PX::Platform::TextAnchor::LowerCenter;
  return style;
}

bool Subtitles::AreShown() {
  const PX::SpeechManager* speech = PX::KickStarter::speechManager();
  return (speech && speech->forceSubtitles) || PX::Options::AreSubtitlesOn();
}

TextStyle Subtitles::StyleFor(const PX::Speech& speech) const {
  TextStyle style = lineStyle;
  style.direction =
      speech.isRTL ? PX::Platform::TextDirection::RightToLeft : PX::Platform::TextDirection::LeftToRight;
  // Right-to-left text replaces whatever anchor the line style was given; other text keeps it.
  if (speech.isRTL) style.anchor = PX::Platform::TextAnchor::UpperRight;
  if (const PX::RuntimeLanguages* languages = PX::KickStarter::runtimeLanguages())
    style.language = languages->LanguageCode(PX::Options::GetLanguage());
  // The full text is still passed to DrawText; this count only limits how much of it shows.
  style.visibleCodePoints = speech.VisibleCodePoints();
  return style;
}

void Subtitles::Draw() {
  PX::Platform::Engine* engine = GetWorld().GetEngine();
  PX::Dialog* dialog = PX::KickStarter::dialog();
  if (!engine || !dialog || !AreShown()) return;
  PX::Speech* speech = nullptr;
  // There is no early exit, so when several foreground lines are alive the last in the list is
  // drawn.
  for (const auto& line : dialog->speechList)
    if (line->isAlive && !line->isBackground) speech = line.get();
  if (!speech) return;

  PX::Platform::PixelSize screen = engine->ScreenSize();
  float width = static_cast<float>(screen.width);
  float height = static_cast<float>(screen.height);
  Rect rect{area.x * width, area.y * height, area.width * width, area.height * height};
  PX::Platform::ImmediatePass& pass = engine->Immediate();
  // The pass is shared by all Draw hooks, so its depth is put back at the end; an early return
  // after this point would have to restore it and pop the group.
  int previousDepth = pass.Depth();
  pass.SetDepth(depth);
  pass.PushGroup(rect, 1.f);
  pass.FillRect(rect, bandColor);
  float nameHeight = rect.height * 0.3f;
  TextStyle name = nameStyle;
  if (PX::Char* speaker = speech->speaker.Get()) name.color = speaker->speechColor;
  // Only the language is taken from the line's style; the name keeps its own anchor and is not
  // revealed gradually.
  name.language = StyleFor(*speech).language;
  if (speech->speaker.Get())
    pass.DrawText({rect.x, rect.y, rect.width, nameHeight}, speech->GetSpeaker(PX::Options::GetLanguage()),
                  name);
  float textLeft = rect.x + rect.width * 0.03f;
  if (const PX::Platform::Texture* portrait = speech->GetPortraitSprite()) {
    // A square portrait at the band's left, the line beside it.
    float side = rect.height * 0.9f;
    pass.DrawTexture({rect.x + rect.height * 0.05f, rect.y + rect.height * 0.05f, side, side}, portrait,
                     PX::Platform::ScaleMode::Fit);
    // The text moves right by the band's full height: the portrait's 0.9 plus a margin of 0.05 on
    // each side.
    textLeft = rect.x + rect.height;
  }
  // The right edge stays at 97% of the band wherever the text starts. On a 1280 by 720 screen with
  // the default area, the band is 1024 wide from x 128, so text runs from 158.72 to 1121.28.
  pass.DrawText(
      {textLeft, rect.y + nameHeight, rect.x + rect.width * 0.97f - textLeft, rect.height - nameHeight},
      speech->log.textWithRichTextTags, StyleFor(*speech));
  pass.PopGroup();
  pass.SetDepth(previousDepth);
}

void Subtitles::VisitFields(PX::Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, area, bandColor, lineStyle, nameStyle, depth);
}
