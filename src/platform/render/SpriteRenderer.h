#pragma once
// Draws one image in the world at its object's position. The image's size in the world is its size in
// pixels divided by pixelsPerUnit, times the object's scale (a negative scale mirrors it, like a flip).
// The object's z rotation turns the image about its pivot.

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/world/AssetRef.h"
#include "platform/world/Component.h"

namespace PX::Platform {

struct Texture;

class SpriteRenderer final : public Component {
  PX_TYPE(SpriteRenderer, Component)

  // The image file, relative to the data folder; empty draws nothing.
  AssetRef<Texture> sprite;  // the picture's path under the data folder
  Color color = Color::White();
  // A second colour multiplied with `color` when drawn, kept apart from it so that effects that brighten a
  // sprite (a highlight) and effects that fade it (a script changing `color`) do not undo each other.
  // Components above 1 brighten: the back ends add the excess over the plain draw.
  Color materialColor = Color::White();
  // Mirror the image around its pivot.
  bool flipX = false;
  bool flipY = false;
  // Back to front: the renderer's sorting layers, then sortingOrder, then creation order.
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  float pixelsPerUnit = 100.f;
  // The point of the image at the object's position, in fractions of the image from its bottom left.
  Vector2 pivot{0.5f, 0.5f};

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX::Platform
