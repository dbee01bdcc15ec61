/*
 * Checks a script variable that holds a value of one of several types: setting, clamping,
 * conversion, text forms, copying, links to game code and backups. Most tests are tables whose
 * cases prepare a variable, perform one operation and compare the stored value or its text form.
 * Bare variables are enough for the arithmetic. Change events, global lookups and links need a
 * scripting world, and shared label sets need a variables manager published through KickStarter.
 */
#include "px/scripting/GVar.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/VariablesManager.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

// The result stands alone and is not among the run's globals. Its label "Subject" is what the
// warning about unreadable text is expected to quote.
GVar Make(VariableType type, std::vector<std::string> popUps = {}) {
  GVar variable;
  variable.id = 1;
  variable.label = "Subject";
  variable.type = type;
  variable.popUps = std::move(popUps);
  return variable;
}

// --- Change events --------------------------------------------------------------------------------------

struct ChangeCase {
  const char* name;
  VariableType type;
  // Runs on a global variable that starts at its type's zero value. Writing a field directly
  // reports nothing, so a case can set a starting point that way before it calls a setter.
  std::function<void(GVar&)> change;
  int events;
};

TEST(GVarTest, SettersReportOnlyARealChangeAndOnlyOnce) {
  // A setter compares the new value with the old one and reports only a difference. For floats an
  // approximate match counts as equal, so going from 0 to 1e-7 reports nothing.
  const std::vector<ChangeCase> cases = {
      {"integer to a new value", VariableType::Integer, [](GVar& v) { v.SetIntegerValue(5); }, 1},
      {"integer to its value", VariableType::Integer, [](GVar& v) { v.SetIntegerValue(0); }, 0},
      {"boolean to true", VariableType::Boolean, [](GVar& v) { v.SetBooleanValue(true); }, 1},
      {"boolean to false", VariableType::Boolean, [](GVar& v) { v.SetBooleanValue(false); }, 0},
      {"float to a new value", VariableType::Float, [](GVar& v) { v.SetFloatValue(1.5f); }, 1},
      {"float to an approximately equal value", VariableType::Float, [](GVar& v) { v.SetFloatValue(1e-7f); },
       0},
      {"text to a new text", VariableType::String, [](GVar& v) { v.SetTextValue("key"); }, 1},
      {"text to its text", VariableType::String, [](GVar& v) { v.SetTextValue(""); }, 0},
      {"vector to a new vector", VariableType::Vector3,
       [](GVar& v) {
         v.SetVector3Value({0, 0, 1});
       },
       1},
      {"vector to its vector", VariableType::Vector3,
       [](GVar& v) {
         v.SetVector3Value({0, 0, 0});
       },
       0},
      {"pop-up increase past the last label", VariableType::PopUp,
       [](GVar& v) {
         v.val = 1;
         // 1 + 5 is clamped to 2, the last of three labels. That differs from 1, so one event is
         // due.
         v.SetValue(5, SetVarMethod::IncreaseByValue);
       },
       1},
      {"pop-up increase when already at the last label", VariableType::PopUp,
       [](GVar& v) {
         v.val = 2;
         // 2 + 5 is clamped back to 2, so nothing changed. Comparing before the clamp would
         // wrongly report an event here.
         v.SetValue(5, SetVarMethod::IncreaseByValue);
       },
       0},
      {"integer setter twice", VariableType::Integer,
       [](GVar& v) {
         v.SetIntegerValue(4);
         // The first call went from 0 to 4 and reported it. This one finds 4 already stored.
         v.SetIntegerValue(4);
       },
       1},
  };
  for (const ChangeCase& c : cases) {
    // A new world for each case, so events and values from one cannot be counted in the next.
    ScriptingWorld scripting;
    // The labels are given to every type for simplicity. They matter only to the pop-up cases,
    // whose range they set to 0 to 2.
    scripting.AddGlobal(1, c.type).popUps = {"Red", "Green", "Blue"};
    // Recording begins after the variable is set up, so only the case's own change is counted.
    scripting.RecordChanges();
    GVar& variable = scripting.Global(1);
    c.change(variable);
    EXPECT_EQ(static_cast<int>(scripting.changed.size()), c.events) << c.name;
    // The event must carry the global record itself, not a copy of it.
    for (GVar* reported : scripting.changed) EXPECT_EQ(reported, &variable) << c.name;
  }
}

// --- SetValue -------------------------------------------------------------------------------------------

