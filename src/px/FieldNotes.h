#pragma once
// What the designers' reference (docs/data-format.md) says each field means, read from its field tables:
// a table whose first column is "field" gives, for every field named in backticks in that column, the
// text of its "meaning" column. A table belongs to the names in the heading above it ("### Hotspot",
// "### Colliders: PolygonCollider2D, BoxCollider2D"), or to those of a marker line just before it,
// "<!-- fields: Action -->", where the heading names no type; "Owner.field" names the records inside a
// field ("<!-- fields: VariablesManager.vars -->").

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace PX {

class FieldNotes {
 public:
  static FieldNotes Parse(std::string_view markdown);

  // The meaning of `field` in the first of `scopes` (a type's name, then its bases' and owners') that
  // documents it; empty when none does.
  std::string Find(const std::vector<std::string>& scopes, std::string_view field) const;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> notes_;
};

}  // namespace PX
