/*
 * Moves one intensity up and down over time and multiplies the sprites' material colours by it.
 * The public calls mostly set a state, a direction (1 rising, 0 holding, -1 falling) and a start
 * time; _Update then derives the intensity from the clock and passes it to UpdateMaterials.
 * Created has to run first, since it records the renderers and the colours that are multiplied.
 * Without an active engine the clock reads 0.
 */
#include "px/interaction/Highlight.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/TypeRegistry.h"
#include "px/core/NonNegativeField.h"
#include "px/core/Resources.h"

namespace PX {

namespace {

// Two intensities this close make an empty range: nothing to move back along.
constexpr float kSameIntensity = 1e-4f;

double DeltaTime() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().DeltaTime() : 0.0;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

void CollectRenderers(Transform& transform, bool children, std::vector<Ref<Platform::SpriteRenderer>>& out) {
  if (auto* renderer = transform.GetComponent<Platform::SpriteRenderer>()) out.emplace_back(renderer);
  if (!children) return;
  for (Transform* child : transform.Children()) CollectRenderers(*child, true, out);
}

}  // namespace

double Highlight::Now() const {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().Time() : 0.0;
}

float Highlight::FadeProgress() const {
  // Also keeps the division below away from zero.
  if (fadeTime <= 0.f) return 1.f;
  return std::clamp(static_cast<float>((Now() - fadeStartTime_) / fadeTime), 0.f, 1.f);
}

void Highlight::Fire(const std::vector<std::function<void()>>& callbacks) const {
  if (!callEvents) return;
  for (const auto& callback : callbacks)
    if (callback) callback();
}

void Highlight::HighlightOn() {
  // Asking again while the glow is rising or fully on changes nothing, so the fade does not
  // restart and the callbacks do not run twice.
  if ((state_ == HighlightState::Normal && direction_ == 1) || state_ == HighlightState::On) return;
  state_ = HighlightState::Normal;
  direction_ = 1;
  fadeStartTime_ = Now();
  const float range = maxHighlight - minHighlight_;
  if (highlight_ > minHighlight_) {
    // Carry on from the present intensity, as if the fade had begun that long ago.
    if (range > kSameIntensity) fadeStartTime_ -= fadeTime * (highlight_ - minHighlight_) / range;
  } else {
    highlight_ = minHighlight_;
  }
  Fire(onHighlightOn);
}

void Highlight::HighlightOff() {
  state_ = HighlightState::Normal;
  direction_ = -1;
  fadeStartTime_ = Now();
  const float range = maxHighlight - minHighlight_;
  // A fade down from halfway starts half done: between 1 and 2 with a fadeTime of 0.3, an
  // intensity of 1.5 moves the start back by 0.15 seconds, so the first progress is 0.5 and the
  // glow does not jump to the maximum.
  if (highlight_ >= maxHighlight)
    highlight_ = maxHighlight;
  else if (range > kSameIntensity)
    fadeStartTime_ -= fadeTime * (maxHighlight - highlight_) / range;
  Fire(onHighlightOff);
}

void Highlight::HighlightOnInstant() {
  state_ = HighlightState::On;
  highlight_ = maxHighlight;
  UpdateMaterials();
  Fire(onHighlightOn);
}

void Highlight::HighlightOffInstant() {
  // The resting intensity is reset as well, because _Update copies it into the glow while the
  // state is None.
  minHighlight_ = 1.f;
  highlight_ = 1.f;
  state_ = HighlightState::None;
  UpdateMaterials();
  Fire(onHighlightOff);
}

void Highlight::Flash() {
  if (state_ == HighlightState::Flash) return;
  // A flash may start from rest or during a fade down, but not while the glow is rising or held
  // on.
  if (state_ != HighlightState::None && direction_ != -1) return;
  state_ = HighlightState::Flash;
  highlight_ = minHighlight_;
  direction_ = 1;
  fadeStartTime_ = Now();
}

void Highlight::Pulse() {
  state_ = HighlightState::Pulse;
  highlight_ = minHighlight_;
  direction_ = 1;
  fadeStartTime_ = Now();
}

void Highlight::CancelFlash() {
  if (state_ != HighlightState::Flash || direction_ == -1) return;
  // This is a hold with no time left: the next _Update sets the full intensity and starts the fade
  // down.
  direction_ = 0;
  fadeStartTime_ = 0.0;
}

void Highlight::SetMinHighlight(float m) {
  // The inner max keeps the upper bound from falling below the lower one when maxHighlight is
  // under 1, which std::clamp does not allow. With a maximum of 2, an m of 0.5 gives 1.5 and an m
  // of 3 gives 2.
  minHighlight_ = std::clamp(m + 1.f, 1.f, std::max(1.f, maxHighlight));
}

float Highlight::GetHighlightIntensity() const {
  return maxHighlight != 0.f ? (highlight_ - 1.f) / maxHighlight : 0.f;
}

float Highlight::GetFlashAlpha(float original) const {
  if (state_ == HighlightState::Flash) return highlight_ - 1.f;
  // A frame of 0.02 seconds takes off a tenth of the value; one of 0.2 seconds or longer brings it
  // to 0.
  return Lerp(original, 0.f, 5.f * static_cast<float>(DeltaTime()));
}

void Highlight::_Update() {
  if (state_ == HighlightState::None) {
    highlight_ = minHighlight_;
  } else if (direction_ == 1) {
    const float p = FadeProgress();
    highlight_ = Lerp(minHighlight_, maxHighlight, p);
    if (p >= 1.f) {
      highlight_ = maxHighlight;
      // At the top a pulse turns round, a flash begins its hold and a plain highlight stays on.
      if (state_ == HighlightState::Pulse) {
        direction_ = -1;
        fadeStartTime_ = Now();
      } else if (state_ == HighlightState::Flash) {
        direction_ = 0;
        fadeStartTime_ = flashHoldTime;
      } else {
        state_ = HighlightState::On;
      }
    }
  } else if (direction_ == 0) {
    // During the hold this field is a countdown and not a point in time, so it is set from the
    // clock again before the fade down.
    fadeStartTime_ -= DeltaTime();
    if (fadeStartTime_ <= 0.0) {
      highlight_ = maxHighlight;
      direction_ = -1;
      fadeStartTime_ = Now();
    }
  } else {
    const float p = FadeProgress();
    highlight_ = Lerp(maxHighlight, minHighlight_, p);
    // With a resting intensity above 1 the fade ends by its progress; otherwise it may end as soon
    // as 1 is reached.
    if (highlight_ <= 1.f || p >= 1.f) {
      if (highlight_ <= 1.f) highlight_ = 1.f;
      if (state_ == HighlightState::Pulse) {
        direction_ = 1;
        fadeStartTime_ = Now();
      } else {
        state_ = HighlightState::None;
      }
    }
  }
  UpdateMaterials();
}

void Highlight::CaptureColors() {
  // Both lists are filled in the same order, so that an index names a renderer and its own colour.
  renderers_.clear();
  originalColors_.clear();
  CollectRenderers(GetTransform(), affectChildren, renderers_);
  for (const auto& renderer : renderers_) originalColors_.push_back(renderer->materialColor);
}

void Highlight::UpdateMaterials() {
  if (!brightenMaterials) return;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    Platform::SpriteRenderer* renderer = renderers_[i].Get();
    if (renderer == nullptr) continue;
    // Only red, green and blue: the material's alpha stays the designer's.
    const Color& original = originalColors_[i];
    // The captured colour is multiplied, not the present one; otherwise the brightness would build
    // up frame after frame.
    renderer->materialColor.r = original.r * highlight_;
    renderer->materialColor.g = original.g * highlight_;
    renderer->materialColor.b = original.b * highlight_;
  }
}

void Highlight::Created() {
  Super::Created();
  CaptureColors();
}

void Highlight::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, highlightWhenSelected, brightenMaterials, affectChildren, maxHighlight, fadeTime,
            flashHoldTime, callEvents);
  v.Value("minHighlight", minHighlight_);
}

void Highlight::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  Super::FieldsRead(problems);
  // A fade time of zero or less is a choice (the fade ends at once); a negative brightness or hold is not.
  KeepNonNegative(maxHighlight, kDefaultMaxHighlight, "/maxHighlight", problems);
  KeepNonNegative(flashHoldTime, 0.f, "/flashHoldTime", problems);
}

void Highlight::RegisterMethods(Platform::MethodTable<Highlight>& methods) {
  methods.Add("HighlightOn", &Highlight::HighlightOn)
      .Add("HighlightOff", &Highlight::HighlightOff)
      .Add("HighlightOnInstant", &Highlight::HighlightOnInstant)
      .Add("HighlightOffInstant", &Highlight::HighlightOffInstant)
      .Add("Flash", &Highlight::Flash)
      .Add("Pulse", &Highlight::Pulse)
      .Add("CancelFlash", &Highlight::CancelFlash);
}

}  // namespace PX
