/*
 * Fills reflected C++ values from parsed JSON by letting each value visit its own fields and
 * answering every visit from the JSON node on top of a stack of frames. A field that is absent
 * keeps what it had, and one of the wrong kind is reported with its JSON Pointer while reading
 * goes on. Each object frame notes the names asked for, and the keys left over are reported as
 * unknown when it closes. Record labels need an order of their own: a label of a kind that an
 * enclosing value is still publishing waits in a list until that value has been settled.
 */
#include "platform/data/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "platform/base/NearestName.h"
#include "platform/base/Runtime.h"
#include "platform/data/RecordLabels.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

using nlohmann::json;

namespace {
const char* JsonKindName(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each pair of digits after the '#' becomes one channel from 0 to 1. "#FF8000" gives 255/255,
// 128/255 and 0/255, and the loop ends before the fourth channel, which keeps its preset alpha of
// 1. The output is written only once every digit has been checked, so a bad text leaves the
// caller's colour alone.
bool ParseHexColor(const std::string& text, Color& out) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = HexDigit(text[1 + i * 2]);
    int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}
// A float from a JSON number; false when it lies beyond a float's range (a double such as 1e39 would
// become infinity, and converting it is undefined).
bool AsFloat(const json& n, float& out) {
  const double d = n.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return false;
  // Reached only for a value that fits, so callers can pass the field itself and it keeps its old
  // value on failure.
  out = static_cast<float>(d);
  return true;
}

// A 32-bit integer from a JSON integer; false when out of range (not narrowed).
bool AsInt(const json& n, int& out) {
  // Unsigned has to be tested first: the library's is_number_integer is true for unsigned numbers
  // too, and reading 18446744073709551615 as a signed 64-bit value would turn it into -1, which
  // would then pass the range check.
  if (n.is_number_unsigned()) {
    const auto u = n.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  if (n.is_number_integer()) {
    const auto i = n.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  // A number written as a float still counts when it is whole: 3.0 becomes 3, while 2.5 is
  // refused. Both int limits are exact in a double, so the comparison does not round.
  const double d = n.get<double>();
  if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(d);
  return true;
}

constexpr const char* kFloatRange = "number out of range (a float holds up to about 3.4e38)";
constexpr const char* kIntRange = "integer out of range (-2147483648 to 2147483647)";
// Text of digits only reads as an index or an ID (short enough to fit an int), never as a label.
bool ReadsAsID(const std::string& text) {
  // Nine digits at most means 999999999 at most, which is below the int limit, so the std::stoi
  // calls that follow this test cannot overflow. Longer digit text and "-1" do not pass and are
  // handled as labels.
  return !text.empty() && text.size() < 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr int kNoRecord = -1;

}  // namespace

// The report and the type registry are held by reference and must outlive the reader. Both
// resolvers may be null: without `refs` a non-null reference is reported as an error, and without
// `assets` a path is stored but not resolved.
JsonFieldReader::JsonFieldReader(std::string file, DataReport& report, const TypeRegistry& types,
                                 RefResolver* refs, AssetResolver* assets)
    : file_(std::move(file)), report_(report), types_(types), refs_(refs), assets_(assets) {}

// Follows the JSON Pointer escapes, so a key containing '/' stays one step of the path: "a/b~c"
// becomes "a~1b~0c". Going character by character keeps the '~' of an escape from being escaped
// again.
std::string JsonFieldReader::EscapePointerToken(std::string_view token) {
  std::string out;
  for (char c : token) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

template <class Fn>
void JsonFieldReader::WithFrame(const json& node, std::string pointer,
                                std::initializer_list<std::string_view> reserved, Fn&& body) {
  // The frame keeps a plain pointer to the node, so the node must stay alive until the body
  // returns. Nested reads push onto the same vector and may move its storage, which is why no
  // reference to this frame is held across the body.
  stack_.push_back({&node, std::move(pointer), {}});
  body();
  Frame frame = std::move(stack_.back());
  stack_.pop_back();
  if (!node.is_object()) return;
  for (const auto& [key, value] : node.items()) {
    if (std::find(frame.visited.begin(), frame.visited.end(), key) != frame.visited.end()) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    // The suggestions come from the names the value asked for, present in the file or not. A
    // misspelt "sped" can therefore be matched with a "speed" that was looked up and not found.
    report_.UnknownField(file_, frame.pointer + "/" + EscapePointerToken(key), key,
                         DidYouMean(key, frame.visited));
  }
}

void JsonFieldReader::Read(const json& node, const std::string& pointer, Reflected& target,
                           std::initializer_list<std::string_view> reserved) {
  if (!node.is_object()) {
    Fail(pointer, std::string("expected an object, found ") + JsonKindName(node));
    return;
  }
  ReadAndSettle(node, pointer, target, reserved);
}

// Expects an object node, which both callers have checked. The order matters: the kinds this value
// publishes are announced first, then its fields are read, then it settles itself, and only then
// are the labels that waited for those kinds looked up.
void JsonFieldReader::ReadAndSettle(const json& node, const std::string& pointer, Reflected& target,
                                    std::initializer_list<std::string_view> reserved) {
  const std::vector<std::string_view> published = types_.KindsPublishedBy(target.Type());
  // Marks where this value's waiting labels begin; entries before it belong to enclosing values.
  const std::size_t deferredFrom = deferred_.size();
  publishing_.insert(publishing_.end(), published.begin(), published.end());
  WithFrame(node, pointer, reserved, [&] { target.VisitFields(*this); });
  Settle(target, pointer);
  // A value that publishes nothing leaves the labels deferred beneath it in the list, for the
  // enclosing value that does publish their kind.
  if (published.empty()) return;
  // Nested reads have taken their own kinds off again, so the tail is exactly what this call
  // added. It must go before the labels are settled, or they would still count as waiting for this
  // value.
  publishing_.resize(publishing_.size() - published.size());
  SettleDeferredLabels(deferredFrom);
}

// Problems found by the value carry pointers relative to itself, so the value's own pointer is put
// in front to place them in the file.
void JsonFieldReader::Settle(Reflected& target, const std::string& pointer) {
  std::vector<ReadProblem> problems;
  target.FieldsRead(problems);
  for (const ReadProblem& problem : problems)
    report_.Problem(file_, pointer + problem.pointer, problem.message, problem.warningCode);
}

void JsonFieldReader::ReadRecord(const json& node, const std::string& pointer, RecordAccess& record) {
  if (!node.is_object()) {
    Fail(pointer, std::string("expected an object, found ") + JsonKindName(node));
    return;
  }
  WithFrame(node, pointer, {}, [&] { record.Visit(*this); });
}

// Common entry for the field methods: finds the node for a name in the top frame and builds its
// pointer. Null means there is nothing to read, and the caller returns without an error.
const json* JsonFieldReader::Child(std::string_view name, std::string& pointer) {
  if (stack_.empty()) return nullptr;
  Frame& frame = stack_.back();
  // An empty name means the frame's own node. That lets an array element, which has no key, be
  // read by the same methods as a named field.
  if (name.empty()) {
    pointer = frame.pointer;
    return frame.node;
  }
  if (!frame.node->is_object()) return nullptr;
  // Noted before the lookup, so a field missing from the file is still known by name when the
  // frame closes and can be offered as a suggestion.
  frame.visited.emplace_back(name);
  auto it = frame.node->find(name);
  if (it == frame.node->end()) return nullptr;
  pointer = frame.pointer + "/" + EscapePointerToken(name);
  return &*it;
}

void JsonFieldReader::Fail(const std::string& pointer, const std::string& message) {
  report_.Error(file_, pointer, message);
}

// The pattern for the overloads below: an absent node returns quietly, a wrong kind is reported at
// its pointer, and in both cases the variable keeps its value.
void JsonFieldReader::Value(std::string_view name, bool& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_boolean()) return Fail(ptr, std::string("expected true or false, found ") + JsonKindName(*n));
  v = n->get<bool>();
}

void JsonFieldReader::Value(std::string_view name, int& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_number()) return Fail(ptr, std::string("expected an integer, found ") + JsonKindName(*n));
  // Tested apart from the range so that 2.5 is reported as a fraction and not as out of range; 3.0
  // goes on and is read as 3.
  if (n->is_number_float() && std::floor(n->get<double>()) != n->get<double>())
    return Fail(ptr, "expected an integer, found a fraction");
  if (!AsInt(*n, v)) return Fail(ptr, kIntRange);
}

void JsonFieldReader::Value(std::string_view name, float& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_number()) return Fail(ptr, std::string("expected a number, found ") + JsonKindName(*n));
  if (!AsFloat(*n, v)) return Fail(ptr, kFloatRange);
}

void JsonFieldReader::Value(std::string_view name, double& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_number()) return Fail(ptr, std::string("expected a number, found ") + JsonKindName(*n));
  v = n->get<double>();
}

