/*
 * Calls methods of a component by name, through the send-message action, through the event action
 * and from a scene file. TestLamp stands at the receiving end: its methods leave their mark in
 * public fields, and the table it fills in decides which of them can be reached. The tests compare
 * those fields and the captured log after running a list.
 */
#include "px/scripting/actions/ActionSendMessage.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/actions/ActionEvent.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

// A component that offers a few methods for calling by name, and one it does not offer.
class TestLamp : public Component {
  PX_TYPE(TestLamp, Component)
 public:
  bool on = false;
  int brightness = 0;
  std::string label;
  Object* pointedAt = nullptr;
  // Set by Secret alone, so it shows whether a method left out of the table was reached.
  bool secretCalled = false;

  void TurnOn() { on = true; }
  void TurnOff() { on = false; }
  void SetBrightness(int value) { brightness = value; }
  void SetLabel(const std::string& text) { label = text; }
  void PointAt(Object* object) { pointedAt = object; }
  void Secret() { secretCalled = true; }

  // A name missing here cannot be called, even if the class has such a method. The argument kind
  // follows from the signature, so SetBrightness with its int accepts an Integer and refuses a
  // String.
  static void RegisterMethods(Platform::MethodTable<TestLamp>& table) {
    table.Add("TurnOn", &TestLamp::TurnOn)
        .Add("TurnOff", &TestLamp::TurnOff)
        .Add("SetBrightness", &TestLamp::SetBrightness)
        .Add("SetLabel", &TestLamp::SetLabel)
        .Add("PointAt", &TestLamp::PointAt);
  }
};

class SendMessageTest : public ::testing::Test {
 protected:
  SendMessageTest() {
    // The world member is already constructed when this body runs, so its engine can make the
    // lamp. Registering the type lets it be found by name later.
    Platform::Runtime::Current().Types().Register<TestLamp>();
    lamp = &world.engine.GetWorld().CreateObject("Lamp");
    lampComponent = lamp->AddComponent<TestLamp>();
  }
  // Each call adds a new list named 'Send' holding this one action and runs it at once; error
  // messages are expected to carry that name.
  void Run(std::unique_ptr<Action> action) { world.AddList("Send", Steps(std::move(action))).Interact(); }

  ListWorld world;
  Object* lamp = nullptr;
  TestLamp* lampComponent = nullptr;
};

TEST_F(SendMessageTest, CallsARegisteredMethodWithTheArgumentOfItsKind) {
  Run(ActionSendMessage::CreateNew(lamp, MessageToSend::TurnOn));
  EXPECT_TRUE(lampComponent->on);

  CallArgument number;
  number.argumentType = CallArgumentType::Integer;
  number.intArgument = 7;
  Run(ActionSendMessage::CreateNew(lamp, "SetBrightness", number));
  EXPECT_EQ(lampComponent->brightness, 7);

  Object& target = world.engine.GetWorld().CreateObject("Target");
  // The argument names its object by constant ID 55, with no pointer set, so the call has to look
  // the object up to reach the target.
  target.AddComponent<ConstantID>()->constantID = 55;
  CallArgument object;
  object.argumentType = CallArgumentType::Object;
  object.objectArgumentConstantID = 55;
  Run(ActionSendMessage::CreateNew(lamp, "PointAt", object));
  EXPECT_EQ(lampComponent->pointedAt, &target);
}

TEST_F(SendMessageTest, AMethodNotInTheTableIsReportedAndNothingIsCalled) {
  struct Case {
    const char* method;
    CallArgumentType argument;
    const char* reported;
  };
  // The first two names are not in the table, though the class has both. The third is in it, but
  // is asked for with the wrong kind of argument.
  const Case cases[] = {
      {"Secret", CallArgumentType::None, "offers a method named 'Secret'"},
      {"~TestLamp", CallArgumentType::None, "offers a method named '~TestLamp'"},
      {"SetBrightness", CallArgumentType::String, "takes an Integer argument, not a String"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CallArgument argument;
    argument.argumentType = c.argument;
    // Made anew for each row, so a message from an earlier row cannot satisfy a later one.
    Platform::LogCapture log;
    Run(ActionSendMessage::CreateNew(lamp, c.method, argument));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.reported)) << log.Joined();
    EXPECT_TRUE(log.Contains("in ActionList 'Send'")) << "the error names the action's place";
    EXPECT_FALSE(lampComponent->secretCalled);
    EXPECT_EQ(lampComponent->brightness, 0);
  }
}

