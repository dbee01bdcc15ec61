/*
 * Turns a text script into simulated input and checks, on an engine that it steps frame by frame.
 * The constructor splits the text into numbered steps; Play installs a scripted input source, then
 * matches the words of one step after another, schedules its presses on that source and runs
 * frames through Runner. The first failing step ends the play and puts its reason into the result.
 * Event subscriptions supply the report: hotspot outcomes gather in TapOutcome, while inventory
 * lines wait until the tap's own line is out. Input has to be scheduled before the frames meant to
 * play it are run.
 */
#include "px/core/TourPlayer.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Subscription.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"
#include "px/core/GameState.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/Button.h"
#include "px/interaction/Hotspot.h"
#include "px/inventory/InvItem.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListManager.h"
#include "px/speech/Dialog.h"

namespace PX {
namespace {

using Say = std::function<void(const std::string&)>;

// The inventory's events as tour lines ("tour: item Signed Letter added"), so that a tour's output tells
// what the player's taps carried, held and combined, not only that the hash still matches.
std::vector<Platform::Subscription> SayInventoryEvents(const Say& say) {
  PXEvents& events = EventManager::Events();
  // A null item reads as "nothing", so the handlers need no check of their own.
  auto label = [](const InvItem* item) { return item ? item->label : std::string("nothing"); };
  // The count shows only above one: 3 gives " x3", while 1 gives no suffix.
  auto units = [](int n) { return n > 1 ? " x" + std::to_string(n) : std::string(); };
  std::vector<Platform::Subscription> tokens;
  // The handlers take `say` and the helpers by value, because they can be called after this
  // function has returned and its locals are gone.
  tokens.push_back(events.OnInventoryAdd.Subscribe(
      [say, label, units](InvItem* item, int n) { say("tour: item " + label(item) + " added" + units(n)); }));
  tokens.push_back(events.OnInventoryRemove.Subscribe([say, label, units](InvItem* item, int n) {
    say("tour: item " + label(item) + " removed" + units(n));
  }));
  tokens.push_back(events.OnInventorySelect.Subscribe(
      [say, label](InvItem* item) { say("tour: item " + label(item) + " selected"); }));
  tokens.push_back(events.OnInventoryDeselect.Subscribe(
      [say, label](InvItem* item) { say("tour: item " + label(item) + " deselected"); }));
  tokens.push_back(events.OnInventoryCombine.Subscribe([say, label](InvItem* item, InvItem* other) {
    say("tour: item " + label(item) + " combined with " + label(other));
  }));
  return tokens;
}

// What a tap did to hotspots ("selected Desk", "Use Desk" for an interaction it started), for its step's
// line: "tour: tap Desk: selected Desk".
class TapOutcome {
 public:
  // Both handlers capture this object's address, so it must stay where it was built for as long as
  // they are subscribed.
  TapOutcome() {
    PXEvents& events = EventManager::Events();
    tokens_.push_back(events.OnHotspotSelect.Subscribe([this](Hotspot* hotspot) {
      if (hotspot) Add("selected " + hotspot->GetName(Options::GetLanguage()));
    }));
    tokens_.push_back(events.OnHotspotInteract.Subscribe([this](Hotspot* hotspot, Button* button) {
      if (hotspot && button) Add(button->GetFullLabel(hotspot, Options::GetLanguage()));
    }));
  }
  // The outcome so far, and a fresh start.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  // Joins outcomes in the order they arrive: "selected Desk" followed by "Use Desk" becomes
  // "selected Desk, Use Desk".
  void Add(const std::string& what) { text_ += (text_.empty() ? "" : ", ") + what; }

