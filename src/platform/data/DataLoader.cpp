/*
 * Turns JSON entries into live objects in two phases: a Session first creates the whole tree,
 * queuing field reads as it goes, and only then reads the fields, so a link can name something
 * that comes later in the data. Instantiate, BuildScene and Clone each make their own Session and
 * must run its steps in one order: build, ReadPending, ActivateRoots. Build and BuildPlacement
 * call each other for children and templates, sharing the Session's id scopes, pending reads and
 * pointer chain. LoadRecord and LoadTyped need no Session and read one value straight from a file.
 */
#include "platform/data/DataLoader.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/base/NearestName.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/JsonFieldWriter.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

using nlohmann::json;

namespace {

// Keys an object entry uses for itself; everything else on it is a transform field.
const std::initializer_list<std::string_view> kObjectKeys = {
    "id",         "name",     "tag",      "layer",    "active",
    "components", "children", "template", "override", "addComponents"};
const std::initializer_list<std::string_view> kComponentKeys = {"type", "id"};
// Counts template placements only, while kMaxNestingLevels counts children as well. It is what
// stops a template that places itself: the first entry is built at depth 0 and the one at depth 17
// is refused.
constexpr int kMaxTemplateDepth = 16;
// Deeper trees than this are a mistake in the data, and every walk of a hierarchy would pay for them.
constexpr int kMaxNestingLevels = 256;

// Gives integer and string ids one form, so the id 7 and the link {"$ref": "7"} meet at the key
// "7". Any other kind of value yields an empty key, which callers must treat as no usable id.
std::string IdKey(const json& id) {
  if (id.is_number_integer()) return id.dump();
  if (id.is_string()) return id.get<std::string>();
  return {};
}

// An asset path is valid when it names a file of the data folder (as given, or with ".json").
class FileAssetResolver final : public AssetResolver {
 public:
  explicit FileAssetResolver(GameData& data) : data_(data) {}
  bool Resolve(AssetSlot& slot, std::string& error) override {
    // Checked before the file system is asked, so a path that leads out of the data folder is
    // refused whether or not something exists there.
    if (!GameData::IsSafeRelativePath(slot.path)) {
      error = "asset path '" + slot.path + "' leaves the data folder";
      return false;
    }
    if (data_.Exists(slot.path) || data_.Exists(slot.path + ".json")) return true;
    // The folder is listed only on this failing path, so assets that are found don't pay for the
    // suggestion.
    error = "missing asset '" + slot.path + "'" + DidYouMean(slot.path, KnownAssets());
    return false;
  }

 private:
  // Every file of the data folder as an asset path names it (".json" left off).
  std::vector<std::string> KnownAssets() const {
    std::vector<std::string> paths = data_.ListFiles("");
    // "scenes/Study.json" becomes "scenes/Study", the shorter form Resolve also accepts. The size
    // test keeps a file called just ".json" from ending up with no name.
    for (std::string& path : paths)
      if (path.size() > 5 && path.ends_with(".json")) path.resize(path.size() - 5);
    return paths;
  }

  GameData& data_;
};

// The names of the templates there are, for suggestions.
std::vector<std::string> TemplateNames(GameData& data) {
  std::vector<std::string> names;
  // "templates/" has 10 characters and ".json" has 5, hence the 15 taken off:
  // "templates/Door.json" has 19, so 4 are kept from position 10, giving "Door".
  for (const std::string& path : data.ListFiles(".json"))
    if (path.rfind("templates/", 0) == 0) names.push_back(path.substr(10, path.size() - 15));
  return names;
}

}  // namespace

// One build: the id scopes of the files involved, and the field reads that wait until every object and
// component of the build exists (so any {"$ref"} can be resolved).
class DataLoader::Session final : public RefResolver {
 public:
  Session(DataLoader& loader, World& world, Scene& scene) : loader_(loader), world_(world), scene_(scene) {}

  // Indices into pointers_ start at 0, so -1 can mark the end of a chain. An entry at the top of
  // its document has this as its pointer, which is spelled as an empty string.
  static constexpr int kRootPointer = -1;

  // Where an entry comes from. The node is borrowed, and it is read again in ReadPending, so the
  // JSON it belongs to must stay alive and in place until then.
  struct Source {
    const json* node = nullptr;
    std::string file;
    int pointer = kRootPointer;  // a node of pointers_, spelled out only for a report
    int scope = 0;
    int level = 0;  // how deep among children (and template placements) the entry lies
  };