void JsonFieldReader::Value(std::string_view name, std::string& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_string()) return Fail(ptr, std::string("expected a string, found ") + JsonKindName(*n));
  v = n->get<std::string>();
}

// Reads between minCount and maxCount numbers from an array, or from an object keyed x, y, z, w.
// `out` needs room for maxCount values and may be partly written on failure, so callers pass a
// local buffer and copy it only on success.
bool JsonFieldReader::ReadNumbers(const json& node, const std::string& pointer, float* out,
                                  std::size_t minCount, std::size_t maxCount, std::size_t& count,
                                  const char* what) {
  static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
  count = 0;
  if (node.is_array()) {
    if (node.size() < minCount || node.size() > maxCount) {
      Fail(pointer, std::string("expected ") + what);
      return false;
    }
    for (const auto& e : node) {
      if (!e.is_number()) {
        Fail(pointer + "/" + std::to_string(count),
             std::string("expected a number, found ") + JsonKindName(e));
        return false;
      }
      if (!AsFloat(e, out[count])) {
        Fail(pointer + "/" + std::to_string(count), kFloatRange);
        return false;
      }
      ++count;
    }
    return true;
  }
  // The limit of four keeps the index inside the axis names.
  if (node.is_object() && maxCount <= 4) {
    for (std::size_t i = 0; i < maxCount; ++i) {
      auto it = node.find(kAxes[i]);
      if (it == node.end()) break;
      if (!it->is_number()) {
        Fail(pointer + "/" + kAxes[i], std::string("expected a number, found ") + JsonKindName(*it));
        return false;
      }
      if (!AsFloat(*it, out[count])) {
        Fail(pointer + "/" + kAxes[i], kFloatRange);
        return false;
      }
      ++count;
    }
    // The keys must run from x without a gap and nothing else may be present. {"x": 1, "z": 3}
    // stops at the missing y with a count of 1 against a size of 2, and so is refused.
    if (count >= minCount && count == node.size()) return true;
  }
  Fail(pointer, std::string("expected ") + what + ", found " + JsonKindName(node));
  return false;
}

