#pragma once
// The framework's named resources: records kept as data files ("References" is References.json,
// "managers/Settings" is managers/Settings.json) and templates ("PersistentEngine" is
// templates/PersistentEngine.json). They come from the data of the engine that runs the active world.
// Records are loaded once per name and live for the run.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "px/core/Framework.h"

namespace PX::Platform {
class Engine;
class World;
}  // namespace PX::Platform

namespace PX {

class Resources {
 public:
  static Platform::World* ActiveWorld();
  static Platform::Engine* ActiveEngine();

  // "References" -> "References.json"; a name that already ends in ".json" is kept.
  static std::string FileOf(std::string_view name);
  static bool Exists(std::string_view name);
  static bool TemplateExists(std::string_view name);
  // Whether the record in that file has been loaded (and is kept for the run).
  static bool IsLoaded(std::string_view name);

  // The record stored under that name, loaded on first use; null (reported) when it is missing.
  template <class T>
  static const T* Load(std::string_view name) {
    return static_cast<const T*>(
        LoadRecord(name, T::StaticType(), [] { return std::unique_ptr<Reflected>(new T()); }));
  }
  // Keeps `record` as the resource `name` (tests, tools).
  static void Provide(std::string_view name, std::unique_ptr<Reflected> record);

  // An instance of the template, named after it; null (logged) when there is no such template.
  static Object* Instantiate(std::string_view templateName);

 private:
  using Factory = std::unique_ptr<Reflected> (*)();
  static const Reflected* LoadRecord(std::string_view name, const Platform::TypeInfo& type, Factory make);
};

}  // namespace PX
