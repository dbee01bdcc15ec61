/*
 * Replaces the bracketed tokens in a text by the values they name. Convert hands the text to a
 * Conversion, which first lets game code answer its own tokens, then runs passes over the built-in
 * kinds until nothing changes, and last applies the custom tokens. Each replacement of the first
 * two steps goes through ReplaceEvery, which refuses to let the text grow past its size limit. A
 * token that cannot be resolved stays in the text.
 */
#include "px/scripting/TextTokens.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/base/Utf8.h"
#include "platform/data/RecordLabels.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/RecordKinds.h"
#include "px/events/EventManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/SaveText.h"
#include "px/scripting/Variables.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

namespace {

// How much of a text a message quotes.
constexpr std::size_t kQuotedLength = 80;

// The first token that starts with `opening`: the whole token and what stands between the opening and
// the next "]".
struct FoundToken {
  std::string token;
  std::string inner;
};

std::optional<FoundToken> FindFirst(const std::string& text, std::string_view opening) {
  std::size_t at = text.find(opening);
  if (at == std::string::npos) return std::nullopt;
  std::size_t innerStart = at + opening.size();
  std::size_t close = text.find(']', innerStart);
  // An opening without a closing bracket is ordinary text, not a token.
  if (close == std::string::npos) return std::nullopt;
  return FoundToken{text.substr(at, close + 1 - at), text.substr(innerStart, close - innerStart)};
}

// One conversion: the text, what its tokens resolve against, and the tokens already reported, so that a
// bad token is logged once however many passes run.
class Conversion {
 public:
  Conversion(std::string text, int language, LocalVariables* local,
             std::span<const ActionParameter> parameters)
      : text_(std::move(text)), language_(language), local_(local), parameters_(parameters) {}

  std::string Run() {
    // Comes before the passes so that tokens inside an answer from game code are still resolved by
    // them.
    ReplaceGameCodeTokens();
    for (int pass = 0;; ++pass) {
      if (pass == TextTokens::kMaxPasses) {
        PXDebug::LogWarning("Stopped replacing the text tokens of '" +
                            std::string(Platform::Utf8::Truncate(text_, kQuotedLength)) + "' after " +
                            Platform::FormatInt(TextTokens::kMaxPasses) +
                            " passes: their values keep bringing in new tokens.");
        break;
      }
      std::string before = text_;
      if (!RunPass()) break;
      // A pass that changes nothing ends the loop. This is also how a text with an unresolvable
      // token finishes, since that token stays where it is.
      if (text_ == before) break;
    }
    if (const RuntimeVariables* runtime = KickStarter::runtimeVariables())
      text_ = runtime->ConvertCustomTokens(text_);
    // A member is not moved out by a plain return, hence the explicit move. It leaves the text
    // used up, so a Conversion is good for one Run.
    return std::move(text_);
  }

 private:
  void ReplaceGameCodeTokens() {
    const RuntimeVariables* runtime = KickStarter::runtimeVariables();
    EventManager* hub = KickStarter::eventManager();
    if (!runtime || !hub) return;
    for (const std::string& key : runtime->textEventTokenKeys) {
      if (key.empty()) continue;
      std::optional<FoundToken> found = FindFirst(text_, "[" + key + ":");
      if (!found || found->inner.empty()) continue;
      std::string answer = hub->Call_OnRequestTextTokenReplacement(key, found->inner);
      // A refusal for size ends this step for the remaining keys too, but Run still goes on to the
      // passes.
      if (!TextTokens::ReplaceEvery(text_, found->token, answer)) return;
    }
  }