  // A JSON Pointer is kept as a chain of tokens, one per level, and spelled out only when a problem is
  // reported or a field read needs it: a growing string per level costs the square of the depth.
  int PointerNode(int parent, std::string_view token) {
    pointers_.push_back({parent, JsonFieldReader::EscapePointerToken(token)});
    return static_cast<int>(pointers_.size() - 1);
  }
  std::string Pointer(const Source& s) const {
    std::size_t length = 0;
    for (int at = s.pointer; at != kRootPointer; at = pointers_[at].parent)
      length += pointers_[at].token.size() + 1;
    // Filled from the end, the chain running from the leaf up.
    std::string out(length, '/');
    // For the chain "objects", "3" the length is 8 + 2 = 10. "3" goes to position 9, length drops
    // to 8 to step over its slash, then "objects" goes to position 1, giving "/objects/3". The
    // slashes are those the string was filled with.
    for (int at = s.pointer; at != kRootPointer; at = pointers_[at].parent) {
      const std::string& token = pointers_[at].token;
      length -= token.size();
      out.replace(length, token.size(), token);
      --length;
    }
    return out;
  }

  int NewScope() {
    scopes_.emplace_back();
    return static_cast<int>(scopes_.size() - 1);
  }

  // Builds one object entry (and its children); `override` patches it (template placements).
  Object* Build(const Source& entry, Transform* parent, const Source* override, int depth);
  void ReadPending();
  // Once everything is read: lets each component read from its own entry (by its index in pending_) settle
  // what its links name.
  void SettleLinks(const std::vector<std::size_t>& read);
  // Roots are built inactive so that no hook runs before their fields are read; this turns them on as
  // the data says, which runs their hooks when the scene is running.
  void ActivateRoots() {
    // Roots are held by Ref, not by pointer, because the hooks run by one root may destroy another
    // that is still waiting in this list; that one is then skipped.
    for (const auto& [ref, active] : roots_)
      if (Object* o = ref.Get()) o->SetActive(active);
    roots_.clear();
  }
  Object* BuildJson(json entry, std::string file, Transform* parent) {
    // The entry has to be moved into the Session before a Source points at it, since the pending
    // reads use the node long after this call has returned.
    const json& kept = owned_.emplace_back(std::move(entry));
    Source src{&kept, std::move(file), kRootPointer, NewScope()};
    return Build(src, parent, nullptr, 0);
  }

  RefTarget* Resolve(const json& node, const TypeInfo& target, std::string& error) override;

 private:
  // One field read put off until ReadPending. The target is a handle, so a component that has gone
  // by then is noticed instead of being reached through a dangling pointer.
  struct PendingRead {
    RefBase target;
    Source source;
    bool transform;
    bool patch = false;  // an override of a component read before from its own entry
  };

  void Register(const Source& at, const json& id, RefTarget& target);
  Object* BuildPlacement(const Source& entry, Transform* parent, const Source* override, int depth);
  Component* BuildComponent(Object& object, const Source& entry);
  void ApplyComponentOverrides(Object& object, const Source& entry, const Source& override,
                               std::vector<Component*>& made);
  static const json* Find(const json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
  }
  // Steps down to a node inside the entry, adding one token to the pointer. File, scope and level
  // are inherited; whoever descends to a child object must raise the level itself, as Build does.
  Source Sub(const Source& s, const json& node, const std::string& token) {
    return {&node, s.file, PointerNode(s.pointer, token), s.scope, s.level};
  }
  DataReport& Report() { return loader_.data_.Report(); }

  DataLoader& loader_;
  World& world_;
  Scene& scene_;
  // One map for each scope handed out by NewScope. Each template placement gets a new one, so
  // placing the same template twice does not make its ids clash.
  std::vector<std::unordered_map<std::string, RefBase>> scopes_;
  // Read from front to back, and the order matters: an override is queued after the entry it
  // patches, so its values are the ones that remain.
  std::vector<PendingRead> pending_;
  // A deque, because adding at its end leaves references to earlier elements valid, and Sources
  // point into these values.
  std::deque<json> owned_;
  struct PointerToken {
    int parent;
    std::string token;
  };
  std::vector<PointerToken> pointers_;
  std::vector<std::pair<Ref<Object>, bool>> roots_;
  // The scope in which Resolve looks up ids. ReadPending sets it before each read, as the reader
  // passes no scope of its own.
  int readingScope_ = 0;
};