struct SetValueCase {
  const char* name;
  VariableType type;
  int labels;  // pop-up labels
  int start;
  // The value to store, the amount to add, or for SetAsRandom the upper bound, which is itself
  // never drawn.
  int newValue;
  SetVarMethod method;
  int expected;
};

TEST(GVarTest, SetValueAddsClampsAndConvertsByType) {
  // Sums are clamped to what the type can hold. A pop-up at 1 goes to 2 with +5 and to 0 with -5,
  // since it has three labels. INT_MAX + 1 stays INT_MAX, where plain signed addition would
  // overflow. A random range of 0 or below gives 0 instead of failing, and a range of 1 holds only
  // 0.
  const std::vector<SetValueCase> cases = {
      {"pop-up increase clamps to the last label", VariableType::PopUp, 3, 1, 5,
       SetVarMethod::IncreaseByValue, 2},
      {"pop-up decrease clamps to the first label", VariableType::PopUp, 3, 1, -5,
       SetVarMethod::IncreaseByValue, 0},
      {"pop-up without labels stays at 0", VariableType::PopUp, 0, 0, 4, SetVarMethod::SetValue, 0},
      {"boolean is true above 0", VariableType::Boolean, 0, 0, 3, SetVarMethod::SetValue, 1},
      {"boolean is false at 0", VariableType::Boolean, 0, 1, -1, SetVarMethod::IncreaseByValue, 0},
      {"integer stores the value", VariableType::Integer, 0, 4, -9, SetVarMethod::SetValue, -9},
      {"integer adds", VariableType::Integer, 0, 4, 3, SetVarMethod::IncreaseByValue, 7},
      {"integer increase stops at the largest value", VariableType::Integer, 0, INT_MAX, 1,
       SetVarMethod::IncreaseByValue, INT_MAX},
      {"integer decrease stops at the smallest value", VariableType::Integer, 0, INT_MIN, -1,
       SetVarMethod::IncreaseByValue, INT_MIN},
      {"random over an empty range gives 0", VariableType::Integer, 0, 5, 0, SetVarMethod::SetAsRandom, 0},
      {"random over a negative range gives 0", VariableType::Integer, 0, 5, -3, SetVarMethod::SetAsRandom, 0},
      {"random below 1 can only give 0", VariableType::Integer, 0, 5, 1, SetVarMethod::SetAsRandom, 0},
      {"a text variable ignores whole numbers", VariableType::String, 0, 0, 5, SetVarMethod::SetValue, 0},
  };
  for (const SetValueCase& c : cases) {
    // Makes as many copies of "label" as the case asks for. Only their number matters, because it
    // sets the clamping range.
    GVar variable = Make(c.type, std::vector<std::string>(static_cast<std::size_t>(c.labels), "label"));
    variable.val = c.start;
    variable.SetValue(c.newValue, c.method);
    EXPECT_EQ(variable.val, c.expected) << c.name;
  }
}

TEST(GVarTest, RandomValuesStayInTheirRanges) {
  GVar whole = Make(VariableType::Integer);
  GVar real = Make(VariableType::Float);
  // One counter for each possible result, 0 to 9, to show that the whole range is reached and not
  // just respected.
  std::vector<int> seen(10, 0);
  // With even draws the chance of missing a given value in 200 tries is 0.9 to the power of 200,
  // below one in a billion, so the check on the counters is practically stable.
  for (int i = 0; i < 200; ++i) {
    whole.SetValue(10, SetVarMethod::SetAsRandom);
    ASSERT_GE(whole.val, 0);
    ASSERT_LT(whole.val, 10);
    ++seen[static_cast<std::size_t>(whole.val)];
    real.SetFloatValue(2.5f, SetVarMethod::SetAsRandom);
    ASSERT_GE(real.floatVal, 0.f);
    // The float range may include its upper bound, while the whole number range stops below it.
    ASSERT_LE(real.floatVal, 2.5f);
  }
  for (int count : seen) EXPECT_GT(count, 0) << "every value of the range is drawn";
  // A negative bound gives 0, as it does for whole numbers.
  real.SetFloatValue(-1.f, SetVarMethod::SetAsRandom);
  EXPECT_EQ(real.floatVal, 0.f);
}

TEST(GVarTest, FloatIncreaseAdds) {
  GVar variable = Make(VariableType::Float);
  variable.floatVal = 1.25f;
  variable.SetFloatValue(0.5f, SetVarMethod::IncreaseByValue);
  EXPECT_FLOAT_EQ(variable.floatVal, 1.75f);
}

