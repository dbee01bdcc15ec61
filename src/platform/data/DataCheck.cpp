#include "platform/data/DataCheck.h"

#include <set>

#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/input/InputMap.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FontSets.h"
#include "platform/world/World.h"

namespace PX::Platform {

DataCheck::DataCheck(GameData& data, const TypeRegistry& types) : data_(data), types_(types) {}

// The font sets read as playing reads them; each font file that is neither in the data folder nor among
// the system's fonts is an error (playing would skip that face).
void DataCheck::CheckFontSets(DataLoader& loader) {
  if (!data_.Exists(FontSets::kFile)) return;
  FontSets sets;
  if (!loader.LoadRecord(FontSets::kFile, sets)) return;
  for (std::size_t s = 0; s < sets.fontSets.size(); ++s) {
    const FontSet& set = sets.fontSets[s];
    if (set.name.empty())
      data_.Report().Error(FontSets::kFile, "/fontSets/" + std::to_string(s) + "/name",
                           "a font set needs a name");
    for (std::size_t f = 0; f < set.faces.size(); ++f) {
      const FontFace& face = set.faces[f];
      std::string pointer = "/fontSets/" + std::to_string(s) + "/faces/" + std::to_string(f);
      if (face.file.empty())
        data_.Report().Error(FontSets::kFile, pointer + "/file", "a face needs a font file");
      for (const std::string* file : {&face.file, &face.boldFile})
        if (!file->empty() && FontLibrary::Locate(*file, data_.Root()).empty())
          data_.Report().Error(FontSets::kFile, pointer + (file == &face.file ? "/file" : "/boldFile"),
                               "font file '" + *file + "' is not in the data folder or the system's fonts");
    }
  }
}

// Polygon paths that make no area, named by the scene or template file that holds them.
void DataCheck::CheckColliders(World& world) {
  for (Scene* scene : world.Scenes()) {
    std::string file = scene->Path().empty() ? "templates" : scene->Path();
    for (Object* object : scene->Objects())
      for (PolygonCollider2D* polygon : object->GetComponents<PolygonCollider2D>())
        for (const std::string& fault : polygon->PathFaults())
          data_.Report().Error(file, "", "PolygonCollider2D on '" + object->Name() + "': " + fault);
  }
}

void DataCheck::Run() {
  World world;
  DataLoader loader(data_, types_);
  world.SetObjectFactory(&loader);
  std::set<std::string> seen;
  for (const auto& setup : setup_) setup(data_, loader, world);

  // Scenes in the build list, built but never started: no hook of any component runs.
  const auto& scenes = data_.BuildList();
  seen.insert("scenes/build.json");
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].empty()) continue;
    std::string path = GameData::ScenePath(scenes[i]);
    seen.insert(path);
    if (!data_.Exists(path)) continue;  // the build list already reported it
    Scene& scene = *world.CreateScene(scenes[i], static_cast<int>(i), path);
    loader.BuildScene(world, scene, path);
  }

  // Scene files outside the build list are checked all the same, and reported as never played.
  int extraIndex = static_cast<int>(scenes.size()) + 1;
  for (const std::string& path : data_.ListFiles(".json")) {
    if (path.rfind("scenes/", 0) != 0 || seen.count(path)) continue;
    seen.insert(path);
    data_.Report().Warning(path, "",
                           "the scene is not in the build list (scenes/build.json), so it never plays",
                           WarningCode::kUnusedScene);
    std::string name = path.substr(7, path.size() - 7 - 5);
    Scene& scene = *world.CreateScene(name, extraIndex++, path);
    loader.BuildScene(world, scene, path);
  }

  // Every template, placed into a scene of its own.
  Scene& scratch =
      *world.CreateScene("(templates)", static_cast<int>(scenes.size()));  // no path: not a real scene
  for (const std::string& path : data_.ListFiles(".json")) {
    if (path.rfind("templates/", 0) != 0) continue;
    seen.insert(path);
    std::string name = path.substr(10, path.size() - 10 - 5);
    loader.Instantiate(world, name, &scratch);
  }

  CheckFontSets(loader);
  seen.insert(FontSets::kFile);
  CheckColliders(world);
  if (data_.Exists("input.json")) {
    seen.insert("input.json");
    if (std::optional<std::string> text = data_.ReadText("input.json"))
      InputMap::Parse(*text, "input.json", data_.Report());
  }

  for (const auto& check : extra_) check(data_, loader, world);

  // Whatever no check reads is still designers' data: it must at least parse.
  for (const std::string& path : data_.ListFiles(".json"))
    if (!seen.count(path)) data_.Json(path);
}

}  // namespace PX::Platform