  std::string text_;
  // Declared after text_ and so destroyed before it: the text the handlers append to outlives the
  // tokens.
  std::vector<Platform::Subscription> tokens_;
};

using Platform::Engine;
using Platform::ScriptedInputSource;

constexpr int kDefaultUntilFrames = 600;

// The whole word must be the number: "60" passes, while "60x" stops at the x and fails, as do an
// empty word and a value too large for an int.
bool ToInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
bool ToFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A point inside the object's collider, in world units: its box's centre when that is inside, else the
// first point of a grid over the box that is.
bool PointOnObject(const Platform::Object& object, Vector2& out) {
  const auto* collider = object.GetComponent<Platform::Collider2D>();
  if (!collider) return false;
  Platform::Bounds2D b = collider->Bounds();
  if (collider->OverlapPoint(b.Center())) {
    out = b.Center();
    return true;
  }
  // The centre can miss the collider, as with a ring or an L shape. The 15 by 15 inner points
  // leave out the box's edges; for a box from 0 to 16 on both axes the first tries are (1, 1),
  // then (1, 2).
  for (int i = 1; i < 16; ++i)
    for (int j = 1; j < 16; ++j) {
      Vector2 p{b.min.x + b.Size().x * i / 16.f, b.min.y + b.Size().y * j / 16.f};
      if (collider->OverlapPoint(p)) {
        out = p;
        return true;
      }
    }
  return false;
}

// The step's screenshot file: its number and its words, with anything but letters and digits turned into
// dashes, so that no tour line can name a path of its own.
std::string ScreenshotName(int number, const TourStep& step) {
  std::string name = std::to_string(number);
  // Pads to three digits so that files sort in step order: 17 becomes "017", and 1000 stays as it
  // is.
  name.insert(0, name.size() < 3 ? 3 - name.size() : 0, '0');
  for (const std::string& word : step.words) {
    name += '-';
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII text.
    for (char c : word) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  }
  return name + ".png";
}

// Steps the engine and feeds its input on behalf of Play. It holds references only, so the engine
// and the input source must outlive it.
class Runner {
 public:
  Runner(Engine& engine, ScriptedInputSource& script) : engine_(engine), script_(script) {}

  void Frames(int n) {
    // A quit request ends the loop early, so fewer than n frames may run. The tick count is a
    // constant, not measured time, which keeps runs of the same tour comparable.
    for (int i = 0; i < n && !engine_.QuitRequested(); ++i) engine_.RunFrame(Engine::kHeadlessFrameTicks);
  }
  void TapScreen(Vector2 p, Platform::MouseButton button) {
    // The tap is placed on the next frame first, and only then do frames run; the other way round
    // they would pass without it.
    script_.Tap(script_.NextFrame(), p, button);
    Frames(2);
  }
  // `world` is taken by value, so a caller may pass the same variable as input and output, as the
  // "tap world" step does. `why` is written only on failure.
  bool WorldToScreen(Vector2 world, Vector2& screen, std::string& why) {
    Platform::Object* cam = engine_.GetWorld().FindObject("MainCamera");
    const auto* camera = cam ? cam->GetComponent<Platform::Camera>() : nullptr;
    if (!camera) {
      why = "there is no camera on an object named \"MainCamera\"";
      return false;
    }
    screen = camera->WorldToScreenPoint(Vector3(world), engine_.ScreenSize());
    return true;
  }
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frames, and a limit of 0 still gets one test.
  bool Until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  Engine& engine_;
  ScriptedInputSource& script_;
};

// True only for a running entry whose list sits on an object of this name. A list that never
// started therefore counts as not running, and "until list L ended" passes at once for it.
bool ListRunning(const std::string& name) {
  ActionListManager* lists = KickStarter::actionListManager();
  if (!lists) return false;
  for (const ActiveList& entry : lists->activeLists) {
    if (!entry.IsRunning()) continue;
    if (const ActionList* list = entry.actionList.Get(); list && list->GetObject().Name() == name)
      return true;
  }
  return false;
}

}  // namespace

TourPlayer::TourPlayer(std::string fileName, const std::string& text) : fileName_(std::move(fileName)) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Files with Windows line ends leave a '\r' behind getline; it is dropped here so that it
    // reaches neither the reports nor the result's lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    std::istringstream words(line);
    TourStep step;
    // Counted after the push, so the first line is 1; blank and comment lines count too, which
    // keeps the number equal to the line in the file.
    step.line = static_cast<int>(lines_.size());
    step.text = line;
    for (std::string w; words >> w;) {
      // A '#' starts a comment only at the beginning of a word: "Desk #2" loses its second word,
      // while "Desk#2" stays whole.
      if (w[0] == '#') break;
      step.words.push_back(w);
    }
    if (!step.words.empty()) steps_.push_back(std::move(step));
  }
}