TEST(GVarTest, FormulaResultsAreTruncatedAndClampedForWholeNumberTypes) {
  struct Case {
    VariableType type;
    double result;
    const char* expected;  // GetValue afterwards
  };
  // The fraction is cut off toward zero, so 3.9 gives 3 and -3.9 gives -3. The result is then
  // fitted to the type: 1e12 becomes the largest int, 7.2 becomes 7 and then index 2, "C", and 0.9
  // becomes 0 and so False. A float keeps its fraction.
  const std::vector<Case> cases = {
      {VariableType::Integer, 3.9, "3"},           {VariableType::Integer, -3.9, "-3"},
      {VariableType::Integer, 1e12, "2147483647"}, {VariableType::Integer, -1e12, "-2147483648"},
      {VariableType::Float, 0.25, "0.25"},         {VariableType::PopUp, 7.2, "C"},
      {VariableType::Boolean, 0.9, "False"},       {VariableType::Boolean, 1.9, "True"},
  };
  for (const Case& c : cases) {
    GVar variable = Make(c.type, {"A", "B", "C"});
    variable.SetFormulaResult(c.result);
    EXPECT_EQ(variable.GetValue(), c.expected) << c.result;
  }
}

// --- Text forms -----------------------------------------------------------------------------------------

TEST(GVarTest, GetValueGivesEachTypesTextForm) {
  VariablesManager manager;
  manager.popUpLabelData.push_back({.id = 2, .labels = {"Dawn", "Noon", "Dusk"}});
  // Shared label sets are looked up through this pointer, so it must be set before a case names
  // one.
  KickStarter::SetVariablesManager(&manager);

  struct Case {
    const char* name;
    std::function<void(GVar&)> setUp;
    // 0 asks for the original text. Language n reads entry n - 1 of the runtime translations, so 1
    // reads the first.
    int language;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"true", [](GVar& v) { v.val = 1; }, 0, "True"},
      {"false", [](GVar& v) { v.val = 0; }, 0, "False"},
      {"integer",
       [](GVar& v) {
         v.type = VariableType::Integer;
         v.val = -42;
       },
       0, "-42"},
      {"float",
       [](GVar& v) {
         v.type = VariableType::Float;
         // The float nearest to 0.1 is not exactly 0.1. The text form must still be the short
         // "0.1" and not show the extra digits.
         v.floatVal = 0.1f;
       },
       0, "0.1"},
      {"whole float",
       [](GVar& v) {
         v.type = VariableType::Float;
         v.floatVal = 3.f;
       },
       0, "3"},
      {"text",
       [](GVar& v) {
         v.type = VariableType::String;
         v.textVal = "Hello";
         v.runtimeTranslations = {"Nihao"};
       },
       0, "Hello"},
      {"translated text",
       [](GVar& v) {
         v.type = VariableType::String;
         v.textVal = "Hello";
         v.runtimeTranslations = {"Nihao"};
       },
       1, "Nihao"},
      {"text in a language without translation",
       [](GVar& v) {
         v.type = VariableType::String;
         v.textVal = "Hello";
         // Only language 1 has an entry. Language 2 falls back to the original text instead of
         // giving an empty one.
         v.runtimeTranslations = {"Nihao"};
       },
       2, "Hello"},
      {"text that is not translated",
       [](GVar& v) {
         v.type = VariableType::String;
         v.textVal = "Hello";
         v.runtimeTranslations = {"Nihao"};
         // The translation is present but must be ignored once the variable is marked as not
         // translatable.
         v.canTranslate = false;
       },
       1, "Hello"},
      {"pop-up label",
       [](GVar& v) {
         v.type = VariableType::PopUp;
         v.popUps = {"Red", "Green"};
         v.val = 1;
       },
       0, "Green"},
      {"translated pop-up label",
       [](GVar& v) {
         v.type = VariableType::PopUp;
         v.popUps = {"Red", "Green"};
         // The labels of one language are kept in a single text, separated by "]". Value 1 picks
         // the second part.
         v.runtimeTranslations = {"Rot]Gruen"};
         v.val = 1;
       },
       1, "Gruen"},
      {"pop-up out of range",
       [](GVar& v) {
         v.type = VariableType::PopUp;
         v.popUps = {"Red"};
         // There is one label, so index 3 names none and the text is empty. The value is written
         // directly because SetValue would have clamped it.
         v.val = 3;
       },
       0, ""},
      {"shared label set",
       [](GVar& v) {
         v.type = VariableType::PopUp;
         // The variable has no labels of its own. Value 2 picks "Dusk" from the shared set with
         // this ID.
         v.popUpID = 2;
         v.val = 2;
       },
       0, "Dusk"},
      {"missing shared label set",
       [](GVar& v) {
         v.type = VariableType::PopUp;
         v.popUpID = 9;
       },
       0, ""},
      {"vector",
       [](GVar& v) {
         v.type = VariableType::Vector3;
         v.vector3Val = {1, 2, 3};
       },
       0, "(1, 2, 3)"},
      {"vector with fractions",
       [](GVar& v) {
         v.type = VariableType::Vector3;
         v.vector3Val = {-0.5f, 0, 2.25f};
       },
       0, "(-0.5, 0, 2.25)"},
  };
  for (const Case& c : cases) {
    // Starting as a Boolean lets the first two cases set only the value. The others choose their
    // own type.
    GVar variable = Make(VariableType::Boolean);
    c.setUp(variable);
    EXPECT_EQ(variable.GetValue(c.language), c.expected) << c.name;
  }
}