  // False when replacing had to stop (the text reached its size limit).
  bool RunPass() {
    // Catches a text that was already too long when it came in, because ReplaceEvery does not let
    // a shorter one grow past the same limit.
    if (text_.size() > TextTokens::kMaxTextBytes) {
      PXDebug::LogWarning("Stopped replacing text tokens: the text is longer than " +
                          Platform::FormatInt(TextTokens::kMaxTextBytes) + " bytes.");
      return false;
    }
    bool withParameters = !parameters_.empty();
    // The order matters within a pass. Lines come first so that tokens in a line's text are
    // handled by the steps after it, and parameters come before variables: in "[var:[param:2]]" a
    // parameter value of 7 gives "[var:7]" in time for the next step. The chain stops at the first
    // step that returns false. Without parameters both parameter kinds are left alone and not
    // reported.
    return Replace("[line:", [this](const FoundToken& t) { return LineText(t); }) &&
           (!withParameters ||
            Replace("[param:", [this](const FoundToken& t) { return ParameterValue(t); })) &&
           Replace("[var:", [this](const FoundToken& t) { return GlobalValue(t); }) &&
           Replace("[Var:", [this](const FoundToken& t) { return GlobalValue(t); }) &&
           Replace("[localvar:", [this](const FoundToken& t) { return LocalValue(t); }) &&
           Replace("[compvar:", [this](const FoundToken& t) { return ComponentValue(t); }) &&
           (!withParameters ||
            Replace("[paramlabel:", [this](const FoundToken& t) { return ParameterLabel(t); }));
  }

  template <class Resolve>
  bool Replace(std::string_view opening, Resolve resolve) {
    // Takes one token per kind and pass, with all its copies, so "[var:1] [var:2]" needs two
    // passes.
    std::optional<FoundToken> found = FindFirst(text_, opening);
    if (!found) return true;
    std::optional<std::string> value = resolve(*found);
    // No value is not a reason to stop: the token stays and the pass goes on with the next kind.
    // Only the size limit gives false.
    if (!value) return true;
    return TextTokens::ReplaceEvery(text_, found->token, *value);
  }

  std::optional<int> ReadID(const FoundToken& found, std::string_view inner) {
    int id = 0;
    if (Platform::ParseInt(inner, id)) return id;
    Report(found, "does not name a number");
    return std::nullopt;
  }

  std::optional<int> LineID(const FoundToken& found) {
    int id = 0;
    // A number wins over a label, so a speech line whose label is itself a number cannot be
    // reached by that label.
    if (Platform::ParseInt(found.inner, id)) return id;
    const auto* labels = Platform::Runtime::Current().FindState<Platform::RecordLabels>();
    std::optional<int> byLabel = labels ? labels->Find(RecordKinds::kSpeechLine, found.inner) : std::nullopt;
    if (!byLabel) Report(found, "names no speech line by number or label");
    return byLabel;
  }

  void Report(const FoundToken& found, std::string_view why) {
    // Compares the whole token, so "[var:99]" met in several passes is logged once while
    // "[var:98]" gets its own warning.
    if (std::find(reported_.begin(), reported_.end(), found.token) != reported_.end()) return;
    reported_.push_back(found.token);
    PXDebug::LogWarning("The text token '" + found.token + "' " + std::string(why) +
                        " - it is left as it is.");
  }

  // "[line:12]" or, by the line's label, "[line:DoorLocked]".
  std::optional<std::string> LineText(const FoundToken& found) {
    std::optional<int> lineID = LineID(found);
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!lineID || !languages) return std::nullopt;
    std::string line = languages->GetCurrentLanguageText(*lineID);
    // An empty line leaves the token visible in the text instead of removing it, and nothing is
    // logged.
    if (line.empty()) return std::nullopt;
    return line;
  }

  std::optional<std::string> ParameterValue(const FoundToken& found) {
    const ActionParameter* parameter = FindParameter(found);
    if (!parameter) return std::nullopt;
    return parameter->ValueText();
  }

  std::optional<std::string> ParameterLabel(const FoundToken& found) {
    const ActionParameter* parameter = FindParameter(found);
    if (!parameter) return std::nullopt;
    return parameter->GetLabel();
  }

  // A token names by number, or else by label ("[var:Coins]"): text of digits only is always a number.
  static bool NamesByNumber(std::string_view inner) {
    int id = 0;
    return Platform::ParseInt(inner, id);
  }

  const ActionParameter* FindParameter(const FoundToken& found) {
    const ActionParameter* parameter = nullptr;
    if (NamesByNumber(found.inner)) {
      // Reading through the optional is valid because NamesByNumber has just parsed the same text;
      // the same holds for the variable lookups below.
      parameter = ParameterBinding::GetParameterWithID(parameters_, *ReadID(found, found.inner));
    } else {
      for (const ActionParameter& candidate : parameters_)
        if (candidate.label == found.inner) parameter = &candidate;
    }
    if (!parameter) Report(found, "names no parameter of the list");
    return parameter;
  }

