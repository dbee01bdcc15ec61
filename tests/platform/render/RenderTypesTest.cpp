/*
 * Checks which fields the render components expose to reflection, and that they can be created by
 * type name. FieldsOf asks the current runtime's registry for a component, lets FieldNames visit
 * it and returns the names it noted. RegisterRenderTypes must have run on that registry first,
 * otherwise there is nothing to create.
 */
#include "platform/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {
namespace {

// Notes the name of every field, records flattened as "record.field".
class FieldNames final : public FieldVisitor {
 public:
  std::vector<std::string> names;

  void Value(std::string_view n, bool&) override { Note(n); }
  void Value(std::string_view n, int&) override { Note(n); }
  void Value(std::string_view n, float&) override { Note(n); }
  void Value(std::string_view n, double&) override { Note(n); }
  void Value(std::string_view n, std::string&) override { Note(n); }
  void Value(std::string_view n, Vector2&) override { Note(n); }
  void Value(std::string_view n, Vector3&) override { Note(n); }
  void Value(std::string_view n, Quaternion&) override { Note(n); }
  void Value(std::string_view n, Color&) override { Note(n); }
  void Enum(std::string_view n, int&, const EnumInfo&) override { Note(n); }
  void Reference(std::string_view n, RefBase&, const TypeInfo&) override { Note(n); }
  void Asset(std::string_view n, AssetSlot&) override { Note(n); }
  // The prefix is extended for the visit and then put back, so fields after the record are not
  // prefixed. Visiting `viewport` sets it to "viewport.", and the inner `x` is noted as
  // "viewport.x". Records inside records add up the same way.
  void Record(std::string_view n, RecordAccess& record) override {
    std::string outer = prefix_;
    prefix_ += std::string(n) + ".";
    record.Visit(*this);
    prefix_ = outer;
  }
  // A list is noted by its own name; its elements are not visited.
  void List(std::string_view n, ListAccess&) override { Note(n); }
  void Owned(std::string_view n, OwnedAccess&) override { Note(n); }

 private:
  void Note(std::string_view n) { names.push_back(prefix_ + std::string(n)); }
  std::string prefix_;
};

// A type the registry cannot make gives an empty list, so the comparison fails with a readable
// message and nothing is dereferenced.
std::vector<std::string> FieldsOf(std::string_view typeName) {
  TypeRegistry& registry = Runtime::Current().Types();
  std::unique_ptr<Reflected> made = registry.Create(typeName, Component::StaticType());
  if (!made) return {};
  FieldNames names;
  made->VisitFields(names);
  return names.names;
}

TEST(RenderTypes, ComponentsAreMadeByNameWithTheirDataFields) {
  RegisterRenderTypes(Runtime::Current().Types());
  RegisterRenderTypes(Runtime::Current().Types());  // twice is harmless

  // The order is compared as well as the names, so moving a field in VisitFields breaks this test.
  EXPECT_EQ(
      FieldsOf("Camera"),
      (std::vector<std::string>{"orthographicSize", "viewport.x", "viewport.y", "viewport.width",
                                "viewport.height", "backgroundColor", "clearFlags", "depth", "cullingMask"}));
  EXPECT_EQ(FieldsOf("SpriteRenderer"),
            (std::vector<std::string>{"sprite", "color", "flipX", "flipY", "sortingLayer", "sortingOrder",
                                      "pixelsPerUnit", "pivot", "materialColor"}));
  EXPECT_EQ(EnumInfoOf<CameraClear>().ValueOf("Nothing"), static_cast<int>(CameraClear::Nothing));
}

}  // namespace
}  // namespace PX::Platform