void JsonFieldReader::Value(std::string_view name, Vector2& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  float f[2];
  std::size_t count;
  if (ReadNumbers(*n, ptr, f, 2, 2, count, "[x, y]")) v = {f[0], f[1]};
}

void JsonFieldReader::Value(std::string_view name, Vector3& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  // Starts at zero, so two numbers set z to 0 and do not keep the z the field had.
  float f[3] = {0, 0, 0};
  std::size_t count;
  if (ReadNumbers(*n, ptr, f, 2, 3, count, "[x, y] or [x, y, z]")) v = {f[0], f[1], f[2]};
}

void JsonFieldReader::Value(std::string_view name, Quaternion& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  float f[4] = {0, 0, 0, 1};
  std::size_t count;
  if (!ReadNumbers(*n, ptr, f, 3, 4, count, "Euler angles [x, y, z] or a quaternion [x, y, z, w]")) return;
  // The count decides the meaning: three numbers are Euler angles, four are a quaternion, which is
  // normalized because hand-written components seldom have length one.
  v = count == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion{f[0], f[1], f[2], f[3]}.Normalized();
}

void JsonFieldReader::Value(std::string_view name, Color& v) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_string()) {
    if (!ParseHexColor(n->get<std::string>(), v)) Fail(ptr, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  // Alpha is 1 when three numbers are given. Unlike hex digits, these numbers are stored as
  // written, with no division by 255.
  float f[4] = {1, 1, 1, 1};
  std::size_t count;
  if (ReadNumbers(*n, ptr, f, 3, 4, count, "a colour [r, g, b] or [r, g, b, a]"))
    v = {f[0], f[1], f[2], f[3]};
}

// Takes a name, a boolean for a True/False enum, or an integer that is one of the enum's values. A
// float such as 1.0 is none of these and ends in the last error.
void JsonFieldReader::Enum(std::string_view name, int& value, const EnumInfo& info) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_string()) {
    auto found = info.ValueOf(n->get<std::string>());
    if (!found) {
      std::string names;
      std::vector<std::string> candidates;
      for (const auto& e : info.values) {
        names += (names.empty() ? "" : ", ") + std::string(e.name);
        candidates.emplace_back(e.name);
      }
      return Fail(ptr, "'" + n->get<std::string>() + "' is not a " + std::string(info.typeName) + " (" +
                           names + ")" + DidYouMean(n->get<std::string>(), candidates));
    }
    value = *found;
    return;
  }
  // A yes-or-no choice ("True"/"False") also takes JSON's own true and false.
  if (n->is_boolean() && info.ValueOf("True") && info.ValueOf("False")) {
    value = *info.ValueOf(n->get<bool>() ? "True" : "False");
    return;
  }
  if (n->is_number_integer()) {
    int raw = 0;
    if (!AsInt(*n, raw) || !info.IsValue(raw))
      return Fail(ptr, n->dump() + " is not a " + std::string(info.typeName));
    value = raw;
    return;
  }
  Fail(ptr, std::string("expected a ") + std::string(info.typeName) + " name, found " + JsonKindName(*n));
}