void DataLoader::Session::Register(const Source& at, const json& id, RefTarget& target) {
  std::string key = IdKey(id);
  if (key.empty()) {
    Report().Error(at.file, Pointer(at) + "/id", "expected an integer or string id");
    return;
  }
  // emplace leaves an existing entry alone, so with a repeated id the first holder keeps it and
  // links go there; the second object is still built but can't be reached by that id.
  auto [it, inserted] = scopes_[at.scope].emplace(key, target.Handle());
  if (!inserted) Report().Error(at.file, Pointer(at) + "/id", "id " + key + " is used twice in this file");
}

// Finds what a link names, then fits it to the wanted type: an object stands for its component of
// that type, and a component stands for its object. A node without "$handle" must have "$ref",
// because operator[] on a const json does not check that the key exists. Returns null with `error`
// filled when nothing fits.
RefTarget* DataLoader::Session::Resolve(const json& node, const TypeInfo& target, std::string& error) {
  RefTarget* found = nullptr;
  if (const json* handle = Find(node, "$handle")) {
    // Written by Clone for links that leave the copied tree: the same target as the original's.
    if (handle->is_array() && handle->size() == 2 && (*handle)[0].is_number_unsigned() &&
        (*handle)[1].is_number_unsigned())
      found = RefBase{(*handle)[0].get<std::uint32_t>(), (*handle)[1].get<std::uint32_t>()}.Resolve();
    if (!found) {
      error = "the linked object no longer exists";
      return nullptr;
    }
  } else {
    std::string key = IdKey(node["$ref"]);
    auto& scope = scopes_[readingScope_];
    auto it = scope.find(key);
    if (key.empty() || it == scope.end()) {
      error = "no object or component with id " + (key.empty() ? node["$ref"].dump() : key) + " in this file";
      return nullptr;
    }
    found = it->second.Resolve();
  }
  // Type descriptions are compared by address, so this relies on StaticType returning the same
  // object each time.
  if (&target == &Object::StaticType()) {
    if (auto* o = dynamic_cast<Object*>(found)) return o;
    if (auto* c = dynamic_cast<Component*>(found)) return &c->GetObject();
  } else if (auto* c = dynamic_cast<Component*>(found)) {
    if (c->IsA(target)) return c;
    error =
        "the linked component is a " + std::string(c->Type().name) + ", not a " + std::string(target.name);
    return nullptr;
  } else if (auto* o = dynamic_cast<Object*>(found)) {
    // An object where a component is wanted means its first component of that type.
    if (Component* c = o->GetComponent(target)) return c;
    error = "object '" + o->Name() + "' has no " + std::string(target.name);
    return nullptr;
  }
  // Also reached when the id is known but its target has since been destroyed: found is then null
  // and each cast above fails.
  error = "the link names nothing usable here";
  return nullptr;
}

// Builds the template's own top entry in place of the placing one, through Build. Only the
// placement's own override is handed on; one that comes from outside is reported with a warning
// and not merged. Returns null, with nothing created, when the template can't be used.
Object* DataLoader::Session::BuildPlacement(const Source& entry, Transform* parent,
                                            const Source* outerOverride, int depth) {
  const json& templateName = (*entry.node)["template"];
  if (!templateName.is_string()) {
    Report().Error(entry.file, Pointer(entry) + "/template", "expected a template name");
    return nullptr;
  }
  std::string name = templateName.get<std::string>();
  std::string file = GameData::TemplatePath(name);
  const json* tmpl = loader_.data_.Json(file);
  if (!tmpl) {
    Report().Error(entry.file, Pointer(entry) + "/template",
                   "missing template '" + name + "'" + DidYouMean(name, TemplateNames(loader_.data_)));
    return nullptr;
  }
  for (const auto& [key, value] : entry.node->items())
    if (key != "template" && key != "override" && key != "id")
      Report().UnknownField(entry.file, Pointer(entry) + "/" + JsonFieldReader::EscapePointerToken(key), key);

  // The template gets a fresh scope, so its ids are private to this placement. The override below
  // keeps the scope and file of the placing entry, so links written in it use that file's ids.
  Source templateSource{tmpl, file, kRootPointer, NewScope(), entry.level + 1};
  Source override;
  if (const json* o = Find(*entry.node, "override")) override = Sub(entry, *o, "override");
  if (outerOverride && outerOverride->node) {
    // A placement inside a template, itself overridden from outside: the outer override wins.
    Report().Warning(outerOverride->file, Pointer(*outerOverride),
                     "overrides of a nested template placement apply to the placement's own override only",
                     WarningCode::kNestedOverride);
  }
  Object* made = Build(templateSource, parent, override.node ? &override : nullptr, depth + 1);
  if (!made) return nullptr;
  const json* overriddenName = override.node ? Find(*override.node, "name") : nullptr;
  // The object takes the template's name, even if the template file gives its top object another
  // one, unless the override has a "name".
  if (!overriddenName) made->SetName(name);
  // Registered in the placing file's scope, so the same object may have one id here and another
  // inside its template.
  if (const json* id = Find(*entry.node, "id")) Register(entry, *id, *made);
  return made;
}

