#pragma once
// A small game written into a temporary data folder, played by a headless engine: the References file,
// the eight managers, the PersistentEngine and GameEngine templates and a scene, each of which a test can
// leave out or change before it starts the engine.

#include <map>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "support/TempDir.h"

namespace PX::Test {

class GameFixture {
 public:
  GameFixture();
  ~GameFixture();

  // Files to be written when the engine starts (path -> text); erase one to leave it out.
  std::map<std::string, std::string> files;

  // Writes the files, makes the engine and opens the scene with that build number.
  Platform::Engine& Start(int buildIndex = 0);
  Platform::Engine& GetEngine() { return *engine_; }
  void RunFrames(int count);
  const std::string& DataRoot() const { return dir_.Path(); }

  // The default References text with one manager left out (empty: none left out).
  static std::string ReferencesWithout(const std::string& manager);

 private:
  TempDir dir_;
  std::unique_ptr<Platform::Engine> engine_;
};

}  // namespace PX::Test
