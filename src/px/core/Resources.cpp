/*
 * Maps resource names to data files and keeps loaded records in a cache that belongs to the
 * current Runtime. A lookup tries the cache first and then the data of the active world's engine,
 * so without a world or an engine only cached records can be found. Templates skip the cache: each
 * request makes a new object in the active world.
 */
#include "px/core/Resources.h"

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/World.h"
#include "px/core/PXDebug.h"

namespace PX {

namespace {
// Loaded records, by file, for the life of the Runtime.
struct ResourceCache {
  std::unordered_map<std::string, std::unique_ptr<Reflected>> records;
};

ResourceCache& Cache() {
  return Platform::Runtime::Current().State<ResourceCache>();
}
}  // namespace

Platform::World* Resources::ActiveWorld() {
  return Platform::Runtime::Current().ActiveWorld();
}

Platform::Engine* Resources::ActiveEngine() {
  Platform::World* world = ActiveWorld();
  return world ? world->GetEngine() : nullptr;
}

std::string Resources::FileOf(std::string_view name) {
  std::string file(name);
  // The size test must come first, because size() - 5 would wrap round on a shorter name. "Map"
  // has 3 characters and goes straight to "Map.json".
  if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) file += ".json";
  return file;
}

bool Resources::Exists(std::string_view name) {
  if (Cache().records.count(FileOf(name))) return true;
  Platform::Engine* engine = ActiveEngine();
  return engine && engine->Data().Exists(FileOf(name));
}

bool Resources::TemplateExists(std::string_view name) {
  Platform::Engine* engine = ActiveEngine();
  return engine && engine->Data().Exists(Platform::GameData::TemplatePath(name));
}

bool Resources::IsLoaded(std::string_view name) {
  auto& records = Cache().records;
  auto it = records.find(FileOf(name));
  // An entry provided as null counts as not loaded.
  return it != records.end() && it->second;
}

void Resources::Provide(std::string_view name, std::unique_ptr<Reflected> record) {
  // Replacing an entry destroys the record held before, so pointers that Load returned for this
  // name end here.
  Cache().records[FileOf(name)] = std::move(record);
}

const Reflected* Resources::LoadRecord(std::string_view name, const Platform::TypeInfo& type, Factory make) {
  std::string file = FileOf(name);
  auto& records = Cache().records;
  if (auto it = records.find(file); it != records.end()) {
    // A cached record of another type gives null and is not read again; this check is what makes
    // the static_cast in Load valid.
    if (!it->second || !it->second->IsA(type)) return nullptr;
    return it->second.get();
  }
  Platform::Engine* engine = ActiveEngine();
  if (!engine || !engine->Data().Exists(file)) return nullptr;  // absent resources are the caller's to report
  std::unique_ptr<Reflected> record = make();
  if (!engine->Loader().LoadRecord(file, *record)) record.reset();
  // Only records that loaded are kept: a file that appears later (a designer's fix) is read then.
  if (!record) return nullptr;
  return (records[file] = std::move(record)).get();
}

Object* Resources::Instantiate(std::string_view templateName) {
  Platform::World* world = ActiveWorld();
  if (!world) return nullptr;
  return world->Instantiate(templateName);
}

}  // namespace PX
