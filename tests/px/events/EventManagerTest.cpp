/*
 * Checks how the event hub turns its Call_ methods into events that listeners receive. A test
 * subscribes listeners to the shared event set, calls the hub, and compares what the listeners
 * wrote into heard, or what the call returned, with a literal expectation. Some calls raise one
 * event, some choose between events by a flag, state or field, and the request calls bring an
 * answer back from a listener. Null arguments get cases of their own, since some silence the call
 * and others are passed through. Listeners must subscribe before the call, and heard is cleared
 * between results compared separately.
 */
#include "px/events/EventManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/menus/MenuElement.h"
#include "px/objectives/ObjectiveInstance.h"
#include "px/speech/Speech.h"
#include "px/speech/SpeechManager.h"

namespace PX {
namespace {

using Strings = std::vector<std::string>;

// Members are destroyed in reverse order of declaration, so the tokens go first, while heard,
// which listeners write to through this, and the world still exist. Keep tokens_ last when adding
// members.
class EventManagerTest : public testing::Test {
 protected:
  // Stand-ins for argument types the hub only passes along: they are declared, never defined, here, so a
  // listener can only compare them.
  template <class T>
  T* StandIn(std::size_t index) {
    // Different indices give different non-null addresses, so listeners can tell arguments apart.
    // The result must never be dereferenced, since an int lies behind it. An index above 3 makes
    // at() throw; enlarge standIns_ if a test needs more.
    return reinterpret_cast<T*>(&standIns_.at(index));
  }

  // Subscribes for the rest of the test by keeping the token in the fixture. The listener
  // therefore stays subscribed after the test body's locals are gone, so one that captures a local
  // by reference must not be raised during teardown. Tests that need to unsubscribe midway hold
  // their own token instead.
  template <class EventT, class Listener>
  void Listen(EventT& event, Listener listener) {
    tokens_.push_back(event.Subscribe(std::move(listener)));
  }
  // A listener that only notes that `event` was heard, as `name`.
  template <class EventT>
  void NoteAs(EventT& event, std::string name) {
    // The generic parameter pack lets one lambda fit events with different argument lists. The
    // name is captured by copy because the parameter ends with this call, while the listener lives
    // on.
    Listen(event, [this, name](auto&&...) { heard.push_back(name); });
  }

  // The event set is reached through the class, without a hub instance, and it is the same set
  // that hub raises below.
  PXEvents& events = EventManager::Events();
  Platform::World world;
  EventManager& hub = *world.CreateObject("GameEngine").AddComponent<EventManager>();
  Strings heard;

