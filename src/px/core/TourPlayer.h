#pragma once
// Plays a tour: a plain-text script of what a player does, one step a line, headless and frame by frame.
//
//   # a comment                     tap Desk                 (inside the object's collider)
//   tap world -1.2 -1.4             ("MainCamera"'s camera)  tap screen 640 300 (pixels from the bottom left)
//   press FlashHotspots             (a named button of input.json, its first key or mouse button)
//   hold Escape 30                  (a named button held for 30 frames)
//   wait 60                         wait until state Normal 600
//   wait until list StudyOpening ended 600                   wait until no speech 600
//   expect hash 0123456789abcdef
//   tap2 Desk                       (two fingers at once: the touch screen's second button, examine)
//
// A tap's line comes after its frames and tells what it did to hotspots ("tour: tap Desk: selected Desk",
// "tour: tap Desk: Use Desk" for the interaction it started); the inventory lines of those frames follow it.
// Each `until` gives up after its frame limit (default 600), failing the tour. A step that cannot run
// (an object or button that does not exist) fails the tour, saying so. With `updateHashes`, every
// `expect hash` takes the hash the run reaches, and the file can be written back.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PX::Platform {
class Engine;
class ScriptedInputSource;
}  // namespace PX::Platform

namespace PX {

struct TourStep {
  int line = 0;
  std::string text;  // the line as written, for reports
  std::vector<std::string> words;
};

struct TourResult {
  bool ok = true;
  std::string failure;             // "Study.tour:12: expect hash ...: the run reached ..."
  std::vector<std::string> lines;  // the file, with expected hashes updated when asked
};

class TourPlayer {
 public:
  // Reads a tour's text; malformed lines are failures reported by Play.
  TourPlayer(std::string fileName, const std::string& text);

  // After each step that runs frames, a screenshot of the last one goes into this folder (made when
  // missing), named by the step's number and words: "017-tap-Desk.png". Empty: none.
  void SetScreenshotFolder(std::string folder) { screenshotFolder_ = std::move(folder); }

  // Plays on an engine whose scene is loaded; takes over its input. `say` gets a line per step.
  TourResult Play(Platform::Engine& engine, bool updateHashes,
                  const std::function<void(const std::string&)>& say);

 private:
  std::string fileName_;
  std::string screenshotFolder_;
  std::vector<std::string> lines_;
  std::vector<TourStep> steps_;
};

}  // namespace PX
