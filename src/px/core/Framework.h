#pragma once
// Names from the engine layer that framework code uses everywhere.

#include "platform/world/Component.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"
#include "platform/world/Ref.h"
#include "platform/world/Transform.h"

namespace PX {

using Platform::AssetRef;
using Platform::Color;
using Platform::Component;
using Platform::FieldVisitor;
using Platform::Object;
using Platform::Quaternion;
using Platform::Ref;
using Platform::RefBase;
using Platform::Reflected;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

}  // namespace PX
