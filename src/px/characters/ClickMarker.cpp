/*
 * Scales the marker by its age and asks the world to destroy its object once that age reaches
 * lifeTime.
 */
#include "px/characters/ClickMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/world/World.h"
#include "px/core/Resources.h"

namespace PX {

void ClickMarker::Started() {
  GetObject().GetTransform().SetLocalScale(startScale);
  // Written as a negated test so that NaN fails it too; an endless life would never reach its end.
  if (!(lifeTime > 0.f) || !std::isfinite(lifeTime)) GetObject().GetWorld().Destroy(GetObject());
}

void ClickMarker::Tick() {
  // Keeps the division by lifeTime below away from zero.
  if (!(lifeTime > 0.f) || !std::isfinite(lifeTime)) return;
  Platform::Engine* engine = Resources::ActiveEngine();
  age_ += engine ? static_cast<float>(engine->GetClock().DeltaTime()) : 0.f;
  const float t = std::min(age_ / lifeTime, 1.f);
  GetObject().GetTransform().SetLocalScale(startScale + (endScale - startScale) * t);
  if (age_ >= lifeTime) GetObject().GetWorld().Destroy(GetObject());
}

void ClickMarker::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, lifeTime, startScale, endScale);
}

}  // namespace PX