Component* DataLoader::Session::BuildComponent(Object& object, const Source& entry) {
  const json& node = *entry.node;
  if (!node.is_object()) {
    Report().Error(entry.file, Pointer(entry), "expected a component object with a \"type\"");
    return nullptr;
  }
  const json* type = Find(node, "type");
  if (!type || !type->is_string()) {
    Report().Error(entry.file, Pointer(entry), "missing \"type\" (a component class name)");
    return nullptr;
  }
  std::string error;
  std::unique_ptr<Reflected> made =
      loader_.types_.Create(type->get<std::string>(), Component::StaticType(), &error);
  if (!made) {
    Report().Error(entry.file, Pointer(entry) + "/type", error + "; the component is left out");
    return nullptr;
  }
  // The cast relies on Create having been asked for a Component. Ownership passes to the object;
  // the pointer kept here is only borrowed.
  Component* component =
      object.AdoptComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
  if (const json* id = Find(node, "id")) Register(entry, *id, *component);
  // Queued only, not read: components built later must exist before links in these fields can be
  // resolved.
  pending_.push_back({component->Handle(), entry, false});
  return component;
}

// Queues patches for components the object has, then builds the added ones. With the patches
// first, a key that is a type name can't pick a component from "addComponents".
void DataLoader::Session::ApplyComponentOverrides(Object& object, const Source& entry, const Source& override,
                                                  std::vector<Component*>& made) {
  if (const json* patches = Find(*override.node, "components")) {
    if (!patches->is_object()) {
      Report().Error(override.file, Pointer(override) + "/components",
                     "expected an object of component patches keyed by type or id");
    } else {
      const json* own = Find(*entry.node, "components");
      for (const auto& [key, patch] : patches->items()) {
        Source patchSource = Sub(Sub(override, *patches, "components"), patch, key);
        Component* target = nullptr;
        // By the template's own component id first, then by the first component of that type.
        if (own && own->is_array()) {
          // The two lists run in step, so made[i] belongs to own[i]. Where that component could
          // not be built, made[i] is null and the search goes on to the type name.
          for (std::size_t i = 0; i < own->size() && i < made.size() && !target; ++i)
            if (const json* id = Find((*own)[i], "id"); id && IdKey(*id) == key) target = made[i];
        }
        if (!target)
          if (const TypeInfo* t = loader_.types_.Find(key)) target = object.GetComponent(*t);
        if (!target) {
          Report().Error(patchSource.file, Pointer(patchSource),
                         "the template has no component '" + key + "'");
          continue;
        }
        // Marked as a patch so that the component isn't listed a second time for settling its
        // links.
        pending_.push_back({target->Handle(), patchSource, false, true});
      }
    }
  }
  if (const json* extra = Find(*override.node, "addComponents")) {
    if (!extra->is_array()) {
      Report().Error(override.file, Pointer(override) + "/addComponents", "expected an array of components");
    } else {
      Source list = Sub(override, *extra, "addComponents");
      for (std::size_t i = 0; i < extra->size(); ++i)
        BuildComponent(object, Sub(list, (*extra)[i], std::to_string(i)));
    }
  }
}

