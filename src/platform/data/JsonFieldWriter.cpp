/*
 * Turns a visited object into a JSON tree. The callbacks end in Put, which stores into the node
 * current_ points at. Nested objects, records and list elements point it at a local node for the
 * length of their visit, then put it back, so that the finished node lands under its name in the
 * parent.
 */
#include "platform/data/JsonFieldWriter.h"

namespace PX::Platform {

using nlohmann::json;

json JsonFieldWriter::Write(Reflected& target) {
  json out = json::object();
  WriteInto(target, out);
  return out;
}

void JsonFieldWriter::WriteInto(Reflected& target, json& out) {
  json* outer = current_;
  current_ = &out;
  target.VisitFields(*this);
  current_ = outer;
}

// With no write under way the value is dropped. An empty name replaces the whole node, which lets
// a list element be a bare number; the first named value turns a null node into an object.
void JsonFieldWriter::Put(std::string_view name, json value) {
  if (!current_) return;
  if (name.empty())
    *current_ = std::move(value);
  else
    (*current_)[std::string(name)] = std::move(value);
}

void JsonFieldWriter::Enum(std::string_view name, int& value, const EnumInfo& info) {
  std::string_view n = info.NameOf(value);
  // A value without a name is kept as its number.
  if (n.empty())
    Put(name, value);
  else
    Put(name, std::string(n));
}

void JsonFieldWriter::Reference(std::string_view name, RefBase& ref, const TypeInfo&) {
  Put(name, refWriter_ && ref.IsAlive() ? refWriter_(ref) : json(nullptr));
}

void JsonFieldWriter::Asset(std::string_view name, AssetSlot& asset) {
  Put(name, asset.path.empty() ? json(nullptr) : json(asset.path));
}

void JsonFieldWriter::Record(std::string_view name, RecordAccess& record) {
  json node = json::object();
  json* outer = current_;
  current_ = &node;
  record.Visit(*this);
  current_ = outer;
  Put(name, std::move(node));
}

void JsonFieldWriter::List(std::string_view name, ListAccess& list) {
  json array = json::array();
  json* outer = current_;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    json element;
    current_ = &element;
    list.VisitElement(i, *this);
    array.push_back(std::move(element));
  }
  current_ = outer;
  Put(name, std::move(array));
}

void JsonFieldWriter::Owned(std::string_view name, OwnedAccess& owned) {
  Reflected* value = owned.Get();
  if (!value) return Put(name, nullptr);
  json node = json::object();
  node["type"] = std::string(value->Type().name);
  WriteInto(*value, node);
  Put(name, std::move(node));
}

}  // namespace PX::Platform
