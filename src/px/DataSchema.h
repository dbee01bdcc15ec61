#pragma once
// JSON Schema (draft 2020-12) of designers' files, generated from the types' own field visits, so that an
// editor can complete and check them as they are typed: one schema per kind of file (scene, template,
// action-list asset, References, the build list and each manager). Fields carry their type, enum names,
// the default of a new value and, for the kinds of action, the catalogue's description; a polymorphic value
// is a choice among its types keyed by "type".

#include <map>
#include <string>

namespace PX::Platform {
class TypeRegistry;
}

namespace PX {

class DataSchema {
 public:
  // File name ("scene.schema.json") -> schema text, for every type registered in `types`.
  static std::map<std::string, std::string> Generate(const Platform::TypeRegistry& types);
  // Writes them into `dir` (made when missing): each file to a temporary name renamed over the old, so a
  // failure leaves no file half-written. False with `error` set when it cannot.
  static bool Write(const Platform::TypeRegistry& types, const std::string& dir, std::string& error);
};

}  // namespace PX
