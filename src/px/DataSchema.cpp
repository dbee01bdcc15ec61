/*
 * Generates JSON Schema texts by running a field visitor over freshly built default values and
 * turning each visited field into a schema fragment. SchemaVisitor collects the fields of one
 * value and looks up their meanings in the parsed notes; when it meets an owned polymorphic value
 * it calls back into SchemaBuilder, which defines the base and its concrete types once and hands
 * back a key to refer to. That callback makes the two recurse into each other, so the builder
 * keeps track of what is already defined or under way. Finish copies the gathered definitions into
 * the root, so it has to run after the fields are visited. Write puts Generate's texts on disk in
 * three passes: temporary files, a check of the targets, then the renames.
 */
#include "px/DataSchema.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <vector>

#include "platform/render/FontSets.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/TypeRegistry.h"
#include "px/DataFormatText.h"
#include "px/FieldNotes.h"
#include "px/core/References.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
#include "px/scenes/SceneManager.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kDialect = "https://json-schema.org/draft/2020-12/schema";

// Both bounds are inclusive: Numbers(3, 4) accepts [1, 2, 3] and [1, 2, 3, 4] but neither two
// numbers nor five.
json Numbers(std::size_t minItems, std::size_t maxItems) {
  return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", minItems}, {"maxItems", maxItems}};
}

