/*
 * Maps class names to type descriptors, creates instances from them, and dispatches calls by
 * method name. Register inserts a type first and fills its method table only if the type was new,
 * which makes repeated registration harmless. Lookups of methods climb the base chain, so a base's
 * methods are found through derived types. A separate list ties record kinds to their loaders and
 * publishers.
 */
#include "platform/world/TypeRegistry.h"

#include "platform/base/Log.h"
#include "platform/base/NearestName.h"
#include "platform/world/Reflected.h"

namespace PX::Platform {

namespace {
const char* ArgKindName(MethodArgKind kind) {
  switch (kind) {
    case MethodArgKind::None:
      return "no argument";
    case MethodArgKind::Int:
      return "an integer";
    case MethodArgKind::Float:
      return "a number";
    case MethodArgKind::String:
      return "a text";
    case MethodArgKind::Object:
      return "an object";
  }
  return "?";
}

MethodArgKind KindOf(const MethodArg& arg) {
  // Relies on MethodArg listing its alternatives in the order of MethodArgKind: a float is
  // alternative 2, and Float is 2. Change both together.
  return static_cast<MethodArgKind>(arg.index());
}
}  // namespace

bool TypeRegistry::Insert(const TypeInfo& info) {
  auto [it, inserted] = byName_.emplace(info.name, &info);
  if (!inserted) {
    // The same descriptor again is a normal repeat and stays silent; only a different type under a
    // taken name is an error, and the first one keeps the name.
    if (it->second != &info) Log::Error("Two types share the class name '" + std::string(info.name) + "'.");
    return false;
  }
  types_.push_back(&info);
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

bool TypeRegistry::IsRegistered(const TypeInfo& type) const {
  return Find(type.name) == &type;
}

std::unique_ptr<Reflected> TypeRegistry::Create(std::string_view name, const TypeInfo& base,
                                                std::string* error) const {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
  };
  const TypeInfo* type = Find(name);
  if (!type) {
    // Suggestions are limited to types this call could create: derived from the base and not
    // abstract.
    std::vector<std::string> known;
    for (const TypeInfo* t : TypesDerivedFrom(base))
      if (!t->IsAbstract()) known.emplace_back(t->name);
    return fail("unknown type '" + std::string(name) + "'" + DidYouMean(name, known));
  }
  if (!type->IsA(base)) return fail("'" + std::string(name) + "' is not a " + std::string(base.name));
  if (type->IsAbstract()) return fail("'" + std::string(name) + "' cannot be created (abstract)");
  return std::unique_ptr<Reflected>(type->create());
}

std::vector<const TypeInfo*> TypeRegistry::TypesDerivedFrom(const TypeInfo& base) const {
  std::vector<const TypeInfo*> out;
  for (const TypeInfo* t : types_)
    if (t->IsA(base)) out.push_back(t);
  return out;
}

void TypeRegistry::AddMethod(const TypeInfo& type, MethodEntry entry) {
  auto& list = methods_[&type];
  for (auto& existing : list) {
    // Names are unique within one type, so adding a name again replaces the entry, even if the
    // argument kind differs.
    if (existing.name == entry.name) {
      existing = std::move(entry);
      return;
    }
  }
  list.push_back(std::move(entry));
}

const MethodEntry* TypeRegistry::FindMethod(const TypeInfo& type, std::string_view name) const {
  // The nearest declaration wins by name alone, hiding a base's method even when their argument
  // kinds differ. The returned pointer refers into the type's list, so a later AddMethod may
  // invalidate it.
  for (const TypeInfo* t = &type; t; t = t->base) {
    auto it = methods_.find(t);
    if (it == methods_.end()) continue;
    for (const auto& m : it->second)
      if (m.name == name) return &m;
  }
  return nullptr;
}

bool TypeRegistry::Call(Reflected& target, std::string_view name, const MethodArg& arg) const {
  const MethodEntry* method = FindMethod(target.Type(), name);
  if (!method) {
    Log::Error("'" + std::string(target.Type().name) + "' has no callable method named '" +
               std::string(name) + "'.");
    return false;
  }
  // Kinds must match exactly, with no conversion: an int 3 is refused by a method taking a float.
  // The check also keeps std::get in the stored call from throwing.
  if (KindOf(arg) != method->arg) {
    Log::Error("Method '" + std::string(name) + "' of '" + std::string(target.Type().name) + "' takes " +
               ArgKindName(method->arg) + ", not " + ArgKindName(KindOf(arg)) + ".");
    return false;
  }
  method->call(target, arg);
  return true;
}

void TypeRegistry::AddRecordKind(std::string_view kind, RecordLoader load, const TypeInfo* publisher) {
  for (RecordKind& known : recordKinds_)
    if (known.name == kind) {
      // Replaces both loader and publisher, so a repeat that omits the publisher clears it.
      known = {known.name, load, publisher};
      return;
    }
  recordKinds_.push_back({std::string(kind), load, publisher});
}

void TypeRegistry::LoadRecordKind(std::string_view kind) const {
  // An unknown kind, or one without a loader, does nothing.
  for (const RecordKind& known : recordKinds_)
    if (known.name == kind && known.load) known.load();
}

std::vector<std::string_view> TypeRegistry::KindsPublishedBy(const TypeInfo& type) const {
  std::vector<std::string_view> kinds;
  // Matches the exact type, not its bases. The returned views point into recordKinds_, so use them
  // before more kinds are added.
  for (const RecordKind& known : recordKinds_)
    if (known.publisher == &type) kinds.push_back(known.name);
  return kinds;
}

}  // namespace PX::Platform