TEST(GVarTest, PopUpLabelsComeFromTheSharedSetWhenItIsNamed) {
  VariablesManager manager;
  manager.popUpLabelData.push_back({.id = 2, .labels = {"Dawn", "Noon", "Dusk"}});
  KickStarter::SetVariablesManager(&manager);
  GVar own = Make(VariableType::PopUp, {"Red", "Green"});
  // These own labels must not show up once a shared set is named, whether or not that set exists.
  GVar shared = Make(VariableType::PopUp, {"ignored"});
  shared.popUpID = 2;
  GVar missing = Make(VariableType::PopUp, {"ignored"});
  missing.popUpID = 7;

  EXPECT_EQ(own.GetNumPopUpValues(), 2);
  EXPECT_EQ(own.GetPopUpsString(), "Red]Green");
  EXPECT_EQ(shared.GetNumPopUpValues(), 3);
  EXPECT_EQ(shared.GetPopUpsString(), "Dawn]Noon]Dusk");
  // A set that cannot be found counts as having no labels. The variable does not fall back to its
  // own list.
  EXPECT_EQ(missing.GetNumPopUpValues(), 0);
  missing.SetValue(1);
  EXPECT_EQ(missing.val, 0) << "no labels: clamped to 0";
}

// --- Copying --------------------------------------------------------------------------------------------

struct CopyCase {
  const char* name;
  VariableType target;
  // Prepares the variable that is copied from, including its type.
  std::function<void(GVar&)> source;
  const char* expected;  // the target's GetValue afterwards
};

void Text(GVar& v, const char* text) {
  v.type = VariableType::String;
  v.textVal = text;
}
// Integer, Boolean and pop-up variables share the same whole number field, so one helper serves
// them.
void Whole(GVar& v, VariableType type, int value) {
  v.type = type;
  v.val = value;
}
void Real(GVar& v, float value) {
  v.type = VariableType::Float;
  v.floatVal = value;
}