TourResult TourPlayer::Play(Engine& engine, bool updateHashes,
                            const std::function<void(const std::string&)>& say) {
  auto source = std::make_unique<ScriptedInputSource>();
  // The reference is taken before the pointer is moved into the engine, since `source` is null
  // afterwards and steps still need to schedule input.
  ScriptedInputSource& script = *source;
  engine.SetInputSource(std::move(source));
  Runner run(engine, script);
  // A tap's line waits for the tap's frames, to tell what it did; the events of those frames follow it.
  std::vector<std::string> held;
  bool holding = false;
  const Say sayInOrder = [&](const std::string& line) {
    if (holding)
      held.push_back(line);
    else
      say(line);
  };
  // The handlers reach `held` and `holding` by reference through sayInOrder, so this must be
  // declared after both, to be destroyed before them.
  const std::vector<Platform::Subscription> inventoryLines = SayInventoryEvents(sayInOrder);
  TapOutcome outcome;
  const TourStep* tap = nullptr;
  auto finishTap = [&] {
    if (!tap) return;
    const std::string what = outcome.Take();
    // The tap's line goes out before the held ones, so the inventory lines read as its
    // consequences.
    say("tour: " + tap->text + (what.empty() ? "" : ": " + what));
    holding = false;
    tap = nullptr;
    for (const std::string& line : held) say(line);
    held.clear();
  };
  TourResult result;
  result.lines = lines_;
  auto fail = [&](const TourStep& step, const std::string& why) {
    result.ok = false;
    result.failure = fileName_ + ":" + std::to_string(step.line) + ": " + step.text + ": " + why;
  };

  int stepNumber = 0;
  for (const TourStep& step : steps_) {
    const auto& w = step.words;
    const auto framesBefore = engine.GetClock().FrameCount();
    std::string why;
    if (engine.QuitRequested()) {
      fail(step, "the game stopped before this step");
      break;
    }
    const bool isTap = w[0] == "tap" || w[0] == "tap2";
    // tap2: two fingers at once, as the mouse's right button plays them on a touch screen.
    const Platform::MouseButton finger =
        w[0] == "tap2" ? Platform::MouseButton::Right : Platform::MouseButton::Left;
    holding = isTap;
    tap = isTap ? &step : nullptr;
    // Throws away what hotspots did during earlier steps, so that a tap is credited only with its
    // own frames.
    outcome.Take();
    if (!isTap) say("tour: " + step.text);
    if (isTap && w.size() == 4 && (w[1] == "screen" || w[1] == "world")) {
      Vector2 p;
      if (!ToFloat(w[2], p.x) || !ToFloat(w[3], p.y)) {
        fail(step, "expected two numbers");
        break;
      }
      if (w[1] == "world" && !run.WorldToScreen(p, p, why)) {
        fail(step, why);
        break;
      }
      run.TapScreen(p, finger);
    } else if (isTap && w.size() == 2) {
      Platform::Object* object = engine.GetWorld().FindObject(w[1]);
      Vector2 at, screen;
      if (!object) {
        fail(step, "there is no active object named '" + w[1] + "'");
        break;
      }
      if (!PointOnObject(*object, at)) {
        fail(step, "'" + w[1] + "' has no collider to tap");
        break;
      }
      if (!run.WorldToScreen(at, screen, why)) {
        fail(step, why);
        break;
      }
      run.TapScreen(screen, finger);
    } else if ((w[0] == "press" && w.size() == 2) || (w[0] == "hold" && w.size() == 3)) {
      const Platform::NamedInput* input = engine.NamedInputs().Find(w[1]);
      int frames = 1;
      if (w[0] == "hold" && (!ToInt(w[2], frames) || frames < 1)) {
        fail(step, "expected a number of frames");
        break;
      }
      if (!input || input->positive.empty()) {
        fail(step, "input.json defines no button '" + w[1] + "'");
        break;
      }
      const Platform::InputBinding& b = input->positive.front();
      int at = script.NextFrame();
      if (b.kind == Platform::InputBinding::Kind::Key) {
        script.KeyDown(at, b.key);
        // For "hold Escape 30" with the next frame at 100, the key goes down at 100 and up at 130.
        // Running frames + 1, here 31, includes the frame of the release, so the key is not left
        // down for the next step.
        script.KeyUp(at + frames, b.key);
      } else {
        script.MouseDown(at, engine.Input().MousePosition(), b.mouse);
        script.MouseUp(at + frames, engine.Input().MousePosition(), b.mouse);
      }
      run.Frames(frames + 1);
    } else if (w[0] == "wait" && w.size() == 2) {
      int frames;
      if (!ToInt(w[1], frames) || frames < 0) {
        fail(step, "expected a number of frames");
        break;
      }
      run.Frames(frames);
    } else if (w[0] == "wait" && w.size() >= 3 && w[1] == "until") {
      std::function<bool()> done;
      std::size_t next = 0;
      if (w[2] == "state" && w.size() >= 4) {
        auto state = Platform::EnumInfoOf<GameState>().ValueOf(w[3]);
        if (!state) {
          fail(step, "'" + w[3] + "' is not a game state");
          break;
        }
        // The value is copied into the condition, because `state` is out of scope by the time the
        // condition is run.
        done = [s = *state] {
          StateHandler* h = KickStarter::stateHandler();
          return h && static_cast<int>(h->GetGameState()) == s;
        };
        next = 4;
      } else if (w[2] == "list" && w.size() >= 5 && w[4] == "ended") {
        done = [name = w[3]] { return !ListRunning(name); };
        next = 5;
      } else if (w[2] == "no" && w.size() >= 4 && w[3] == "speech") {
        done = [] {
          // Without a dialog nothing can be speaking, so the wait is already over.
          const Dialog* dialog = KickStarter::dialog();
          return !dialog || !dialog->IsAnySpeechPlaying();
        };
        next = 4;
      } else {
        fail(step, "expected 'until state S', 'until list L ended' or 'until no speech'");
        break;
      }
      int limit = kDefaultUntilFrames;
      // With no word left the default limit stays; a word that is present has to be a number.
      if (next < w.size() && !ToInt(w[next], limit)) {
        fail(step, "expected a frame limit");
        break;
      }
      if (!run.Until(done, limit)) {
        fail(step, "not reached within " + std::to_string(limit) + " frames");
        break;
      }
    } else if (w[0] == "expect" && w.size() == 3 && w[1] == "hash") {
      const std::string reached = Platform::StateHasher::Hex(engine.StateHash());
      if (updateHashes) {
        result.lines[static_cast<std::size_t>(step.line - 1)] = "expect hash " + reached;
      } else if (w[2] != reached) {
        fail(step, "the run reached " + reached);
        break;
      }
    } else {
      fail(step, "not a step of a tour");
      break;
    }
    finishTap();
    ++stepNumber;
    // Steps that ran no frames, such as "expect hash" or a wait already fulfilled, get no picture
    // but still use up a number, so file numbers can skip.
    if (!screenshotFolder_.empty() && engine.GetClock().FrameCount() != framesBefore)
      engine.SaveScreenshotNow(screenshotFolder_ + "/" + ScreenshotName(stepNumber, step));
  }
  // A tap step that failed left the loop before its line was said; this says it, along with any
  // lines held. After a finished step it does nothing.
  finishTap();
  return result;
}

}  // namespace PX