// Creates one object, queues its field reads and goes on to its children. Each return of null
// comes before CreateObject, so a refused entry leaves no half-made object behind. Problems
// further down are reported and cost only the part concerned.
Object* DataLoader::Session::Build(const Source& entry, Transform* parent, const Source* override,
                                   int depth) {
  if (depth > kMaxTemplateDepth) {
    Report().Error(entry.file, Pointer(entry), "templates nest too deeply (a template that places itself?)");
    return nullptr;
  }
  if (entry.level > kMaxNestingLevels) {
    Report().Error(entry.file, Pointer(entry),
                   "objects nest more than " + std::to_string(kMaxNestingLevels) +
                       " levels deep (children and template placements); the deeper ones are left out");
    return nullptr;
  }
  if (!entry.node->is_object()) {
    Report().Error(entry.file, Pointer(entry), "expected an object entry");
    return nullptr;
  }
  // Must come before the header is read, since a placement has its own set of allowed keys and
  // takes name, tag and the rest from the template.
  if (Find(*entry.node, "template")) return BuildPlacement(entry, parent, override, depth);

  auto readString = [&](const Source& s, const char* key, std::string& out) {
    if (const json* v = Find(*s.node, key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Report().Error(s.file, Pointer(s) + "/" + key, "expected a string");
    }
  };
  std::string name = "Object";
  std::string tag = "Untagged";
  std::string layer;
  bool active = true;
  auto readHeader = [&](const Source& s) {
    readString(s, "name", name);
    readString(s, "tag", tag);
    readString(s, "layer", layer);
    if (const json* a = Find(*s.node, "active")) {
      if (a->is_boolean())
        active = a->get<bool>();
      else
        Report().Error(s.file, Pointer(s) + "/active", "expected true or false");
    }
  };
  readHeader(entry);
  // Read second into the same variables: a key the override has replaces the entry's value, and a
  // key it lacks leaves that value standing.
  if (override) readHeader(*override);

  Object& object = world_.CreateObject(name, &scene_);
  object.SetActive(false);  // no hooks until every field of the build is read
  object.SetTag(tag);
  if (!layer.empty()) {
    int index = world_.DefineLayer(layer);
    if (index >= 0) object.SetLayer(index);
  }
  if (parent) object.GetTransform().SetParent(parent, /*keepWorld=*/false);
  if (const json* id = Find(*entry.node, "id")) Register(entry, *id, object);
  // The object entry itself holds the transform's fields, so it is queued as a read of the
  // transform, with the override after it to win.
  pending_.push_back({object.GetTransform().Handle(), entry, true});
  if (override) pending_.push_back({object.GetTransform().Handle(), *override, true});

  // Holds a null for each component that failed, which keeps its indices equal to those of the
  // "components" array.
  std::vector<Component*> made;
  if (const json* comps = Find(*entry.node, "components")) {
    if (!comps->is_array()) {
      Report().Error(entry.file, Pointer(entry) + "/components", "expected an array of components");
    } else {
      Source list = Sub(entry, *comps, "components");
      for (std::size_t i = 0; i < comps->size(); ++i)
        made.push_back(BuildComponent(object, Sub(list, (*comps)[i], std::to_string(i))));
    }
  }
  if (override) ApplyComponentOverrides(object, entry, *override, made);

  if (const json* children = Find(*entry.node, "children")) {
    if (!children->is_array()) {
      Report().Error(entry.file, Pointer(entry) + "/children", "expected an array of objects");
    } else {
      Source list = Sub(entry, *children, "children");
      const json* childOverrides = override ? Find(*override->node, "children") : nullptr;
      for (std::size_t i = 0; i < children->size(); ++i) {
        Source child = Sub(list, (*children)[i], std::to_string(i));
        ++child.level;
        Source childOverride;
        const Source* childOverridePtr = nullptr;
        // Child patches are keyed by the name in the child's entry: {"children": {"Lid": {...}}}
        // goes to each direct child named "Lid", and the patch may have "children" of its own for
        // the next level.
        if (childOverrides && childOverrides->is_object() && (*children)[i].is_object()) {
          std::string childName = (*children)[i].value("name", std::string());
          if (const json* co = Find(*childOverrides, childName)) {
            childOverride = Sub(Sub(*override, *childOverrides, "children"), *co, childName);
            childOverridePtr = &childOverride;
          }
        }
        Build(child, &object.GetTransform(), childOverridePtr, depth);
      }
    }
  }
  // A child can take its own state at once, because the root above it is still inactive and holds
  // back the hooks. A root has to wait for ActivateRoots.
  if (parent)
    object.SetActive(active);
  else
    roots_.emplace_back(&object, active);
  return &object;
}

void DataLoader::Session::ReadPending() {
  // The reads of components from their own entries, for settling their links once everything is read.
  std::vector<std::size_t> read;
  // Reads must not add to pending_, as a reference into it is held during each one. Transforms are
  // read like other components but are not put on the list for settling links.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    PendingRead& pending = pending_[i];
    auto* target = dynamic_cast<Component*>(pending.target.Resolve());
    if (!target) continue;
    readingScope_ = pending.source.scope;
    JsonFieldReader reader(pending.source.file, Report(), loader_.types_, this, loader_.assets_);
    if (pending.transform) {
      reader.Read(*pending.source.node, Pointer(pending.source), *target, kObjectKeys);
      continue;
    }
    reader.Read(*pending.source.node, Pointer(pending.source), *target, kComponentKeys);
    if (!pending.patch) read.push_back(i);
  }
  SettleLinks(read);
  pending_.clear();
}