TEST(GVarTest, CopyFromVariableConvertsBetweenTypes) {
  // Whole number targets cut fractions off and clamp: "42.9" gives 42, 1e20 gives the largest int,
  // and 7 in a pop-up of three labels gives index 2, "C". A Boolean is true only when the cut
  // value is above 0, so 0.5 is False. Text targets take the source's text form, while a vector
  // accepts only another vector and otherwise keeps its value.
  const std::vector<CopyCase> cases = {
      {"integer from text", VariableType::Integer, [](GVar& v) { Text(v, "42.9"); }, "42"},
      {"integer from negative text", VariableType::Integer, [](GVar& v) { Text(v, "-7.9"); }, "-7"},
      {"integer from float", VariableType::Integer, [](GVar& v) { Real(v, -3.99f); }, "-3"},
      {"integer from a huge float", VariableType::Integer, [](GVar& v) { Real(v, 1e20f); }, "2147483647"},
      {"integer from boolean", VariableType::Integer, [](GVar& v) { Whole(v, VariableType::Boolean, 1); },
       "1"},
      {"integer from pop-up", VariableType::Integer, [](GVar& v) { Whole(v, VariableType::PopUp, 2); }, "2"},
      {"boolean from integer", VariableType::Boolean, [](GVar& v) { Whole(v, VariableType::Integer, 5); },
       "True"},
      {"boolean from a float below 1", VariableType::Boolean, [](GVar& v) { Real(v, 0.5f); }, "False"},
      {"boolean from text", VariableType::Boolean, [](GVar& v) { Text(v, "2"); }, "True"},
      {"pop-up from integer, clamped", VariableType::PopUp,
       [](GVar& v) { Whole(v, VariableType::Integer, 7); }, "C"},
      {"pop-up from float", VariableType::PopUp, [](GVar& v) { Real(v, 1.7f); }, "B"},
      {"text from integer", VariableType::String, [](GVar& v) { Whole(v, VariableType::Integer, 12); }, "12"},
      {"text from boolean", VariableType::String, [](GVar& v) { Whole(v, VariableType::Boolean, 1); },
       "True"},
      {"text from float", VariableType::String, [](GVar& v) { Real(v, 2.5f); }, "2.5"},
      {"text from pop-up", VariableType::String,
       [](GVar& v) {
         Whole(v, VariableType::PopUp, 1);
         // The copied text comes from the source's labels. The target's "A", "B" and "C" must play
         // no part.
         v.popUps = {"Red", "Green"};
       },
       "Green"},
      {"text from vector", VariableType::String,
       [](GVar& v) {
         v.type = VariableType::Vector3;
         v.vector3Val = {1, 2, 3};
       },
       "(1, 2, 3)"},
      {"float from integer", VariableType::Float, [](GVar& v) { Whole(v, VariableType::Integer, 4); }, "4"},
      {"float from boolean", VariableType::Float, [](GVar& v) { Whole(v, VariableType::Boolean, 1); }, "1"},
      {"float from pop-up", VariableType::Float, [](GVar& v) { Whole(v, VariableType::PopUp, 1); }, "1"},
      {"float from text", VariableType::Float, [](GVar& v) { Text(v, "2.5"); }, "2.5"},
      {"float from float", VariableType::Float, [](GVar& v) { Real(v, -0.75f); }, "-0.75"},
      {"vector from vector", VariableType::Vector3,
       [](GVar& v) {
         v.type = VariableType::Vector3;
         v.vector3Val = {4, 5, 6};
       },
       "(4, 5, 6)"},
      {"vector from integer is unchanged", VariableType::Vector3,
       [](GVar& v) { Whole(v, VariableType::Integer, 3); }, "(0, 0, 0)"},
  };
  for (const CopyCase& c : cases) {
    // The labels limit and name the value in the pop-up cases. The other types do not use them.
    GVar target = Make(c.target, {"A", "B", "C"});
    GVar source = Make(VariableType::Boolean);
    c.source(source);
    // With the Local location no link is asked for a value first, so the source is copied as
    // prepared.
    target.CopyFromVariable(source, VariableLocation::Local);
    EXPECT_EQ(target.GetValue(), c.expected) << c.name;
  }
}

