// Designers' JSON through the real loader: built once per kind of file (PX_FUZZ_KIND names it), a scene,
// a template, an action-list asset or one of the records References names. The input is written as that
// file of a scratch data folder and loaded the way playing loads it.

#include <string>

#include "../support/FuzzSupport.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/core/References.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
#include "px/scenes/SceneManager.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/SpeechManager.h"

#ifndef PX_FUZZ_KIND
#error "PX_FUZZ_KIND names the kind of file this harness reads"
#endif

namespace {

using namespace PX;

// The record starts from its defaults, is filled from the file and is then dropped. Nothing checks
// the values, as the load itself is what is being exercised.
template <class Record>
void ReadRecord(Platform::DataLoader& loader, const std::string& file) {
  Record record;
  loader.LoadRecord(file, record);
}

void Load(std::string_view text) {
  // Held as a std::string so that the comparisons below compare characters, not the addresses of
  // literals.
  const std::string kind = PX_FUZZ_KIND;
  // A record's file is named after its kind, so "MenuManager" reads MenuManager.json at the top of
  // the folder; the other three kinds have subfolders.
  const std::string file = kind == "scene"        ? "scenes/Fuzz.json"
                           : kind == "template"   ? "templates/Fuzz.json"
                           : kind == "actionlist" ? "actionlists/Fuzz.json"
                                                  : kind + ".json";
  // Written before the loader runs, under the same relative path that the loader is given below.
  Fuzz::WriteScratch(file, text);
  // Declared ahead of the loader and the world because the loader uses its runtime's type
  // registry; locals are destroyed in reverse, so the session outlasts both.
  Fuzz::Session session;
  Platform::GameData data(Fuzz::ScratchFolder().string());
  Platform::DataLoader loader(data, session.GetRuntime().Types());
  Platform::World world;
  if (kind == "scene") {
    Platform::Scene& scene = *world.CreateScene("Fuzz", 0);
    loader.BuildScene(world, scene, file);
  } else if (kind == "template") {
    // Templates are asked for by name, not by path, so "Fuzz" has to match the file name chosen
    // above.
    loader.Instantiate(world, "Fuzz", world.CreateScene("Fuzz", 0));
  } else if (kind == "actionlist") {
    ReadRecord<ActionListAsset>(loader, file);
  } else if (kind == "References") {
    ReadRecord<References>(loader, file);
  } else if (kind == "SceneManager") {
    ReadRecord<SceneManager>(loader, file);
  } else if (kind == "SettingsManager") {
    ReadRecord<SettingsManager>(loader, file);
  } else if (kind == "ActionsManager") {
    ReadRecord<ActionsManager>(loader, file);
  } else if (kind == "VariablesManager") {
    ReadRecord<VariablesManager>(loader, file);
  } else if (kind == "InventoryManager") {
    ReadRecord<InventoryManager>(loader, file);
  } else if (kind == "SpeechManager") {
    ReadRecord<SpeechManager>(loader, file);
  } else if (kind == "CursorManager") {
    ReadRecord<CursorManager>(loader, file);
  } else if (kind == "MenuManager") {
    // A kind with no branch in this chain has its file written but nothing loaded, so a new record
    // type needs a line here as well as its build setting.
    ReadRecord<MenuManager>(loader, file);
  }
}

}  // namespace

// The entry point libFuzzer calls for each input. The world, loader and session are rebuilt every
// time, and returning 0 lets the input be kept in the corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Load(PX::Fuzz::AsText(data, size));
  return 0;
}
