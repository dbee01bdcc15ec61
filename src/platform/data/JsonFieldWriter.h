/*
 * Maps each kind of field to a JSON value, the plain values and math types inline and the others
 * out of line. Write makes a new object and WriteInto fills one the caller holds; both start the
 * target's field visit, which calls back into the overrides.
 */
#pragma once
// Writes reflected fields as JSON in the designers' format, so that what it writes reads back through
// JsonFieldReader. Internal to the data layer.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

class JsonFieldWriter final : public FieldVisitor {
 public:
  // How a reference is written; the default writes null for every reference.
  using RefWriter = std::function<nlohmann::json(const RefBase& ref)>;

  explicit JsonFieldWriter(RefWriter refWriter = {}) : refWriter_(std::move(refWriter)) {}

  nlohmann::json Write(Reflected& target);
  // Keys already in `out` stay unless a field of the same name overwrites them. For named fields
  // `out` must be an object or null.
  void WriteInto(Reflected& target, nlohmann::json& out);

  void Value(std::string_view name, bool& v) override { Put(name, v); }
  void Value(std::string_view name, int& v) override { Put(name, v); }
  // The JSON library holds this as a double, so 0.1f dumps as 0.10000000149011612.
  void Value(std::string_view name, float& v) override { Put(name, v); }
  void Value(std::string_view name, double& v) override { Put(name, v); }
  void Value(std::string_view name, std::string& v) override { Put(name, v); }
  void Value(std::string_view name, Vector2& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
  void Value(std::string_view name, Vector3& v) override {
    Put(name, nlohmann::json::array({v.x, v.y, v.z}));
  }
  void Value(std::string_view name, Quaternion& v) override {
    Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w}));
  }
  void Value(std::string_view name, Color& v) override {
    Put(name, nlohmann::json::array({v.r, v.g, v.b, v.a}));
  }
  void Enum(std::string_view name, int& value, const EnumInfo& info) override;
  void Reference(std::string_view name, RefBase& ref, const TypeInfo& target) override;
  void Asset(std::string_view name, AssetSlot& asset) override;
  void Record(std::string_view name, RecordAccess& record) override;
  void List(std::string_view name, ListAccess& list) override;
  void Owned(std::string_view name, OwnedAccess& owned) override;

 private:
  void Put(std::string_view name, nlohmann::json value);

  RefWriter refWriter_;
  // The node being filled, not owned; null outside a visit, when Put does nothing.
  nlohmann::json* current_ = nullptr;
};

}  // namespace PX::Platform
