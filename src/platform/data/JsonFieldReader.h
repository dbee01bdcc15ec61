#pragma once
// Reads reflected fields from designers' JSON. Internal to the data layer (it brings in the JSON library).

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/data/DataReport.h"
#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

class TypeRegistry;

// Turns a {"$ref": id} node into the object or component it names.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Null with `error` set when the node names nothing of that type.
  virtual RefTarget* Resolve(const nlohmann::json& node, const TypeInfo& target, std::string& error) = 0;
};

// Finds (loading on first use) the asset a path names; false with `error` when it cannot.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  virtual bool Resolve(AssetSlot& slot, std::string& error) = 0;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  JsonFieldReader(std::string file, DataReport& report, const TypeRegistry& types,
                  RefResolver* refs = nullptr, AssetResolver* assets = nullptr);

  // Reads `target`'s fields from the JSON object `node` (at `pointer` in the file); keys not in its field
  // list and not among `reserved` are reported as unknown.
  void Read(const nlohmann::json& node, const std::string& pointer, Reflected& target,
            std::initializer_list<std::string_view> reserved = {});
  void ReadRecord(const nlohmann::json& node, const std::string& pointer, RecordAccess& record);

  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, int& v) override;
  void Value(std::string_view name, float& v) override;
  void Value(std::string_view name, double& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, Vector2& v) override;
  void Value(std::string_view name, Vector3& v) override;
  void Value(std::string_view name, Quaternion& v) override;
  void Value(std::string_view name, Color& v) override;
  void Enum(std::string_view name, int& value, const EnumInfo& info) override;
  void Reference(std::string_view name, RefBase& ref, const TypeInfo& target) override;
  void Asset(std::string_view name, AssetSlot& asset) override;
  void Record(std::string_view name, RecordAccess& record) override;
  void List(std::string_view name, ListAccess& list) override;
  void Owned(std::string_view name, OwnedAccess& owned) override;
  void IndexOrLabel(std::string_view name, int& index, std::string& label) override;
  void RecordID(std::string_view name, int& id, std::string_view kind) override;

  static std::string EscapePointerToken(std::string_view token);

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string pointer;
    std::vector<std::string> visited;
  };

  // The node a field reads (null when absent: the field keeps its default) and its pointer.
  const nlohmann::json* Child(std::string_view name, std::string& pointer);
  void Fail(const std::string& pointer, const std::string& message);
  // Reads a value's fields, then lets it settle them among each other, reporting what it cannot.
  void ReadAndSettle(const nlohmann::json& node, const std::string& pointer, Reflected& target,
                     std::initializer_list<std::string_view> reserved);
  void Settle(Reflected& target, const std::string& pointer);
  // A record's ID given as text: digits are the ID, a label is looked up (or waits for its own file).
  void SettleRecordLabel(const std::string& text, const std::string& pointer, int& id, std::string_view kind);
  void FindRecordLabel(const std::string& text, const std::string& pointer, int& id, std::string_view kind,
                       bool mayLoad);
  // Labels of records the value being read publishes itself, settled once it has published them.
  void SettleDeferredLabels(std::size_t from);
  template <class Fn>
  void WithFrame(const nlohmann::json& node, std::string pointer,
                 std::initializer_list<std::string_view> reserved, Fn&& body);
  bool ReadNumbers(const nlohmann::json& node, const std::string& pointer, float* out, std::size_t minCount,
                   std::size_t maxCount, std::size_t& count, const char* what);

  std::string file_;
  DataReport& report_;
  const TypeRegistry& types_;
  RefResolver* refs_;
  AssetResolver* assets_;
  std::vector<Frame> stack_;
  // The kinds of record the values being read publish as they finish (the inventory's own items, which its
  // recipes may name), and the fields naming them by label meanwhile. The IDs point into those values,
  // whose lists have their final size once read.
  struct DeferredLabel {
    int* id;
    std::string label;
    std::string pointer;
    std::string kind;
  };
  std::vector<std::string_view> publishing_;
  std::vector<DeferredLabel> deferred_;
};

}  // namespace PX::Platform