void JsonFieldReader::Reference(std::string_view name, RefBase& ref, const TypeInfo& target) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_null()) {
    ref = {};
    return;
  }
  if (!n->is_object() || (!n->contains("$ref") && !n->contains("$handle")))
    return Fail(ptr, std::string("expected {\"$ref\": id} or null, found ") + JsonKindName(*n));
  // Null has been handled above, so a field can be cleared even by a reader that has no resolver.
  if (!refs_) return Fail(ptr, "references cannot be used here");
  std::string error;
  RefTarget* found = refs_->Resolve(*n, target, error);
  if (!found) return Fail(ptr, error);
  ref = found->Handle();
}

void JsonFieldReader::Asset(std::string_view name, AssetSlot& asset) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_null()) {
    asset.path.clear();
    asset.ptr = nullptr;
    return;
  }
  if (!n->is_string()) return Fail(ptr, std::string("expected a path, found ") + JsonKindName(*n));
  asset.path = n->get<std::string>();
  // The old pointer is dropped before resolving, so a failure cannot leave the previous asset
  // paired with the new path. An empty path then stands for no asset and is not an error.
  asset.ptr = nullptr;
  if (asset.path.empty()) return;
  std::string error;
  if (assets_ && !assets_->Resolve(asset, error)) Fail(ptr, error);
}

void JsonFieldReader::Record(std::string_view name, RecordAccess& record) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_object()) return Fail(ptr, std::string("expected an object, found ") + JsonKindName(*n));
  WithFrame(*n, ptr, {}, [&] { record.Visit(*this); });
}

void JsonFieldReader::List(std::string_view name, ListAccess& list) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_array()) return Fail(ptr, std::string("expected an array, found ") + JsonKindName(*n));
  // Sized once, before the elements are read: deferred labels keep pointers to ID fields inside
  // them, and growing the list along the way could move those fields.
  list.Resize(n->size());
  // An element's own visit (a record, an owned value) checks its keys; the element frame only places it.
  for (std::size_t i = 0; i < n->size(); ++i) {
    stack_.push_back({&(*n)[i], ptr + "/" + std::to_string(i), {}});
    list.VisitElement(i, *this);
    stack_.pop_back();
  }
}

void JsonFieldReader::Owned(std::string_view name, OwnedAccess& owned) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_null()) {
    owned.Reset(nullptr);
    return;
  }
  if (!n->is_object())
    return Fail(ptr, std::string("expected an object with a \"type\", found ") + JsonKindName(*n));
  auto type = n->find("type");
  if (type == n->end() || !type->is_string()) return Fail(ptr, "missing \"type\" (a class name)");
  std::string error;
  std::unique_ptr<Reflected> made = types_.Create(type->get<std::string>(), owned.BaseType(), &error);
  if (!made) {
    // The failed type is still handed to the owner, which chooses what to hold in its place. The
    // object's other keys are then neither read nor reported.
    owned.Reset(owned.StandInFor(type->get<std::string>()));
    // The base type's own suggestion knows more than the nearest registered name.
    if (std::string kind = owned.Suggest(type->get<std::string>()); !kind.empty()) {
      // Cuts off a suggestion already in the message so that two do not appear; when there is
      // none, find gives npos and substr keeps the whole text.
      error = error.substr(0, error.find(" (did you mean"));
      error += " (did you mean '" + kind + "'?)";
    }
    return Fail(ptr + "/type", error);
  }
  Reflected* raw = made.get();
  // Ownership passes on before the fields are read, and `raw` still points to the same object.
  // "type" is reserved below because it was used here and is not one of the object's fields.
  owned.Reset(made.release());
  ReadAndSettle(*n, ptr, *raw, {"type"});
}

