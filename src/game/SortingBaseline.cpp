/*
 * Hands the baseline to field visitors, after the base component's own fields.
 */
#include "game/SortingBaseline.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Game {

void SortingBaseline::VisitFields(Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, baseline);
}

}  // namespace PX::Game