 private:
  std::array<int, 4> standIns_{};
  std::vector<Platform::Subscription> tokens_;
};

// --- Delivery ---------------------------------------------------------------------------------------------

TEST_F(EventManagerTest, ListenersHearInSubscriptionOrderAndNestedRaisesGoDepthFirst) {
  NoteAs(events.OnVariableChange, "first");
  // This listener calls the hub again while the first event is still being delivered. The nested
  // event runs to its end before delivery goes on, so "menus rebuilt" lands between "second" and
  // "third"; a queue would have put it last.
  Listen(events.OnVariableChange, [this](GVar*) {
    heard.push_back("second");
    hub.Call_OnGenerateMenus();
  });
  NoteAs(events.OnVariableChange, "third");
  NoteAs(events.OnGenerateMenus, "menus rebuilt");

  hub.Call_OnVariableChange(StandIn<GVar>(0));

  EXPECT_EQ(heard, (Strings{"first", "second", "menus rebuilt", "third"}));
}

TEST_F(EventManagerTest, UnsubscribingRemovesThatListenerAndKeepsTheOthers) {
  // Builds a listener for an event that carries an int, which it ignores; the cursor modes passed
  // below just tell the three raises apart.
  auto note = [this](std::string name) { return [this, name](int) { heard.push_back(name); }; };
  // The tokens are locals rather than going through Listen, so that they can be reset one at a
  // time.
  Platform::Subscription first = events.OnChangeCursorMode.Subscribe(note("first"));
  Platform::Subscription second = events.OnChangeCursorMode.Subscribe(note("second"));
  Platform::Subscription third = events.OnChangeCursorMode.Subscribe(note("third"));

  // The middle listener leaves first, to show that its neighbours on both sides survive. Mode 2
  // then reaches first and third, mode 3 reaches third alone, and mode 4 reaches nobody, which
  // gives three entries in all.
  second.Reset();
  hub.Call_OnChangeCursorMode(2);
  first.Reset();
  hub.Call_OnChangeCursorMode(3);
  third.Reset();
  hub.Call_OnChangeCursorMode(4);

  EXPECT_EQ(heard, (Strings{"first", "third", "third"}));
}

TEST_F(EventManagerTest, ListenersStaySubscribedAcrossScenesUntilTheyUnsubscribe) {
  Platform::Scene& study = *world.CreateScene("Study", 1);
  world.StartScene(study);
  EventManager& studyHub = *world.CreateObject("GameEngine", &study).AddComponent<EventManager>();
  int startsHeard = 0;
  // The token belongs to the test and not to the study scene, so closing that scene does not end
  // the subscription.
  Platform::Subscription token = studyHub.Events().OnStartScene.Subscribe([&startsHeard] { ++startsHeard; });
  studyHub.Call_OnStartScene();
  world.CloseScene(study);

  Platform::Scene& garden = *world.CreateScene("Garden", 2);
  world.StartScene(garden);
  EventManager& gardenHub = *world.CreateObject("GameEngine", &garden).AddComponent<EventManager>();
  // Raised by another hub in another scene, yet heard by the listener that subscribed through the
  // study's hub: one start from the study and one from the garden make 2.
  gardenHub.Call_OnStartScene();
  EXPECT_EQ(startsHeard, 2);

  // After the reset a third start leaves the count at 2, so it was the token, not a scene change,
  // that ended the subscription.
  token.Reset();
  gardenHub.Call_OnStartScene();
  EXPECT_EQ(startsHeard, 2);
}

// --- Requests ---------------------------------------------------------------------------------------------

TEST_F(EventManagerTest, TextRequestsAnswerWithTheLastListenerOrEmptyText) {
  SpeechManager speechSettings;
  Speech speech({}, "", -1, false, false, false, speechSettings, {}, {}, false, 1);
  // These three calls come before the subscriptions below, so they check the answer given when
  // nobody listens.
  EXPECT_EQ(hub.Call_OnRequestTextTokenReplacement("clue", "3"), "");
  EXPECT_EQ(hub.Call_OnRequestSpeechTokenReplacement(&speech, "clue", "3"), "");
  EXPECT_EQ(hub.Call_OnRequestMenuElementHotspotLabel(nullptr, nullptr, 0, 0), "");

  // Two listeners answer the same request, and both run in subscription order. The later answer
  // replaces "early", so the result is "clue" + "#" + "3" = "clue#3".
  Listen(events.OnRequestTextTokenReplacement,
         [](const std::string&, const std::string&) { return "early"; });
  Listen(events.OnRequestTextTokenReplacement,
         [](const std::string& key, const std::string& value) { return key + "#" + value; });
  // Compares the address of the asking speech, so the answer "said clue" also proves that the hub
  // hands on the same object and the key.
  Listen(events.OnRequestSpeechTokenReplacement,
         [&speech](Speech* asking, const std::string& key, const std::string&) {
           return asking == &speech ? "said " + key : "someone else";
         });
  // Weighting the slot by ten shows that the two ints keep their places: slot 2 and language 1
  // give 21, and swapped they would give 12. The null menu and element are passed along without
  // being looked at.
  Listen(events.OnRequestMenuElementHotspotLabel,
         [](Menu*, MenuElement*, int slot, int language) { return std::to_string(slot * 10 + language); });

  EXPECT_EQ(hub.Call_OnRequestTextTokenReplacement("clue", "3"), "clue#3");
  EXPECT_EQ(hub.Call_OnRequestSpeechTokenReplacement(&speech, "clue", "3"), "said clue");
  EXPECT_EQ(hub.Call_OnRequestMenuElementHotspotLabel(nullptr, nullptr, 2, 1), "21");
}

TEST_F(EventManagerTest, HotspotDetectorListIsTheListenersOrTheGivenOne) {
  DetectHotspots* detector = StandIn<DetectHotspots>(0);
  const std::vector<Hotspot*> nearby{StandIn<Hotspot>(1), StandIn<Hotspot>(2)};
  // With no listener the given list comes back unchanged, as the same pointers in the same order.
  EXPECT_EQ(hub.Call_OnModifyHotspotDetectorCollection(detector, &nearby), nearby);

  int asked = 0;
  Listen(events.OnModifyHotspotDetectorCollection,
         [&asked, detector](DetectHotspots* asking, const std::vector<Hotspot*>& given) {
           ++asked;
           EXPECT_EQ(asking, detector);
           // Drops the first hotspot so that the answer differs from the given list: of two
           // entries the second remains. The given list must not be empty here, because begin() +
           // 1 would pass its end.
           return std::vector<Hotspot*>(given.begin() + 1, given.end());
         });
  EXPECT_EQ(hub.Call_OnModifyHotspotDetectorCollection(detector, &nearby), std::vector<Hotspot*>{nearby[1]});
  // A null list gives an empty result even though a listener is subscribed. The count below stays
  // at 1, from the call with nearby, so the hub returned before asking.
  EXPECT_TRUE(hub.Call_OnModifyHotspotDetectorCollection(detector, nullptr).empty());
  EXPECT_EQ(asked, 1) << "a detector without a list asks nobody";
}

// --- Pairs chosen by a flag, a state or a field -----------------------------------------------------------

TEST_F(EventManagerTest, FileAccessStateChoosesBeforeFinishOrFailAndAnythingElseRaisesNothing) {
  const SaveFile* file = StandIn<SaveFile>(0);
  // Turns the pointer into text by comparing addresses, so a wrong or missing file shows up as "?"
  // in the failure message.
  auto fileName = [file](const SaveFile* f) { return f == file ? std::string("file") : std::string("?"); };
  // The listeners record the argument their event carries, which differs by stage: before and fail
  // of a save carry the id, finish carries the file. For a load, before carries the file and fail
  // the id.
  Listen(events.OnBeforeSaving, [this](int id) { heard.push_back("BeforeSaving " + std::to_string(id)); });
  Listen(events.OnFinishSaving,
         [=, this](const SaveFile* f) { heard.push_back("FinishSaving " + fileName(f)); });
  Listen(events.OnFailSaving, [this](int id) { heard.push_back("FailSaving " + std::to_string(id)); });
  Listen(events.OnBeforeLoading,
         [=, this](const SaveFile* f) { heard.push_back("BeforeLoading " + fileName(f)); });
  NoteAs(events.OnFinishLoading, "FinishLoading");
  Listen(events.OnFailLoading, [this](int id) { heard.push_back("FailLoading " + std::to_string(id)); });
  NoteAs(events.OnBeforeImporting, "BeforeImporting");
  NoteAs(events.OnFinishImporting, "FinishImporting");
  NoteAs(events.OnFailImporting, "FailImporting");

  // One row holds what a single state must raise from the save, load and import calls.
  struct Case {
    int state;
    Strings saving, loading, importing;
  };
  // States 0, 1 and 2 choose before, finish and fail. With state 2 and id 7 a save gives
  // "FailSaving 7" and a load "FailLoading 7". The rows for 3 and -1 lie on either side of that
  // range and expect silence instead of a fallback to one of the three.
  const Case cases[] = {
      {0, {"BeforeSaving 7"}, {"BeforeLoading file"}, {"BeforeImporting"}},
      {1, {"FinishSaving file"}, {"FinishLoading"}, {"FinishImporting"}},
      {2, {"FailSaving 7"}, {"FailLoading 7"}, {"FailImporting"}},
      {3, {}, {}, {}},
      {-1, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    const auto state = static_cast<FileAccessState>(c.state);
    // Cleared before each of the three calls, so an event from the wrong family cannot hide among
    // the entries of an earlier call.
    heard.clear();
    hub.Call_OnSave(state, 7, file);
    EXPECT_EQ(heard, c.saving);
    heard.clear();
    hub.Call_OnLoad(state, 7, file);
    EXPECT_EQ(heard, c.loading);
    heard.clear();
    hub.Call_OnImport(state);
    EXPECT_EQ(heard, c.importing);
  }
}

TEST_F(EventManagerTest, GameStateChangeExitsTheOldStateBeforeEnteringTheNewOne) {
  Listen(events.OnExitGameState,
         [this](GameState s) { heard.push_back("exit " + std::string(Platform::EnumName(s))); });
  Listen(events.OnEnterGameState,
         [this](GameState s) { heard.push_back("enter " + std::string(Platform::EnumName(s))); });

  // The argument is the state being left. The state to enter is not passed but looked up from the
  // state handler, and none has been set up yet, so the exit is the one event raised.
  hub.Call_OnChangeGameState(GameState::Normal);
  EXPECT_EQ(heard, (Strings{"exit Normal"})) << "without a state handler there is no new state to enter";

  heard.clear();
  // The handler gets its state before the persistent engine is set, and heard was cleared before
  // both steps, so an event raised by this setup would show up in the final expectation.
  world.CreateObject("PersistentEngine").AddComponent<StateHandler>()->SetGameState(GameState::Cutscene);
  KickStarter::SetPersistentEngine();
  // Normal is passed again as the old state while the handler already holds Cutscene, so the two
  // events name different states and their order can be checked.
  hub.Call_OnChangeGameState(GameState::Normal);
  EXPECT_EQ(heard, (Strings{"exit Normal", "enter Cutscene"}));
}

TEST_F(EventManagerTest, FlagsAndVisibilityChooseOneOfTwoEvents) {
  // Both events of each pair have a listener, so a row fails if the hub raises the wrong one, both
  // or neither.
  NoteAs(events.OnHotspotSelect, "select");
  NoteAs(events.OnHotspotDeselect, "deselect");
  NoteAs(events.OnHotspotTurnOn, "turn on");
  NoteAs(events.OnHotspotTurnOff, "turn off");
  NoteAs(events.OnRegisterHotspot, "register");
  NoteAs(events.OnUnregisterHotspot, "unregister");
  NoteAs(events.OnMenuElementShow, "show");
  NoteAs(events.OnMenuElementHide, "hide");
  NoteAs(events.OnCharacterEnterSequence, "enter sequence");
  NoteAs(events.OnCharacterExitSequence, "exit sequence");
  NoteAs(events.OnOpenDocument, "open document");
  NoteAs(events.OnCloseDocument, "close document");
  NoteAs(events.OnPlayMusic, "play music");
  NoteAs(events.OnPlayAmbience, "play ambience");
  NoteAs(events.OnStopMusic, "stop music");
  NoteAs(events.OnStopAmbience, "stop ambience");
  NoteAs(events.OnContainerAdd, "into container");
  NoteAs(events.OnContainerRemove, "out of container");

  Hotspot* door = StandIn<Hotspot>(0);
  // Left at its defaults, this element is expected to raise the show event, so the test also
  // relies on isVisible starting out true.
  MenuElement shown;
  MenuElement hidden;
  hidden.isVisible = false;
  Container* chest = StandIn<Container>(1);
  ContainerItem* slot = StandIn<ContainerItem>(2);
  // Wrapping the call in a function lets rows with different hub methods and arguments share one
  // loop; the text in call names the row when it fails.
  struct Case {
    const char* call;
    std::function<void(EventManager&)> raise;
    Strings expected;
  };
  // The lambdas capture the locals above by reference, so the table must not outlive them. Nulls
  // are treated in two ways: a null element, container or container slot raises nothing, whereas
  // the sequence and document calls still raise their events with null arguments. For the
  // soundtrack calls the first bool picks music or ambience.
  const Case cases[] = {
      {"hotspot selected", [&](EventManager& h) { h.Call_OnChangeHotspot(door, true); }, {"select"}},
      {"hotspot deselected", [&](EventManager& h) { h.Call_OnChangeHotspot(door, false); }, {"deselect"}},
      {"hotspot on", [&](EventManager& h) { h.Call_OnTurnHotspot(door, true); }, {"turn on"}},
      {"hotspot off", [&](EventManager& h) { h.Call_OnTurnHotspot(door, false); }, {"turn off"}},
      {"hotspot registered", [&](EventManager& h) { h.Call_OnRegisterHotspot(door, true); }, {"register"}},
      {"hotspot unregistered",
       [&](EventManager& h) { h.Call_OnRegisterHotspot(door, false); },
       {"unregister"}},
      {"visible element", [&](EventManager& h) { h.Call_OnMenuElementChangeVisibility(&shown); }, {"show"}},
      {"hidden element", [&](EventManager& h) { h.Call_OnMenuElementChangeVisibility(&hidden); }, {"hide"}},
      {"no element", [&](EventManager& h) { h.Call_OnMenuElementChangeVisibility(nullptr); }, {}},
      {"entering sequence",
       [&](EventManager& h) { h.Call_OnCharacterSequence(nullptr, nullptr, 0, true); },
       {"enter sequence"}},
      {"leaving sequence",
       [&](EventManager& h) { h.Call_OnCharacterSequence(nullptr, nullptr, 0, false); },
       {"exit sequence"}},
      {"opening document",
       [&](EventManager& h) { h.Call_OnHandleDocument(nullptr, true); },
       {"open document"}},
      {"closing document",
       [&](EventManager& h) { h.Call_OnHandleDocument(nullptr, false); },
       {"close document"}},
      {"music", [&](EventManager& h) { h.Call_OnPlaySoundtrack(1, true, true, 0.5f, 0); }, {"play music"}},
      {"ambience",
       [&](EventManager& h) { h.Call_OnPlaySoundtrack(1, false, true, 0.5f, 0); },
       {"play ambience"}},
      {"music stops", [&](EventManager& h) { h.Call_OnStopSoundtrack(true, 1.0f); }, {"stop music"}},
      {"ambience stops", [&](EventManager& h) { h.Call_OnStopSoundtrack(false, 1.0f); }, {"stop ambience"}},
      {"into container",
       [&](EventManager& h) { h.Call_OnUseContainer(true, chest, slot); },
       {"into container"}},
      {"out of container",
       [&](EventManager& h) { h.Call_OnUseContainer(false, chest, slot); },
       {"out of container"}},
      {"no container", [&](EventManager& h) { h.Call_OnUseContainer(true, nullptr, slot); }, {}},
      {"no container slot", [&](EventManager& h) { h.Call_OnUseContainer(false, chest, nullptr); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    heard.clear();
    c.raise(hub);
    EXPECT_EQ(heard, c.expected);
  }
}

// --- Inventory --------------------------------------------------------------------------------------------

TEST_F(EventManagerTest, InventoryChangeTypeChoosesTheEventAndNoItemRaisesNothing) {
  InvItem* key = StandIn<InvItem>(0);
  // Add and remove also record the amount, so "add 2" shows that the count given to the hub
  // reaches the listener. Select and deselect are checked by name alone.
  Listen(events.OnInventoryAdd, [this](InvItem*, int n) { heard.push_back("add " + std::to_string(n)); });
  Listen(events.OnInventoryRemove,
         [this](InvItem*, int n) { heard.push_back("remove " + std::to_string(n)); });
  NoteAs(events.OnInventorySelect, "select");
  NoteAs(events.OnInventoryDeselect, "deselect");

  // Types 0 to 3 map to the four events in turn, and 4 stands for a type outside them, which must
  // raise nothing.
  const std::pair<int, Strings> cases[] = {
      {0, {"add 2"}}, {1, {"remove 2"}}, {2, {"select"}}, {3, {"deselect"}}, {4, {}}};
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE("type " + std::to_string(type));
    heard.clear();
    hub.Call_OnChangeInventory(key, static_cast<InventoryEventType>(type), 2);
    EXPECT_EQ(heard, expected);
  }
  heard.clear();
  // Add would raise an event for a real item, as the first row showed, so the silence here comes
  // from the null item.
  hub.Call_OnChangeInventory(nullptr, InventoryEventType::Add, 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventManagerTest, UsingAnItemOnAnotherIsOnlyEverACombination) {
  InvItem* key = StandIn<InvItem>(0);
  InvItem* box = StandIn<InvItem>(1);
  Listen(events.OnInventoryInteract,
         [this](InvItem*, int icon) { heard.push_back("interact " + std::to_string(icon)); });

  // A row gives both items and whether somebody listens for combinations, because that listener is
  // part of what decides the outcome.
  struct Case {
    const char* use;
    InvItem* item;
    InvItem* combineItem;
    bool combineListener;
    Strings expected;
  };
  // Icon 5 is passed in every row but is heard just for the item used alone. With a second item
  // and nobody combining, the call does not fall back to the interact event. The last row has a
  // listener for combinations, yet the missing first item keeps it silent.
  const Case cases[] = {
      {"no item", nullptr, nullptr, false, {}},
      {"item alone", key, nullptr, false, {"interact 5"}},
      {"on another, nobody combining", key, box, false, {}},
      {"on another", key, box, true, {"combine"}},
      {"no item, on another", nullptr, box, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    heard.clear();
    // Declared inside the loop so that the token lasts no longer than this row: the listener
    // captures c by reference, which refers to another row on the next pass.
    Platform::Subscription combining;
    if (c.combineListener) {
      combining = events.OnInventoryCombine.Subscribe([&](InvItem* item, InvItem* other) {
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(other, c.combineItem);
        heard.push_back("combine");
      });
    }
    hub.Call_OnUseInventory(c.item, 5, c.combineItem);
    EXPECT_EQ(heard, c.expected);
  }
}

// --- Speech -----------------------------------------------------------------------------------------------

TEST_F(EventManagerTest, SpeechRaisesThePlainEventThenTheOneWithTheLiveLine) {
  Char& detective = *world.CreateObject("Detective").AddComponent<Char>();
  SpeechManager speechSettings;
  Speech speech({}, "", -1, false, false, false, speechSettings, {}, {}, false, 1);
  // The token call is given just the speech, so its plain event must take the character and line
  // from here: detective and 12. Without these two values "token: Detective 12 clue=ink" could not
  // appear.
  speech.speaker = &detective;
  speech.log.lineID = 12;
  // The character may be null, and the listeners then write "narrator" instead of calling Name()
  // on it.
  auto who = [](Char* c) { return c ? c->Name() : std::string("narrator"); };
  auto same = [&speech](Speech* s) { return s == &speech ? std::string("the line") : std::string("?"); };
  // The _Alt listeners subscribe first: the order comes from the hub, not from subscription.
  Listen(events.OnStartSpeech_Alt, [&, this](Speech* s) { heard.push_back("start alt: " + same(s)); });
  Listen(events.OnStopSpeech_Alt, [&, this](Speech* s) { heard.push_back("stop alt: " + same(s)); });
  Listen(events.OnSpeechToken_Alt, [&, this](Speech* s, const std::string& key, const std::string& value) {
    heard.push_back("token alt: " + same(s) + " " + key + "=" + value);
  });
  Listen(events.OnStartSpeech, [&, this](Char* c, const std::string& text, int line) {
    heard.push_back("start: " + who(c) + " '" + text + "' " + std::to_string(line));
  });
  Listen(events.OnStopSpeech, [&, this](Char* c) { heard.push_back("stop: " + who(c)); });
  Listen(events.OnSpeechToken,
         [&, this](Char* c, int line, const std::string& key, const std::string& value) {
           heard.push_back("token: " + who(c) + " " + std::to_string(line) + " " + key + "=" + value);
         });

  // Each call with a live speech adds two entries, the plain event and then its _Alt partner.
  // Three such calls make the six entries expected below.
  hub.Call_OnStartSpeech(&speech, &detective, "Curious.", 12);
  hub.Call_OnSpeechToken(&speech, "clue", "ink");
  // The null character is passed on as it is, giving "stop: narrator" although the speech still
  // has the detective as its speaker.
  hub.Call_OnStopSpeech(&speech, nullptr);
  // Without a speech neither token event is raised, so this call adds no entry.
  hub.Call_OnSpeechToken(nullptr, "clue", "ink");

  EXPECT_EQ(heard,
            (Strings{"start: Detective 'Curious.' 12", "start alt: the line", "token: Detective 12 clue=ink",
                     "token alt: the line clue=ink", "stop: narrator", "stop alt: the line"}));
}

// --- Objectives -------------------------------------------------------------------------------------------

TEST_F(EventManagerTest, ObjectiveEventsCarryTheInstancesObjectiveAndCurrentState) {
  // Declared before the instance that points to it, so it outlives that instance. Two states are
  // needed to show that the current one is chosen: currentStateID 1 gives "Completed", while
  // taking the first would give "Started".
  const Objective findTheKey{.ID = 3, .title = "Find the key", .states = {{0, "Started"}, {1, "Completed"}}};
  ObjectiveInstance instance;
  instance.linkedObjective = &findTheKey;
  instance.currentStateID = 1;
  // Makes a listener that writes "-" for a null objective or state. An event wrongly raised for a
  // null instance would thus add a visible entry instead of crashing the test.
  auto note = [this](const char* event) {
    return [this, event](const Objective* objective, const ObjectiveState* state) {
      heard.push_back(std::string(event) + " " + (objective ? objective->title : "-") + ": " +
                      (state ? state->label : "-"));
    };
  };
  Listen(events.OnObjectiveUpdate, note("update"));
  Listen(events.OnObjectiveSelect, note("select"));

  hub.Call_OnObjectiveUpdate(&instance);
  hub.Call_OnObjectiveSelect(&instance);
  // A null instance raises nothing, so three calls leave two entries.
  hub.Call_OnObjectiveUpdate(nullptr);

  EXPECT_EQ(heard, (Strings{"update Find the key: Completed", "select Find the key: Completed"}));
}

}  // namespace
}  // namespace PX