// `count` may be at most 4, the length of kAxes. No axis is required, so Axes(2) accepts {"x": 1}
// and even {}, while a "z" is refused as an unknown key.
json Axes(std::size_t count) {
  static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
  json properties = json::object();
  for (std::size_t i = 0; i < count; ++i) properties[kAxes[i]] = {{"type", "number"}};
  return {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
}

// The schema of a value's fields, read off its VisitFields; polymorphic values go to shared definitions.
class SchemaVisitor final : public Platform::FieldVisitor {
 public:
  using Define = std::function<std::string(const Platform::TypeInfo& base)>;

  // `scopes` are the names the reference documents the fields under, the most particular first.
  SchemaVisitor(Define define, const FieldNotes& notes, std::vector<std::string> scopes)
      : define_(std::move(define)), notes_(notes), scopes_(std::move(scopes)) {}

  // Named fields gather here while a value is visited; the caller takes them afterwards and wraps
  // them with Object.
  json properties = json::object();
  // Stays null until something is put under an empty name, which is how List tells a plain element
  // from one that visits named fields.
  json single;  // the schema of an unnamed value (a list element)

  // The default is whatever the visited value holds at that moment, so it is right only for a
  // newly constructed value, not one loaded from data.
  void Value(std::string_view name, bool& v) override { Put(name, {{"type", "boolean"}, {"default", v}}); }
  void Value(std::string_view name, int& v) override { Put(name, {{"type", "integer"}, {"default", v}}); }
  void Value(std::string_view name, float& v) override { Put(name, {{"type", "number"}, {"default", v}}); }
  void Value(std::string_view name, double& v) override { Put(name, {{"type", "number"}, {"default", v}}); }
  void Value(std::string_view name, std::string& v) override {
    Put(name, {{"type", "string"}, {"default", v}});
  }
  void Value(std::string_view name, Vector2&) override { Put(name, {{"anyOf", {Numbers(2, 2), Axes(2)}}}); }
  // Two numbers are enough for a Vector3 written as an array; the object form may name x, y and z.
  void Value(std::string_view name, Vector3&) override { Put(name, {{"anyOf", {Numbers(2, 3), Axes(3)}}}); }
  void Value(std::string_view name, Quaternion&) override {
    Put(name, {{"anyOf", {Numbers(3, 4), Axes(4)}}});
  }
  // The text form needs the leading # and exactly six or eight hex digits: "#FF8800" and
  // "#FF8800CC" pass, "#F80" does not.
  void Value(std::string_view name, Color&) override {
    Put(name, {{"anyOf",
                {Numbers(3, 4), {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}}}});
  }
  // Accepts an entry by its name or by its number, as two separate enum lists under one anyOf.
  void Enum(std::string_view name, int& value, const Platform::EnumInfo& info) override {
    json names = json::array();
    json numbers = json::array();
    for (const auto& e : info.values) {
      names.push_back(std::string(e.name));
      numbers.push_back(e.value);
    }
    json choices = {{{"enum", names}}, {{"enum", numbers}}};
    // An enum that has both a True and a False entry can also be written as a plain JSON boolean.
    if (info.ValueOf("True") && info.ValueOf("False")) choices.push_back({{"type", "boolean"}});
    json schema = {{"anyOf", choices}, {"description", std::string(info.typeName)}};
    // A value that matches no entry has no name, so the default is left out rather than showing
    // one the schema itself would refuse.
    if (std::string_view n = info.NameOf(value); !n.empty()) schema["default"] = std::string(n);
    Put(name, schema);
  }
  // From draft 2019-09 on, keywords beside $ref still count, so the description can stand next to
  // the reference without being ignored.
  void Reference(std::string_view name, Platform::RefBase&, const Platform::TypeInfo& target) override {
    Put(name, {{"description", "a link to a " + std::string(target.name)}, {"$ref", "#/$defs/link"}});
  }
  void Asset(std::string_view name, Platform::AssetSlot&) override {
    Put(name, {{"type", {"string", "null"}}, {"description", "a path under the data folder"}});
  }
  // The nested visitor has a property set of its own, so the record's fields become a nested
  // object instead of mixing with the owner's.
  void Record(std::string_view name, Platform::RecordAccess& record) override {
    SchemaVisitor inner = Inner(name);
    record.Visit(inner);
    Put(name, Object(inner.properties));
  }
  void List(std::string_view name, Platform::ListAccess& list) override {
    // If the list still has no element after the resize, this stays {}, which accepts any item.
    json items = json::object();
    // This changes the visited value itself, so visitors must be given throwaway objects, not live
    // data.
    if (list.Size() == 0) list.Resize(1);  // a fresh default element shows the element's shape
    if (list.Size() > 0) {
      SchemaVisitor inner = Inner(name);
      list.VisitElement(0, inner);
      // An element that reports itself without a name has left its schema in `single`; one that
      // visits named fields has filled `properties` instead.
      items = inner.single.is_null() ? Object(inner.properties) : inner.single;
    }
    Put(name, {{"type", "array"}, {"items", items}});
  }
  // The field holds a reference to the base's shared definition, created here on first use, or
  // null for an empty slot. Defining it can visit further types before this call returns.
  void Owned(std::string_view name, Platform::OwnedAccess& owned) override {
    Put(name, {{"anyOf", {{{"$ref", "#/$defs/" + define_(owned.BaseType())}}, {{"type", "null"}}}}});
  }
  void IndexOrLabel(std::string_view name, int& index, std::string&) override {
    Put(name, {{"type", {"integer", "string"}}, {"default", index}, {"description", "an index, or a label"}});
  }

  // Unknown keys are refused, so a misspelt field shows up in the editor; no field is required
  // unless the caller adds "required" afterwards.
  static json Object(json props) {
    return {{"type", "object"}, {"properties", std::move(props)}, {"additionalProperties", false}};
  }

 private:
  // The visitor of a record inside the field `name`: documented under "Owner.name", then as its owner.
  SchemaVisitor Inner(std::string_view name) const {
    // With the scope "VariablesManager" and the field "vars", the result is
    // "VariablesManager.vars", then "VariablesManager". The order matters because FieldNotes::Find
    // returns the first match, so the record's own notes win over its owner's.
    std::vector<std::string> scopes;
    for (const std::string& scope : scopes_) scopes.push_back(scope + "." + std::string(name));
    scopes.insert(scopes.end(), scopes_.begin(), scopes_.end());
    return SchemaVisitor(define_, notes_, std::move(scopes));
  }

  // The single way into `properties` for every kind of field. An unnamed value goes to `single`
  // and gets no note, as there is no field name to look up; a name visited twice keeps the later
  // schema.
  void Put(std::string_view name, json schema) {
    if (name.empty()) {
      single = std::move(schema);
      return;
    }
    // The reference's words first; what the schema itself said of the value follows in brackets.
    if (std::string meaning = notes_.Find(scopes_, name); !meaning.empty()) {
      // An enum documented as "How it ends" whose type is ResultAction becomes "How it ends
      // (ResultAction)". Without a note, the schema's own description stays as it is.
      if (schema.contains("description")) meaning += " (" + schema["description"].get<std::string>() + ")";
      schema["description"] = meaning;
    }
    properties[std::string(name)] = std::move(schema);
  }

  // Comes from SchemaBuilder::Visitor and captures that builder by pointer, so a visitor must not
  // outlive its builder.
  Define define_;
  // Held by reference: the notes parsed in Generate must live as long as any visitor or builder
  // that uses them.
  const FieldNotes& notes_;
  std::vector<std::string> scopes_;
};

// A type's name and its bases', under which the reference documents its fields.
std::vector<std::string> ScopesOf(const Platform::TypeInfo& type) {
  std::vector<std::string> scopes;
  // Walks from the type up through its bases, so a note on the derived type is found before one on
  // a base for the same field.
  for (const Platform::TypeInfo* t = &type; t; t = t->base) scopes.emplace_back(t->name);
  return scopes;
}

// Builds the definitions shared by one schema: the link form, and one per polymorphic base (a choice of
// its concrete types, each an object whose "type" names it).
class SchemaBuilder {
 public:
  SchemaBuilder(const Platform::TypeRegistry& types, const FieldNotes& notes) : types_(types), notes_(notes) {
    // Here "$ref" under "properties" is a key of the designers' data, not a schema reference:
    // {"$ref": 12} and {"$ref": "door"} are links. The "$handle" form leaves the handle's value
    // and any other keys unchecked.
    defs_["link"] = {{"anyOf",
                      {{{"type", "object"},
                        {"properties", {{"$ref", {{"type", {"integer", "string"}}}}}},
                        {"required", {"$ref"}},
                        {"additionalProperties", false}},
                       {{"type", "object"}, {"required", {"$handle"}}},
                       {{"type", "null"}}}}};
  }

  SchemaVisitor Visitor(const Platform::TypeInfo& type) {
    return SchemaVisitor([this](const Platform::TypeInfo& base) { return DefineBase(base); }, notes_,
                         ScopesOf(type));
  }

  // The fields of a value, as an object schema; `extra` adds keys the loader reads itself.
  json FieldsOf(Platform::Reflected& value, const json& extra = json::object()) {
    SchemaVisitor visitor = Visitor(value.Type());
    value.VisitFields(visitor);
    json props = visitor.properties;
    // Extra keys are written last, so they replace a visited field of the same name.
    for (const auto& [key, schema] : extra.items()) props[key] = schema;
    return SchemaVisitor::Object(props);
  }

  // Returns the key under which the base's choices are, or will be, stored in $defs. Several
  // fields with the same base share that one definition.
  std::string DefineBase(const Platform::TypeInfo& base) {
    const std::string key = std::string(base.name);
    // A type can own a value of the base now being defined. Returning the key at once ends that
    // recursion, and the reference resolves when the outer call stores the definition.
    if (defs_.contains(key) || defining_.count(key)) return key;
    defining_.insert(key);
    json choices = json::array();
    for (const Platform::TypeInfo* type : types_.TypesDerivedFrom(base)) {
      // Abstract types have no instance to visit, and data could not name one as its "type".
      if (type->IsAbstract()) continue;
      choices.push_back({{"$ref", "#/$defs/" + DefineType(*type)}});
    }
    defs_[key] = {{"anyOf", choices}};
    defining_.erase(key);
    return key;
  }

  // The "type:" prefix keeps a concrete type's fields apart from the list of choices stored under
  // the same bare name when that type also serves as a base.
  std::string DefineType(const Platform::TypeInfo& type) {
    const std::string key = "type:" + std::string(type.name);
    if (defs_.contains(key)) return key;
    defs_[key] = json::object();  // placed first, so a type that holds its own kind refers to itself
    // The registry's create hands over a raw pointer; the unique_ptr frees the sample once its
    // fields have been read.
    std::unique_ptr<Platform::Reflected> value(type.create());
    // The constant "type" is what tells the choices of a base apart, since their other fields may
    // overlap.
    json schema = FieldsOf(
        *value, {{"type", {{"const", std::string(type.name)}}}, {"id", {{"type", {"integer", "string"}}}}});
    // Without this, an object lacking "type" could match any choice whose fields fit.
    schema["required"] = {"type"};
    // Types that are not kinds of action, such as components, are not in the catalogue and get no
    // description here.
    if (const ActionKindInfo* kind = ActionCatalogue::Find(type.name))
      schema["description"] = ActionCatalogue::FullTitle(*kind) + ": " + std::string(kind->description);
    defs_[key] = schema;
    return key;
  }

  // Copies the definitions as they stand, so every field and base must have been visited before
  // the call. A later DefineBase would not reach the returned root.
  json Finish(json root, const std::string& title) {
    root["$schema"] = kDialect;
    root["title"] = title;
    root["$defs"] = defs_;
    // The root refuses unknown keys, so this one has to be allowed by name.
    root["properties"]["$schema"] = {{"type", "string"}};  // an editor's own pointer to the schema
    return root;
  }

 private:
  const Platform::TypeRegistry& types_;
  const FieldNotes& notes_;
  // Holds three sorts of key: "link", a base's bare name, and "type:" followed by a concrete
  // type's name.
  json defs_ = json::object();
  // Bases whose choices are still being gathered; they are not in defs_ yet, so DefineBase must
  // look here as well.
  std::set<std::string> defining_;
};

// An object entry of a scene or template: its own keys, a transform's fields, components and children.
json ObjectEntry(SchemaBuilder& builder, const Platform::TypeRegistry& types) {
  // A default Transform supplies the field defaults. The contents of "override" and
  // "addComponents" are left open, and children refer to "#/$defs/entry", which the caller must
  // add to the root itself.
  Platform::Transform transform;
  json entry = builder.FieldsOf(
      transform,
      {{"id", {{"type", {"integer", "string"}}}},
       {"name", {{"type", "string"}}},
       {"tag", {{"type", "string"}}},
       {"layer", {{"type", "string"}}},
       {"active", {{"type", "boolean"}}},
       {"components",
        {{"type", "array"},
         {"items", {{"$ref", "#/$defs/" + builder.DefineBase(Platform::Component::StaticType())}}}}},
       {"children", {{"type", "array"}, {"items", {{"$ref", "#/$defs/entry"}}}}},
       {"template", {{"type", "string"}}},
       {"override", {{"type", "object"}}},
       {"addComponents", {{"type", "array"}}}});
  (void)types;
  return entry;
}

// Record must be default-constructible and reflected. A builder per call keeps one schema's
// definitions out of the next, so each file stands on its own.
template <class Record>
json RecordSchema(const Platform::TypeRegistry& types, const FieldNotes& notes, const std::string& title) {
  SchemaBuilder builder(types, notes);
  Record record;
  return builder.Finish(builder.FieldsOf(record), title);
}

}  // namespace

