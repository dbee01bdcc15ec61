#pragma once
// Loads every data file of a game the way playing would, without running anything, and collects what is
// wrong: syntax errors, unknown types and fields, wrong value types, broken links, missing templates and
// assets. Used by `pxtool check`.

#include <functional>
#include <string>

#include "platform/data/DataReport.h"

namespace PX::Platform {

class DataLoader;
class GameData;
class TypeRegistry;
class World;

class DataCheck {
 public:
  // Further checks a layer adds (configuration records, action lists): called with the loader and world.
  using ExtraCheck = std::function<void(GameData&, DataLoader&, World&)>;

  DataCheck(GameData& data, const TypeRegistry& types);
  void AddCheck(ExtraCheck check) { extra_.push_back(std::move(check)); }
  // Runs before any scene is built: what the scenes' data needs to be read (the labels of records).
  void AddSetup(ExtraCheck setup) { setup_.push_back(std::move(setup)); }
  // Runs every check; the problems are in the data's report.
  void Run();

 private:
  void CheckFontSets(DataLoader& loader);
  void CheckColliders(World& world);

  GameData& data_;
  const TypeRegistry& types_;
  std::vector<ExtraCheck> extra_;
  std::vector<ExtraCheck> setup_;
};

}  // namespace PX::Platform