// Runs after the last read, so each component sees its links with patches already applied. It must
// finish before pending_ is cleared, because the indices point into it.
void DataLoader::Session::SettleLinks(const std::vector<std::size_t>& read) {
  std::vector<ReadProblem> problems;
  for (std::size_t index : read) {
    const PendingRead& pending = pending_[index];
    // Only components are read from component entries.
    auto* component = static_cast<Component*>(pending.target.Resolve());
    if (!component) continue;
    problems.clear();
    component->LinksRead(problems);
    // Named where the component's own entry is (a template's, for a placed one).
    for (const ReadProblem& problem : problems)
      Report().Problem(pending.source.file, Pointer(pending.source) + problem.pointer, problem.message,
                       problem.warningCode);
  }
}

// --- DataLoader --------------------------------------------------------------------------------------------

DataLoader::DataLoader(GameData& data, const TypeRegistry& types)
    : data_(data), types_(types), fileAssets_(std::make_unique<FileAssetResolver>(data)) {
  // Set in the body, not in the initializer list: assets_ is declared before fileAssets_, so it
  // would be initialized while fileAssets_ was not yet constructed.
  assets_ = fileAssets_.get();
}

// Defined here because the header only declares AssetResolver, and destroying the unique_ptr needs
// the complete type.
DataLoader::~DataLoader() = default;

// Wraps the name in a one-key placement entry, so that lookup, naming and the report of a missing
// template are those of BuildPlacement. Without a scene it uses the active one, or else the
// persistent set. Returns null if the template could not be built.
Object* DataLoader::Instantiate(World& world, std::string_view templateName, Scene* scene) {
  Scene& target = scene ? *scene : (world.ActiveScene() ? *world.ActiveScene() : world.PersistentSet());
  Session session(*this, world, target);
  json placement = {{"template", std::string(templateName)}};
  Object* made = session.BuildJson(std::move(placement), "(instantiate)", nullptr);
  session.ReadPending();
  session.ActivateRoots();
  return made;
}

bool DataLoader::BuildScene(World& world, Scene& scene, const std::string& relPath) {
  const json* file = data_.Json(relPath);
  if (!file) return false;
  if (!file->is_object()) {
    data_.Report().Error(relPath, "", "expected an object with \"objects\"");
    return false;
  }
  for (const auto& [key, value] : file->items())
    if (key != "objects" && key != "name") data_.Report().UnknownField(relPath, "/" + key, key);
  // contains comes first because operator[] on a const json must not be given a missing key.
  const json* objects = file->contains("objects") ? &(*file)["objects"] : nullptr;
  if (!objects || !objects->is_array()) {
    data_.Report().Error(relPath, "/objects", "expected an array of objects");
    return false;
  }
  Session session(*this, world, scene);
  // One scope for the whole file, so its objects can link to each other whatever their order.
  int scope = session.NewScope();
  for (std::size_t i = 0; i < objects->size(); ++i) {
    Session::Source entry{
        &(*objects)[i], relPath,
        session.PointerNode(session.PointerNode(Session::kRootPointer, "objects"), std::to_string(i)), scope};
    session.Build(entry, nullptr, nullptr, 0);
  }
  // Outside the loop on purpose: reading after each entry would leave links to later entries
  // unresolved.
  session.ReadPending();
  session.ActivateRoots();
  return true;
}