std::map<std::string, std::string> DataSchema::Generate(const Platform::TypeRegistry& types) {
  // Parsed once and shared by every builder below, which keep references to it.
  const FieldNotes notes = FieldNotes::Parse(DataFormatText());
  std::map<std::string, json> schemas;
  {
    SchemaBuilder builder(types, notes);
    json entry = ObjectEntry(builder, types);
    json root = {{"type", "object"},
                 {"properties",
                  {{"name", {{"type", "string"}}},
                   {"objects", {{"type", "array"}, {"items", {{"$ref", "#/$defs/entry"}}}}}}},
                 {"required", {"objects"}},
                 {"additionalProperties", false}};
    root = builder.Finish(root, "Pennatrix scene");
    // Added after Finish, because Finish assigns the whole of $defs and would discard an entry
    // placed there earlier.
    root["$defs"]["entry"] = entry;
    schemas["scene.schema.json"] = root;
  }
  {
    SchemaBuilder builder(types, notes);
    json entry = ObjectEntry(builder, types);
    // A template's root is an object entry itself. Finish works on a copy, so the top level
    // accepts "$schema" while the nested entries stored below do not.
    json root = builder.Finish(entry, "Pennatrix template");
    root["$defs"]["entry"] = entry;
    schemas["template.schema.json"] = root;
  }
  {
    json root = {{"type", "object"},
                 {"properties", {{"scenes", {{"type", "array"}, {"items", {{"type", "string"}}}}}}},
                 {"required", {"scenes"}},
                 {"additionalProperties", false}};
    root["$schema"] = kDialect;
    root["title"] = "Pennatrix build list";
    schemas["build.schema.json"] = root;
  }
  {
    // The named buttons and axes: a list of entries the input map reads itself.
    const json bindings = {{"type", "array"}, {"items", {{"type", "string"}}}};
    // An entry needs nothing but its name; "snap" may be a number or a boolean, and each binding
    // list takes strings without checking them.
    json entry = {{"type", "object"},
                  {"properties",
                   {{"name", {{"type", "string"}}},
                    {"positive", bindings},
                    {"negative", bindings},
                    {"gravity", {{"type", "number"}}},
                    {"sensitivity", {{"type", "number"}}},
                    {"snap", {{"type", {"number", "boolean"}}}},
                    {"deadZone", {{"type", "number"}}}}},
                  {"required", {"name"}},
                  {"additionalProperties", false}};
    schemas["input.schema.json"] = {
        {"$schema", kDialect}, {"title", "Pennatrix input"}, {"type", "array"}, {"items", entry}};
  }
  schemas["actionlist.schema.json"] =
      RecordSchema<ActionListAsset>(types, notes, "Pennatrix action-list asset");
  schemas["References.schema.json"] = RecordSchema<References>(types, notes, "Pennatrix References");
  schemas["ActionsManager.schema.json"] =
      RecordSchema<ActionsManager>(types, notes, "Pennatrix ActionsManager");
  schemas["SceneManager.schema.json"] = RecordSchema<SceneManager>(types, notes, "Pennatrix SceneManager");
  schemas["SettingsManager.schema.json"] =
      RecordSchema<SettingsManager>(types, notes, "Pennatrix SettingsManager");
  schemas["InventoryManager.schema.json"] =
      RecordSchema<InventoryManager>(types, notes, "Pennatrix InventoryManager");
  schemas["VariablesManager.schema.json"] =
      RecordSchema<VariablesManager>(types, notes, "Pennatrix VariablesManager");
  schemas["SpeechManager.schema.json"] = RecordSchema<SpeechManager>(types, notes, "Pennatrix SpeechManager");
  schemas["CursorManager.schema.json"] = RecordSchema<CursorManager>(types, notes, "Pennatrix CursorManager");
  schemas["MenuManager.schema.json"] = RecordSchema<MenuManager>(types, notes, "Pennatrix MenuManager");
  schemas["FontSets.schema.json"] = RecordSchema<Platform::FontSets>(types, notes, "Pennatrix font sets");
  std::map<std::string, std::string> texts;
  // Indents with one tab per level and ends with a newline. The json type sorts object keys by
  // default, so key order does not depend on the order of insertion.
  for (const auto& [file, schema] : schemas) texts[file] = schema.dump(1, '\t') + "\n";
  return texts;
}

