/*
 * Checks a game's speech data and reports what it finds to the DataReport, without changing any of
 * it. One pass goes over the lines table: each row is checked for a repeated ID, then a
 * translatable row is checked once per language for a present text, sound marks, matching tokens
 * and drawable characters. The other pass walks the JSON of action lists and scenes and compares
 * the speech actions there with the same table. Both passes need a SpeechManager that has already
 * been read, and give each finding a path into the JSON.
 */
#include "px/speech/SpeechDataCheck.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/base/Utf8.h"
#include "platform/data/GameData.h"
#include "platform/render/FontLibrary.h"
#include "px/DataCheckCodes.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

// An opening that ends in a colon needs a value, while "[wait" matches both "[wait]" and
// "[wait:1]". No opening is the start of another, so at most one matches at a given bracket.
constexpr std::string_view kTokenOpenings[] = {
    "[wait",      "[continue", "[hold",        "[expression:", "[var:",
    "[localvar:", "[param:",   "[paramlabel:", "[line:",       "[token:"};
// Bare names without brackets; MarkProblem looks at the character after the name to tell "<b>"
// from a longer word.
constexpr std::string_view kTags[] = {"b", "i", "size", "color"};

std::string Pointer(std::size_t line, std::string_view field, int language = -1) {
  std::string pointer = "/lines/" + std::to_string(line) + "/" + std::string(field);
  if (language > 0) pointer += "/" + std::to_string(language - 1);
  return pointer;
}

// The tokens of a text in order ("[wait:1]", "[hold]"): a translation must keep them all.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  // The search goes on one character after each '[', not after the token's end, so a bracket
  // inside a token is looked at too: "[wait:[hold]" gives "[wait:[hold]" and "[hold]".
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
    std::string_view rest = std::string_view(text).substr(at);
    for (std::string_view opening : kTokenOpenings) {
      if (rest.substr(0, opening.size()) != opening) continue;
      std::size_t close = rest.find(']');
      // An opening without a ']' adds nothing here; MarkProblem is what reports it.
      if (close != std::string_view::npos) tokens.emplace_back(rest.substr(0, close + 1));
      break;
    }
  }
  return tokens;
}

// What is wrong with the text's own marks: a token without its "]", a tag not closed or closed twice.
std::string MarkProblem(const std::string& text) {
  // Tokens are checked before tags and the first problem ends the search, so a text gets at most
  // one message about its marks.
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
    std::string_view rest = std::string_view(text).substr(at);
    for (std::string_view opening : kTokenOpenings)
      if (rest.substr(0, opening.size()) == opening && rest.find(']') == std::string_view::npos)
        return "the token '" + std::string(rest.substr(0, 20)) + "' has no closing ']'";
  }
  for (std::string_view tag : kTags) {
    // Each tag name is counted by itself, so the order in which different tags nest is not judged:
    // "<b><i></b></i>" passes.
    int open = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
      std::string_view rest = std::string_view(text).substr(at + 1);
      bool closing = !rest.empty() && rest.front() == '/';
      if (closing) rest.remove_prefix(1);
      if (rest.substr(0, tag.size()) != tag) continue;
      // The name must be followed by '>' or '=', so "<b>" and "<size=20>" count but "<bold>" does
      // not count as b. The '\0' stands for a text that ends right after the name, which is
      // skipped as well.
      char after = rest.size() > tag.size() ? rest[tag.size()] : '\0';
      if (after != '>' && after != '=') continue;
      open += closing ? -1 : 1;
      // Checked at each step, because "</b><b>" adds up to zero and would look balanced at the
      // end.
      if (open < 0) return "the tag </" + std::string(tag) + "> closes nothing";
    }
    if (open > 0) return "the tag <" + std::string(tag) + "> is not closed";
  }
  return {};
}

std::string CodePointName(char32_t codePoint) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Takes the lowest hex digit first and puts each new one in front, going on to at least four
  // digits: 0x41 gives "U+0041" and 0x1F600 gives "U+1F600".
  for (char32_t value = codePoint; value > 0 || digits.size() < 4; value >>= 4)
    digits.insert(digits.begin(), kHex[value & 0xF]);
  return "U+" + digits;
}

}  // namespace