Object* DataLoader::Clone(World& world, const Object& original, Scene* scene) {
  // Give every object and component of the tree a file-local id, write the tree as an object entry,
  // and build that: links inside the tree point at the copies, links outside keep their targets.
  std::unordered_map<RefBase, int> ids;
  int next = 1;
  auto assign = [&](auto& self, const Object& o) -> void {
    // Numbers run depth first: an object with two components takes 1, 2 and 3, and its first child
    // takes 4.
    ids.emplace(o.Handle(), next++);
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) ids.emplace(o.ComponentAt(i)->Handle(), next++);
    for (Transform* child : o.GetTransform().Children()) self(self, child->GetObject());
  };
  // The whole tree is numbered before anything is written, so a link to an object further on
  // already finds its id.
  assign(assign, original);
  JsonFieldWriter writer([&](const RefBase& ref) -> json {
    if (auto it = ids.find(ref); it != ids.end()) return {{"$ref", it->second}};
    // Two numbers in braces become an array, giving for example {"$handle": [5, 2]}, the form
    // Resolve checks for.
    return {{"$handle", {ref.index, ref.generation}}};
  });
  auto write = [&](auto& self, const Object& o) -> json {
    json entry = json::object();
    entry["id"] = ids[o.Handle()];
    entry["name"] = o.Name();
    entry["tag"] = o.Tag();
    if (!o.LayerName().empty()) entry["layer"] = std::string(o.LayerName());
    entry["active"] = o.IsActiveSelf();
    writer.WriteInto(o.GetTransform(), entry);
    json comps = json::array();
    for (std::size_t i = 1; i < o.ComponentCount(); ++i) {
      Component* c = o.ComponentAt(i);
      json node = {{"type", std::string(c->Type().name)}, {"id", ids[c->Handle()]}};
      writer.WriteInto(*c, node);
      comps.push_back(std::move(node));
    }
    entry["components"] = std::move(comps);
    json children = json::array();
    for (Transform* child : o.GetTransform().Children()) children.push_back(self(self, child->GetObject()));
    entry["children"] = std::move(children);
    return entry;
  };
  json entry = write(write, original);
  // Only the top entry is renamed; objects below it keep the names they were written with.
  entry["name"] = original.Name() + "(Clone)";
  Scene& target = scene ? *scene : original.GetScene();
  Session session(*this, world, target);
  Object* made = session.BuildJson(std::move(entry), "(copy of " + original.Name() + ")", nullptr);
  session.ReadPending();
  // The copy is built as a root and joins the original's parent only now, before activation, so
  // its hooks already see the final parent. When the caller names a scene, the copy stays a root
  // there.
  if (made)
    if (Transform* parent = original.GetTransform().Parent(); parent && !scene)
      made->GetTransform().SetParent(parent, /*keepWorld=*/false);
  session.ActivateRoots();
  return made;
}

// True means the file could be read; problems in single fields only go to the report. No
// RefResolver is passed, as no objects are being built that a link could name.
bool DataLoader::LoadRecord(const std::string& relPath, Reflected& record,
                            std::initializer_list<std::string_view> reserved) {
  const json* file = data_.Json(relPath);
  if (!file) return false;
  JsonFieldReader reader(relPath, data_.Report(), types_, nullptr, assets_);
  reader.Read(*file, "", record, reserved);
  return true;
}

std::unique_ptr<Reflected> DataLoader::LoadTyped(const std::string& relPath, const TypeInfo& base) {
  const json* file = data_.Json(relPath);
  if (!file) return nullptr;
  const json* type = file->is_object() && file->contains("type") ? &(*file)["type"] : nullptr;
  if (!type || !type->is_string()) {
    data_.Report().Error(relPath, "/type", "missing \"type\" (a class name)");
    return nullptr;
  }
  std::string error;
  std::unique_ptr<Reflected> made = types_.Create(type->get<std::string>(), base, &error);
  if (!made) {
    data_.Report().Error(relPath, "/type", error);
    return nullptr;
  }
  JsonFieldReader reader(relPath, data_.Report(), types_, nullptr, assets_);
  // "type" is reserved because it chose the class and is not one of its fields. Problems in the
  // fields are reported, but the object is still returned, owned by the caller.
  reader.Read(*file, "", *made, {"type"});
  return made;
}

}  // namespace PX::Platform