bool DataSchema::Write(const Platform::TypeRegistry& types, const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The outcome is judged by whether the folder is there, not by the error code, so an existing
  // folder passes.
  if (!fs::is_directory(dir, ec)) {
    error = "cannot make the folder '" + dir + "'";
    return false;
  }
  // Every file goes to a temporary name first; only when all are written do they replace the old ones, so
  // a failure leaves the folder as it was.
  const std::map<std::string, std::string> texts = Generate(types);
  std::vector<fs::path> written;
  // Deletes the temporaries made so far and returns false, so a failing step can leave with one
  // return. `target` is used for the message alone.
  auto giveUp = [&](const fs::path& target) {
    for (const fs::path& temporary : written) fs::remove(temporary, ec);
    error = "cannot write '" + target.string() + "': nothing was changed";
    return false;
  };
  for (const auto& [file, text] : texts) {
    // The temporary lies in the same folder as its target, so the rename stays within one file
    // system.
    const fs::path temporary = fs::path(dir) / (file + ".tmp");
    // Recorded before the file is opened, so a half-written temporary is removed too.
    written.push_back(temporary);
    // Binary mode keeps the line ends as "\n" on Windows as well.
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    // Buffered text may reach the disk only on closing, so the stream is tested after this;
    // testing earlier could miss a full disk.
    out.close();
    if (!out) return giveUp(fs::path(dir) / file);
  }
  // Finds targets a rename could not replace, such as a folder named scene.schema.json, before the
  // first old file is touched.
  for (const auto& [file, text] : texts) {
    const fs::path target = fs::path(dir) / file;
    if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) return giveUp(target);
  }
  for (const auto& [file, text] : texts) {
    fs::rename(fs::path(dir) / (file + ".tmp"), fs::path(dir) / file, ec);
    if (ec) return giveUp(fs::path(dir) / file);
  }
  return true;
}

}  // namespace PX
