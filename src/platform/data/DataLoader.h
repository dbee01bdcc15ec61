#pragma once
// Builds scene objects from designers' JSON: scene files, templates ("X" is templates/X.json, made with
// the name "X"), template placements with overrides, {"$ref": id} links between objects and components,
// and copies of live objects ("Y" copies as "Y(Clone)").

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/GameData.h"
#include "platform/world/World.h"

namespace PX::Platform {

class AssetResolver;
class TypeRegistry;

class DataLoader final : public ObjectFactory {
 public:
  DataLoader(GameData& data, const TypeRegistry& types);
  ~DataLoader() override;

  GameData& Data() { return data_; }
  // How asset paths are turned into loaded assets; by default a path only has to name an existing file.
  void SetAssetResolver(AssetResolver* resolver) { assets_ = resolver; }

  Object* Instantiate(World& world, std::string_view templateName, Scene* scene) override;
  Object* Clone(World& world, const Object& original, Scene* scene) override;

  // Builds a scene file's objects into `scene`, which should not be running yet; false when the file
  // could not be read at all (problems in single objects are reported and those objects left out).
  bool BuildScene(World& world, Scene& scene, const std::string& relPath);

  // Reads a configuration record (or any reflected value) from the top-level object of a JSON file.
  bool LoadRecord(const std::string& relPath, Reflected& record,
                  std::initializer_list<std::string_view> reserved = {});
  // Makes the class a file names in its "type" (which must be a `base`) and reads its fields.
  std::unique_ptr<Reflected> LoadTyped(const std::string& relPath, const TypeInfo& base);

 private:
  class Session;

  GameData& data_;
  const TypeRegistry& types_;
  AssetResolver* assets_;
  std::unique_ptr<AssetResolver> fileAssets_;
};

}  // namespace PX::Platform
