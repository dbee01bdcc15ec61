/*
 * Turns an action list into Graphviz DOT text, so its flow can be drawn. Dot writes a node for
 * each slot of the list, labelled with the action's title and the fields KeyFields finds changed
 * from the defaults, then an edge for each ending. Slot numbers serve as node names, which lets a
 * skip be drawn from its index alone. Text from the data passes through Quote before it goes into
 * the output.
 */
#include "px/ActionListGraph.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/base/Runtime.h"
#include "platform/data/JsonFieldWriter.h"
#include "platform/world/TypeRegistry.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/actions/ActionParallel.h"
#include "px/scripting/actions/ActionRunActionList.h"

namespace PX {

namespace {

// Counted in bytes: a value of 60 bytes keeps its first 47 and gets an ellipsis, while one of
// exactly 48 is shown whole.
constexpr std::size_t kMaxFieldText = 48;
constexpr int kMaxFields = 4;

// The fields written by a designer (those that differ from a new action of the kind), endings left out.
std::string KeyFields(Action& action) {
  // The edges show the endings, and the node shows the label and enabled state in its own way, so
  // these fields would only repeat them.
  static const std::set<std::string> kEndingFields = {"label",
                                                      "id",
                                                      "endAction",
                                                      "skipAction",
                                                      "linkedCutscene",
                                                      "linkedAsset",
                                                      "resultActionTrue",
                                                      "skipActionTrue",
                                                      "linkedCutsceneTrue",
                                                      "linkedAssetTrue",
                                                      "resultActionFail",
                                                      "skipActionFail",
                                                      "linkedCutsceneFail",
                                                      "linkedAssetFail",
                                                      "endings",
                                                      "isEnabled"};
  // References are written as a fixed text, which keeps the writer from needing a real identity
  // for the linked object.
  Platform::JsonFieldWriter writer([](const RefBase&) { return nlohmann::json("(link)"); });
  const nlohmann::json fields = writer.Write(action);
  nlohmann::json defaults = nlohmann::json::object();
  // An abstract type cannot be created, so its defaults stay empty and no field is left out for
  // matching one.
  if (const Platform::TypeInfo* type = &action.Type(); !type->IsAbstract()) {
    std::unique_ptr<Platform::Reflected> fresh(type->create());
    defaults = writer.Write(*fresh);
  }
  std::string text;
  int shown = 0;
  for (const auto& [key, value] : fields.items()) {
    if (kEndingFields.count(key) || (defaults.contains(key) && defaults[key] == value)) continue;
    // Skipped fields do not count. The fifth one that would be shown writes an ellipsis instead
    // and ends the list.
    if (shown++ == kMaxFields) {
      text += "\n…";
      break;
    }
    // Strings are taken as they are, because dump would put JSON quotes and escapes around them.
    std::string shownValue = value.is_string() ? value.get<std::string>() : value.dump();
    if (shownValue.size() > kMaxFieldText) shownValue = shownValue.substr(0, kMaxFieldText - 1) + "…";
    text += "\n" + key + ": " + shownValue;
  }
  return text;
}

// Makes a DOT quoted string. Quotes and backslashes get a backslash in front, and a line break
// becomes a backslash and n, which Graphviz draws as a new line in a label.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += '\\', out += c;
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

// What an ending is called on its edge.
std::string EndingName(const Action& action, int ending) {
  if (action.Is<ActionCheck>()) return ending == 0 ? "true" : "false";
  if (action.Is<ActionParallel>()) return "branch " + std::to_string(ending + 1);
  if (action.Is<ActionCheckMultiple>()) return "option " + std::to_string(ending + 1);
  return {};
}

}  // namespace

std::string ActionListGraph::Dot(const std::string& title, const Action::Actions& actions) {
  std::string dot =
      "digraph " + Quote(title) + " {\n  label=" + Quote(title) +
      ";\n  labelloc=t;\n  node [shape=box, style=rounded, fontname=\"DejaVu Sans\", fontsize=10];\n"
      "  edge [fontname=\"DejaVu Sans\", fontsize=9];\n  start [shape=circle, label=\"\", width=0.2, "
      "style=filled, fillcolor=black];\n  stop [shape=doublecircle, label=\"\", width=0.15, style=filled, "
      "fillcolor=black];\n";
  const int count = static_cast<int>(actions.size());
  auto node = [](int i) { return "a" + std::to_string(i); };
  // An index outside the list or on an empty slot leads to the stop node. With three actions,
  // continuing from action 2 asks for 3 and so ends at stop.
  auto target = [&](int i) {
    return i >= 0 && i < count && actions[static_cast<std::size_t>(i)] ? node(i) : std::string("stop");
  };
  std::set<std::string> linked;
  if (count > 0) dot += "  start -> " + target(0) + ";\n";
  for (int i = 0; i < count; ++i) {
    Action* action = actions[static_cast<std::size_t>(i)].get();
    // An empty slot is still drawn, so the numbers stay in step with the list, but no edge enters
    // or leaves it.
    if (!action) {
      dot += "  " + node(i) + " [label=" + Quote(std::to_string(i) + ": (empty)") + ", style=dashed];\n";
      continue;
    }
    std::string label = std::to_string(i) + (action->label.empty() ? "" : " '" + action->label + "'") + "\n" +
                        action->CategoryAndTitle() + KeyFields(*action);
    // The empty style on a diamond cancels the rounded style set for nodes in general.
    dot += "  " + node(i) + " [label=" + Quote(label) +
           (action->isEnabled ? "" : ", color=gray, fontcolor=gray") +
           (action->HasSeveralEndings() ? ", shape=diamond, style=\"\"" : "") + "];\n";
    for (int e = 0; e < action->NumEndings(); ++e) {
      const ActionEnd ending = action->DesignedEnding(e).Resolved();
      std::string name = EndingName(*action, e);
      std::string to;
      switch (ending.resultAction) {
        case ResultAction::Continue:
          to = target(i + 1);
          break;
        case ResultAction::Stop:
          to = "stop";
          break;
        case ResultAction::Skip:
          to = target(ending.skipAction);
          // An ending that already has a name keeps it: false becomes false (skip), and an unnamed
          // one is just skip.
          name += name.empty() ? "skip" : " (skip)";
          break;
        case ResultAction::RunCutscene: {
          // An asset path wins over a linked scene list, and with neither the note says so.
          const std::string what = !ending.linkedAsset.path.empty() ? ending.linkedAsset.path
                                   : ending.linkedCutscene.Get() != nullptr
                                       ? "ActionList '" + ending.linkedCutscene.Get()->Name() + "'"
                                       : std::string("(nothing)");
          to = "list" + std::to_string(linked.size());
          linked.insert(what);
          dot += "  " + to + " [label=" + Quote("runs " + what) + ", shape=note];\n";
          break;
        }
      }
      dot += "  " + node(i) + " -> " + to + (name.empty() ? "" : " [label=" + Quote(name) + "]") + ";\n";
    }
    // This arrow comes on top of the action's endings, so it is dotted to set it apart from the
    // flow within this list. The slot number makes the note's name unique: action 2 gets run2.
    if (const auto* run = dynamic_cast<const ActionRunActionList*>(action)) {
      const std::string what = run->target.listSource == ActionListSource::AssetFile
                                   ? run->target.actionListAsset.path
                                   : std::string("a scene list");
      const std::string to = "run" + std::to_string(i);
      dot += "  " + to + " [label=" + Quote("runs " + what) + ", shape=note];\n  " + node(i) + " -> " + to +
             " [style=dotted, arrowhead=open];\n";
    }
  }
  return dot + "}\n";
}

}  // namespace PX