TEST(GVarTest, CopyingTextThatIsNoNumberGivesZeroAndWarns) {
  LogCapture log;
  GVar target = Make(VariableType::Integer);
  // Starting at 5 shows that the failed reading overwrites the old value with 0 rather than
  // leaving it alone.
  target.val = 5;
  GVar source = Make(VariableType::String);
  source.textVal = "seven";
  target.CopyFromVariable(source, VariableLocation::Local);
  EXPECT_EQ(target.val, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot read the text 'seven' of variable 'Subject'"));
}

TEST(GVarTest, CopyingTranslatableTextCarriesTheTranslations) {
  GVar fromText = Make(VariableType::String);
  fromText.textVal = "Hello";
  fromText.runtimeTranslations = {"Nihao"};
  GVar fromLabels = Make(VariableType::PopUp, {"Red", "Green"});
  fromLabels.val = 1;
  // Both labels in one text. Value 1 must carry over only "Lv", the part that belongs to "Green".
  fromLabels.runtimeTranslations = {"Hong]Lv"};

  GVar target = Make(VariableType::String);
  target.CopyFromVariable(fromText, VariableLocation::Local);
  EXPECT_EQ(target.GetValue(1), "Nihao");
  // Copies into the same target again, so the earlier "Nihao" has to be replaced along with the
  // text.
  target.CopyFromVariable(fromLabels, VariableLocation::Local);
  EXPECT_EQ(target.GetValue(0), "Green");
  EXPECT_EQ(target.GetValue(1), "Lv");

  // A target that is not translatable takes no translations, although the source has one.
  GVar untranslatable = Make(VariableType::String);
  untranslatable.canTranslate = false;
  untranslatable.CopyFromVariable(fromText, VariableLocation::Local);
  EXPECT_FALSE(untranslatable.HasTranslations());
}

TEST(GVarTest, AGlobalSourceIsReadInThroughItsLinkBeforeItIsCopied) {
  ScriptingWorld scripting;
  GVar& linked = scripting.AddGlobal(1, VariableType::Integer);
  // With this link the stored value, still 0, may be out of date. Game code is asked through the
  // download event, and the subscriber below answers with 99.
  linked.link = VarLink::CustomScript;
  Platform::Subscription answer = EventManager::Events().OnDownloadVariable.Subscribe(
      [](GVar* variable, Variables*) { variable->val = 99; });

  GVar target = Make(VariableType::Integer);
  // The Global location is what triggers the download. It must come before the value is read, or
  // the target would receive 0.
  target.CopyFromVariable(scripting.Global(1), VariableLocation::Global);
  EXPECT_EQ(target.val, 99);
}

// --- Links and backups ----------------------------------------------------------------------------------

TEST(GVarTest, OnlyCustomScriptLinksOfNonLocalVariablesAskGameCode) {
  struct Case {
    VarLink link;
    VariableLocation location;
    int downloads;
    int uploads;
  };
  // Both the link and the location decide. A CustomScript link raises one event in each direction
  // for global and component variables, but none for a local one. The other link kinds listed here
  // raise neither event.
  const std::vector<Case> cases = {
      {VarLink::CustomScript, VariableLocation::Global, 1, 1},
      {VarLink::CustomScript, VariableLocation::Component, 1, 1},
      {VarLink::CustomScript, VariableLocation::Local, 0, 0},
      {VarLink::None, VariableLocation::Global, 0, 0},
      {VarLink::OptionsData, VariableLocation::Global, 0, 0},
      {VarLink::PlaymakerVariable, VariableLocation::Global, 0, 0},
  };
  for (const Case& c : cases) {
    // A new world for each case, with counters starting at 0, so that the expected numbers apply
    // to one download and one upload.
    ScriptingWorld scripting;
    int downloads = 0, uploads = 0;
    Platform::Subscription down =
        EventManager::Events().OnDownloadVariable.Subscribe([&](GVar*, Variables*) { ++downloads; });
    Platform::Subscription up =
        EventManager::Events().OnUploadVariable.Subscribe([&](GVar*, Variables*) { ++uploads; });
    GVar variable = Make(VariableType::Integer);
    variable.link = c.link;
    variable.Download(c.location);
    variable.Upload(c.location);
    EXPECT_EQ(downloads, c.downloads) << static_cast<int>(c.link) << "/" << static_cast<int>(c.location);
    EXPECT_EQ(uploads, c.uploads) << static_cast<int>(c.link) << "/" << static_cast<int>(c.location);
  }
}

TEST(GVarTest, BackupKeepsTheValuesUntilTheyAreRestored) {
  GVar variable = Make(VariableType::Integer);
  variable.val = 3;
  variable.floatVal = 1.5f;
  // Takes whatever the variable holds at this moment. Both numeric fields are kept, whichever type
  // the variable has, so the float is restored here although the type is Integer.
  variable.BackupValue();
  variable.val = 8;
  variable.floatVal = 2.f;
  variable.RestoreBackupValue();
  EXPECT_EQ(variable.val, 3);
  EXPECT_EQ(variable.floatVal, 1.5f);
}

TEST(GVarTest, ANewVariableTakesTheLowestFreeIDAndIsNamedAfterIt) {
  // 0, 1 and 3 are taken in no particular order, so the gap at 2 is used. The label counts from
  // one, which makes it "Variable 3".
  const std::vector<int> taken = {1, 0, 3};
  GVar variable(taken);
  EXPECT_EQ(variable.id, 2);
  EXPECT_EQ(variable.label, "Variable 3");
  EXPECT_EQ(variable.type, VariableType::Boolean);
}

TEST(GVarTest, OnlyTheRunsOwnRecordsAreGlobal) {
  ScriptingWorld scripting;
  scripting.AddGlobal(1, VariableType::Integer);
  // Same ID and content, but a separate object. IsGlobalVariable must tell them apart by which
  // record it is, not by comparing IDs.
  GVar copy = scripting.Global(1);
  EXPECT_TRUE(scripting.Global(1).IsGlobalVariable());
  EXPECT_FALSE(copy.IsGlobalVariable()) << "a copy with the same ID is not one of them";
}

}  // namespace
}  // namespace PX
