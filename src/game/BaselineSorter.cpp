/*
 * Each late tick gathers the active baseline pieces and lets OrderFor turn them and the object's
 * height into a sorting order.
 */
#include "game/BaselineSorter.h"

#include <algorithm>

#include "game/SortingBaseline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Game {

void BaselineSorter::VisitFields(Platform::FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, frontmostBehindNothing);
}

int BaselineSorter::OrderFor(float feet, const std::vector<SortingBaseline*>& pieces, int fallback) {
  int order = fallback;
  bool found = false;
  for (SortingBaseline* piece : pieces) {
    // An equal baseline counts as behind. With feet at 2 and baselines 1, 2 and 5 of orders 30, 20
    // and 10, the first is skipped and the result is 21.
    if (piece->baseline < feet) continue;  // the piece stands nearer the viewer
    auto* sprite = piece->GetComponent<Platform::SpriteRenderer>();
    if (sprite == nullptr) continue;
    // The first match replaces the fallback outright, so a piece of order -10 gives -9 even when
    // the fallback is 0.
    order = found ? std::max(order, sprite->sortingOrder + 1) : sprite->sortingOrder + 1;
    found = true;
  }
  return order;
}

void BaselineSorter::LateTick() {
  auto* sprite = GetComponent<Platform::SpriteRenderer>();
  if (sprite == nullptr) return;
  found_.clear();
  GetWorld().FindAll(SortingBaseline::StaticType(), found_);
  pieces_.clear();
  for (Platform::Component* c : found_)
    if (c->IsActiveAndEnabled()) pieces_.push_back(static_cast<SortingBaseline*>(c));
  sprite->sortingOrder = OrderFor(GetTransform().Position().y, pieces_, frontmostBehindNothing);
}

}  // namespace PX::Game