TEST_F(SendMessageTest, ReachesChildrenOnlyWithAffectChildrenAndNotWhenSkippedIfSoSet) {
  Object& bulb = world.engine.GetWorld().CreateObject("Bulb");
  bulb.GetTransform().SetParent(&lamp->GetTransform());
  auto* bulbComponent = bulb.AddComponent<TestLamp>();

  // Without affectChildren the call stops at the lamp itself, so the bulb below it stays off.
  Run(ActionSendMessage::CreateNew(lamp, MessageToSend::TurnOn));
  EXPECT_FALSE(bulbComponent->on);
  Run(ActionSendMessage::CreateNew(lamp, MessageToSend::TurnOn, /*affectChildren=*/true));
  EXPECT_TRUE(bulbComponent->on);

  auto off = ActionSendMessage::CreateNew(lamp, MessageToSend::TurnOff, true);
  off->ignoreWhenSkipping = true;
  // This action is in no list, so its values are assigned by hand before the skip.
  off->AssignValues({});
  off->Skip();
  // The lamp is still on from the calls above; had the skipped TurnOff gone through, it would be
  // off.
  EXPECT_TRUE(lampComponent->on);
}

TEST_F(SendMessageTest, CallEventMakesEachCallInOrderOnTheNamedComponentType) {
  EventCall label;
  label.object = lamp;
  label.componentType = "TestLamp";
  label.methodName = "SetLabel";
  label.argument.argumentType = CallArgumentType::String;
  label.argument.stringArgument = "first";
  // Copies of the first call with one field changed, so the component type is the sole reason the
  // middle call fails.
  EventCall unknown = label;
  unknown.componentType = "NoSuchType";
  EventCall relabel = label;
  relabel.argument.stringArgument = "second";

  Platform::LogCapture log;
  Run(ActionEvent::CreateNew({label, unknown, relabel}));
  // "second" shows two things: the last call was made after the failure, and it came after the one
  // that wrote "first".
  EXPECT_EQ(lampComponent->label, "second") << "a failed call does not stop the ones after it";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no component type named 'NoSuchType'")) << log.Joined();

  EventCall secret = label;
  secret.methodName = "Secret";
  // Secret takes no argument, so the kind fits and only its absence from the table can stop the
  // call.
  secret.argument.argumentType = CallArgumentType::None;
  Run(ActionEvent::CreateNew({secret}));
  EXPECT_FALSE(lampComponent->secretCalled);
}

TEST(CallEventDataTest, CallsWrittenInASceneFileReachTheirObjects) {
  // Registered before the game starts, because the scene file names TestLamp as a component type.
  Platform::Runtime::Current().Types().Register<TestLamp>();
  PX::Test::GameFixture game;
  // Replaces the fixture's Study scene. Both actions refer to the lamp by its file ID 1, one
  // through an event call with an Integer argument and one through a message.
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"id": 1, "name": "Lamp", "components": [{"type": "TestLamp"}]},
      {"name": "Script", "components": [{"type": "Cutscene", "actions": [
        {"type": "ActionEvent", "calls": [{"object": {"$ref": 1}, "methodName": "SetBrightness",
                                           "argumentType": "Integer", "intArgument": 4}]},
        {"type": "ActionSendMessage", "linkedOb": {"$ref": 1}, "messageToSend": "TurnOn"}]}]}]})";
  // Capturing starts before the scene is loaded, so the count at the end covers loading as well as
  // the two calls.
  Platform::LogCapture log;
  game.Start(0);
  Platform::World& world = game.GetEngine().GetWorld();
  world.FindObject("Script")->GetComponent<ActionList>()->Interact();
  auto* lamp = world.FindObject("Lamp")->GetComponent<TestLamp>();
  EXPECT_EQ(lamp->brightness, 4);
  EXPECT_TRUE(lamp->on);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Joined();
}

}  // namespace
}  // namespace PX
