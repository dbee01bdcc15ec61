/*
 * Resolves a method name in steps: an optional type name becomes a filter, the target objects are
 * collected, and each object's components are looked up in the type registry's method table. The
 * result text is empty after at least one call, so a successful call hides an argument mismatch
 * met on another component.
 */
#include "px/scripting/MethodCaller.h"

#include <vector>

#include "platform/base/Runtime.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"

namespace PX {

namespace {

using Platform::MethodArg;
using Platform::MethodArgKind;

// The cases are positions of MethodArg's alternatives, so these numbers and the order of the
// alternatives must stay in step. Any other index counts as no argument.
MethodArgKind KindOf(const MethodArg& argument) {
  switch (argument.index()) {
    case 1:
      return MethodArgKind::Int;
    case 2:
      return MethodArgKind::Float;
    case 3:
      return MethodArgKind::String;
    case 4:
      return MethodArgKind::Object;
    default:
      return MethodArgKind::None;
  }
}

// The words fit the message in Call: an Integer passed to a method without an argument gives
// "takes no argument, not an Integer."
const char* KindName(MethodArgKind kind) {
  switch (kind) {
    case MethodArgKind::Int:
      return "an Integer";
    case MethodArgKind::Float:
      return "a Float";
    case MethodArgKind::String:
      return "a String";
    case MethodArgKind::Object:
      return "an Object";
    case MethodArgKind::None:
      break;
  }
  return "no";
}

// Walks depth first, each parent before its children. Call builds the whole list before it calls
// anything, so children added by a called method are not reached.
void CollectTargets(Object& object, bool affectChildren, std::vector<Object*>& targets) {
  targets.push_back(&object);
  if (!affectChildren) return;
  for (Platform::Transform* child : object.GetTransform().Children())
    CollectTargets(child->GetObject(), true, targets);
}

}  // namespace

std::string MethodCaller::Call(Object& object, std::string_view componentType, std::string_view methodName,
                               const MethodArg& argument, bool affectChildren) {
  const Platform::TypeRegistry& registry = Platform::Runtime::Current().Types();
  const Platform::TypeInfo* filter = nullptr;
  // An empty type name leaves the filter null, which lets every component through; an unknown one
  // ends the call before any object is visited.
  if (!componentType.empty()) {
    filter = registry.Find(componentType);
    if (!filter) return "There is no component type named '" + std::string(componentType) + "'.";
  }

  std::vector<Object*> targets;
  CollectTargets(object, affectChildren, targets);
  std::string wrongArgument;
  int called = 0;
  for (Object* target : targets) {
    // The components are gathered first: a called method may add or remove components.
    std::vector<Ref<Component>> components;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i)
      if (Component* component = target->ComponentAt(i)) components.emplace_back(component);
    for (const Ref<Component>& ref : components) {
      Component* component = ref.Get();
      // The reference is checked here, not just when gathered, because a call made earlier in this
      // loop may have removed the component.
      if (!component || (filter && !component->IsA(*filter))) continue;
      const Platform::MethodEntry* method = registry.FindMethod(component->Type(), methodName);
      if (!method) continue;
      // Kinds must match exactly, with no conversion: an Integer is refused by a method that takes
      // a Float. A later mismatch overwrites an earlier one, so the last is reported.
      if (method->arg != KindOf(argument)) {
        wrongArgument = "Method '" + std::string(methodName) + "' of '" +
                        std::string(component->Type().name) + "' takes " + KindName(method->arg) +
                        " argument, not " + KindName(KindOf(argument)) + ".";
        continue;
      }
      method->call(*component, argument);
      ++called;
    }
  }
  if (called > 0) return {};
  if (!wrongArgument.empty()) return wrongArgument;
  return "No component of '" + object.Name() + "'" + (affectChildren ? " or its children" : "") +
         " offers a method named '" + std::string(methodName) + "' for calling.";
}

}  // namespace PX