// Leaves one of two results. Digits, as a number or as text such as "12", set the index and clear
// the label; other text sets the label and leaves the index as it was.
void JsonFieldReader::IndexOrLabel(std::string_view name, int& index, std::string& label) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (n->is_string()) {
    const std::string text = n->get<std::string>();
    if (ReadsAsID(text)) {
      index = std::stoi(text);
      label.clear();
    } else if (text.empty()) {
      Fail(ptr, "expected an index or a label, found empty text");
    } else {
      label = text;
    }
    return;
  }
  if (!n->is_number())
    return Fail(ptr, std::string("expected an index or a label, found ") + JsonKindName(*n));
  label.clear();
  // Looks the node up a second time by the same name, to reuse the int overload's fraction and
  // range checks.
  Value(name, index);
}

void JsonFieldReader::RecordID(std::string_view name, int& id, std::string_view kind) {
  std::string ptr;
  const json* n = Child(name, ptr);
  if (!n) return;
  if (!n->is_string()) return Value(name, id);
  SettleRecordLabel(n->get<std::string>(), ptr, id, kind);
}

void JsonFieldReader::SettleRecordLabel(const std::string& text, const std::string& pointer, int& id,
                                        std::string_view kind) {
  if (ReadsAsID(text)) {
    id = std::stoi(text);
    return;
  }
  if (text.empty()) return Fail(pointer, "expected an ID or a label, found empty text");
  // Until it is settled, and should it name nothing, the field names no record rather than whichever has
  // the default ID.
  id = kNoRecord;
  // A label of a kind now being published cannot be looked up yet, since its record may come later
  // in the same value. The address of the field is kept, so the field must not move until the
  // label is settled.
  if (std::find(publishing_.begin(), publishing_.end(), kind) != publishing_.end()) {
    deferred_.push_back({&id, text, pointer, std::string(kind)});
    return;
  }
  FindRecordLabel(text, pointer, id, kind, true);
}

void JsonFieldReader::FindRecordLabel(const std::string& text, const std::string& pointer, int& id,
                                      std::string_view kind, bool mayLoad) {
  const RecordLabels* labels = Runtime::Current().FindState<RecordLabels>();
  // A kind not known yet is loaded on demand, and the labels are fetched again because loading may
  // have created them. Deferred labels come with mayLoad false, as the value that publishes their
  // kind has just been read.
  if (mayLoad && (!labels || !labels->Knows(kind))) {
    types_.LoadRecordKind(kind);
    labels = Runtime::Current().FindState<RecordLabels>();
  }
  if (std::optional<int> found = labels ? labels->Find(kind, text) : std::nullopt) {
    id = *found;
    return;
  }
  // On failure the ID is not touched here, so it stays at the "no record" value its caller set.
  const std::vector<std::string> known = labels ? labels->LabelsOf(kind) : std::vector<std::string>{};
  Fail(pointer, "no " + std::string(kind) + " has the label '" + text + "'" + DidYouMean(text, known));
}

void JsonFieldReader::SettleDeferredLabels(std::size_t from) {
  // Kinds still being published by an enclosing value wait for it.
  std::vector<DeferredLabel> waiting;
  for (std::size_t i = from; i < deferred_.size(); ++i) {
    // Holding a reference into the list is sound because the lookup below does not load and so
    // adds no entries during the loop.
    DeferredLabel& entry = deferred_[i];
    if (std::find(publishing_.begin(), publishing_.end(), entry.kind) != publishing_.end())
      waiting.push_back(std::move(entry));
    else
      FindRecordLabel(entry.label, entry.pointer, *entry.id, entry.kind, false);
  }
  // Drops this value's entries and puts back those still waiting. With three entries and `from` at
  // 1, if the second is settled and the third waits, the list ends with two.
  deferred_.resize(from);
  deferred_.insert(deferred_.end(), std::make_move_iterator(waiting.begin()),
                   std::make_move_iterator(waiting.end()));
}

}  // namespace PX::Platform
