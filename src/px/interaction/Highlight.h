#pragma once
// Makes an object glow: while its hotspot is selected, when flashed or pulsed, or as the pointer comes
// near. The glow is an intensity (1: unchanged) by which the object's sprites' material colours are
// multiplied; their own colour (which fades and scripts change) is left alone.

#include <functional>
#include <vector>

#include "platform/world/TypeRegistry.h"
#include "px/core/RegistersWithStateHandler.h"
#include "px/interaction/HotspotEnums.h"

namespace PX {

namespace Platform {
class SpriteRenderer;
}

class Highlight : public RegistersWithStateHandler<Highlight> {
  PX_TYPE(Highlight, RegistersWithStateHandler<Highlight>)

  bool highlightWhenSelected = true;
  bool brightenMaterials = true;
  bool affectChildren = true;
  static constexpr float kDefaultMaxHighlight = 2.f;
  float maxHighlight = kDefaultMaxHighlight;
  float fadeTime = 0.3f;  // seconds for a full fade; 0 or less: at once
  float flashHoldTime = 0.f;
  bool callEvents = false;
  // Called when the glow is turned on or off (with callEvents).
  std::vector<std::function<void()>> onHighlightOn;
  std::vector<std::function<void()>> onHighlightOff;

  void HighlightOn();
  void HighlightOff();
  void HighlightOnInstant();
  void HighlightOffInstant();
  void Flash();
  void Pulse();
  void CancelFlash();
  float GetFlashTime() const { return 2.f * fadeTime; }
  float GetFadeTime() const { return fadeTime; }
  // The resting intensity becomes 1 + m, within [1, maxHighlight].
  void SetMinHighlight(float m);
  float GetMinHighlight() const { return minHighlight_; }

  float GetHighlightIntensity() const;
  float GetHighlightAlpha() const { return highlight_ - 1.f; }
  // While flashing, the flash's strength; otherwise `original` eased towards 0.
  float GetFlashAlpha(float original) const;
  float GetIntensity() const { return highlight_; }
  HighlightState GetState() const { return state_; }
  int GetDirection() const { return direction_; }

  // Advances the glow; called each frame by the frame loop.
  virtual void _Update();

  void Created() override;
  void VisitFields(FieldVisitor& v) override;
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
  static void RegisterMethods(Platform::MethodTable<Highlight>& methods);

 private:
  double Now() const;
  // How far the fade that began at fadeStartTime_ has come, 0..1.
  float FadeProgress() const;
  void CaptureColors();
  void UpdateMaterials();
  void Fire(const std::vector<std::function<void()>>& callbacks) const;

  float minHighlight_ = 1.f;
  float highlight_ = 1.f;
  int direction_ = 1;
  double fadeStartTime_ = 0.0;  // while holding a flash: seconds of hold left
  HighlightState state_ = HighlightState::None;
  std::vector<Ref<Platform::SpriteRenderer>> renderers_;
  std::vector<Color> originalColors_;
};

}  // namespace PX