void CheckSpeechLines(Platform::GameData& data, const std::string& file, const SpeechManager& manager) {
  Platform::DataReport& report = data.Report();
  std::map<int, std::size_t> firstOfID;
  Platform::FontLibrary fonts;
  fonts.SetDataRoot(data.Root());
  for (std::size_t i = 0; i < manager.lines.size(); ++i) {
    const SpeechLine& line = manager.lines[i];
    // emplace leaves an existing entry alone, so a third row with the same ID still points to the
    // first one. This comes before the text type test, so that rows that are not translated count
    // as well.
    auto [first, isNew] = firstOfID.emplace(line.lineID, i);
    if (!isNew)
      report.Error(file, Pointer(i, "lineID"),
                   "line ID " + Platform::FormatInt(line.lineID) + " is used again (first at /lines/" +
                       std::to_string(first->second) + ")");
    if (!manager.IsTextTypeTranslatable(line.textType)) continue;
    std::vector<std::string> originalTokens = Tokens(line.text);
    for (int language = 0; language < static_cast<int>(manager.languages.size()); ++language) {
      const std::string* text = line.TextIn(language);
      std::string where = language == 0 ? Pointer(i, "text") : Pointer(i, "translationText", language);
      std::string languageName = manager.languages[static_cast<std::size_t>(language)];
      // Language 0 is the line's own text and can't fail here. For the others, an empty entry is
      // fine when the original is empty too, but a missing entry is reported either way.
      if (!text || (text->empty() && !line.text.empty())) {
        report.Warning(file, where,
                       "line " + Platform::FormatInt(line.lineID) + " has no " + languageName + " text yet",
                       CheckCode::kUntranslated);
        // The checks below dereference the text, which may be null here.
        continue;
      }
      if (std::string problem = MarkProblem(*text); !problem.empty())
        report.Warning(file, where, "line " + Platform::FormatInt(line.lineID) + ": " + problem,
                       CheckCode::kSpeechMarks);
      // The lists are compared in order and by their whole content, so "[wait:2]" for "[wait:1]"
      // is reported, and so are two tokens that swapped places.
      if (language > 0 && Tokens(*text) != originalTokens)
        report.Warning(file, where,
                       "line " + Platform::FormatInt(line.lineID) + ": the " + languageName +
                           " text's tokens differ from the original's (a pause or mark was lost or added)",
                       CheckCode::kTranslationTokens);
      const std::vector<int>& order = fonts.FaceOrder("Default", manager.LanguageCode(language));
      for (char32_t codePoint : Platform::Utf8::ToCodePoints(*text)) {
        // Control characters such as line breaks need no glyph, and with no faces in the order
        // there is nothing to ask. A negative face means that none in the order has the character.
        if (codePoint < 0x20 || order.empty() || fonts.FaceFor(order, codePoint) >= 0) continue;
        report.Warning(file, where,
                       "line " + Platform::FormatInt(line.lineID) + ": no font of the game shows " +
                           CodePointName(codePoint),
                       CheckCode::kMissingGlyph);
        // One warning per text is enough; a text in an unsupported script would otherwise give one
        // for nearly every character.
        break;
      }
    }
  }
}

namespace {

// Goes down through arrays and objects of any shape, lengthening the pointer by an index or key at
// each level, so an action is found however deep it sits.
void CheckSpeechActionsIn(Platform::DataReport& report, const std::string& file, const nlohmann::json& node,
                          const std::string& pointer, const SpeechManager& manager) {
  if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i)
      CheckSpeechActionsIn(report, file, node[i], pointer + "/" + std::to_string(i), manager);
    return;
  }
  if (!node.is_object()) return;
  auto type = node.find("type");
  auto lineID = node.find("lineID");
  // The integer test must come before get<int>, as lineID may also hold a label. Labels and
  // negative IDs are not looked up.
  if (type != node.end() && *type == "ActionSpeech" && lineID != node.end() && lineID->is_number_integer() &&
      lineID->get<int>() >= 0) {
    int id = lineID->get<int>();
    const SpeechLine* line = manager.GetLine(id);
    auto text = node.find("messageText");
    if (!line)
      report.Warning(file, pointer + "/lineID",
                     "line ID " + Platform::FormatInt(id) + " is not in the speech manager",
                     CheckCode::kNoLine);
    else if (text != node.end() && text->is_string() && text->get<std::string>() != line->text &&
             !manager.separateLines)
      report.Warning(file, pointer + "/messageText",
                     "the text no longer matches line " + Platform::FormatInt(id) +
                         " of the speech manager: its translations are of an older text",
                     CheckCode::kStaleLine);
  }
  // A speech action's own members are walked too, since its object may hold further structures;
  // plain values are passed over.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (it.value().is_structured())
      CheckSpeechActionsIn(report, file, it.value(), pointer + "/" + it.key(), manager);
}

}  // namespace

void CheckSpeechActions(Platform::GameData& data, const SpeechManager& manager) {
  for (const std::string& file : data.ListFiles(".json")) {
    // rfind with position 0 matches only at the start, so this keeps files under the two folders
    // and skips other JSON.
    if (file.rfind("actionlists/", 0) != 0 && file.rfind("scenes/", 0) != 0) continue;
    if (const nlohmann::json* json = data.JsonIfExists(file))
      CheckSpeechActionsIn(data.Report(), file, *json, "", manager);
  }
}

}  // namespace PX