  std::optional<std::string> GlobalValue(const FoundToken& found) {
    GVar* variable = nullptr;
    if (NamesByNumber(found.inner))
      variable = GlobalVariables::GetVariable(*ReadID(found, found.inner), true);
    else
      variable = GlobalVariables::GetVariable(found.inner, true);
    if (!variable) {
      Report(found, "names no global variable");
      return std::nullopt;
    }
    return variable->GetValue(language_);
  }

  std::optional<std::string> LocalValue(const FoundToken& found) {
    GVar* variable = NamesByNumber(found.inner)
                         ? LocalVariables::GetVariable(*ReadID(found, found.inner), local_)
                         : LocalVariables::GetVariable(found.inner, local_);
    if (!variable) {
      Report(found, "names no local variable");
      return std::nullopt;
    }
    return variable->GetValue(language_);
  }

  std::optional<std::string> ComponentValue(const FoundToken& found) {
    std::size_t colon = found.inner.find(':');
    if (colon == std::string::npos) {
      Report(found, "does not name a constant ID and a variable ID");
      return std::nullopt;
    }
    // In "[compvar:1234:5]" the text before the first colon gives constant ID 1234 and the rest
    // gives variable ID 5. Both have to be numbers; labels are not looked up here. When both are
    // bad, Report still logs the token once.
    std::optional<int> constantID = ReadID(found, std::string_view(found.inner).substr(0, colon));
    std::optional<int> variableID = ReadID(found, std::string_view(found.inner).substr(colon + 1));
    if (!constantID || !variableID) return std::nullopt;
    // A constant ID of 0 stands for no component, so it is not searched for and ends in the report
    // below.
    Variables* component = *constantID == 0 ? nullptr : ConstantID::GetComponentByID<Variables>(*constantID);
    GVar* variable = component ? component->GetVariable(*variableID) : nullptr;
    if (!variable) {
      Report(found, "names no component variable");
      return std::nullopt;
    }
    return variable->GetValue(language_);
  }

  std::string text_;
  int language_;
  LocalVariables* local_;
  std::span<const ActionParameter> parameters_;
  std::vector<std::string> reported_;
};

}  // namespace

std::string TextTokens::Convert(const std::string& text, int language, LocalVariables* localVariables,
                                std::span<const ActionParameter> parameters) {
  if (text.empty()) return text;
  // Without local variables from the caller, the "[localvar:" tokens resolve against those
  // KickStarter currently gives.
  if (!localVariables) localVariables = KickStarter::localVariables();
  return Conversion(text, language, localVariables, parameters).Run();
}

bool TextTokens::ReplaceEvery(std::string& text, std::string_view token, std::string_view replacement) {
  if (token.empty() || token == replacement) return true;
  std::size_t count = 0;
  // Steps over whole tokens just as ReplaceAll does, so the count equals the number of
  // replacements it will make.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + token.size()))
    ++count;
  if (count == 0) return true;
  if (replacement.size() > token.size()) {
    std::size_t growthEach = replacement.size() - token.size();
    // A text already at or over the limit has no room; the test keeps the unsigned subtraction
    // from wrapping around to a huge number.
    std::size_t room = text.size() < kMaxTextBytes ? kMaxTextBytes - text.size() : 0;
    // Dividing the room avoids a product that could overflow, and the zero count was ruled out
    // above. With room for 10 bytes and 3 copies each may grow by 3, adding 9; growth of 4 would
    // add 12 and is refused, leaving the text unchanged. Replacements that are no longer than the
    // token skip this check.
    if (growthEach > room / count) {
      PXDebug::LogWarning("Stopped replacing text tokens: replacing '" + std::string(token) +
                          "' would make the text longer than " + Platform::FormatInt(kMaxTextBytes) +
                          " bytes.");
      return false;
    }
  }
  text = SaveText::ReplaceAll(text, token, replacement);
  return true;
}

}  // namespace PX
