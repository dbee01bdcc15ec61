/*
 * Hands the fields of the font-set types to a visitor, and supplies the built-in set and a lookup
 * by name.
 */
#include "platform/render/FontSets.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void FontFace::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, file, boldFile, index, languages);
}

void FontSet::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, name, faces);
}

void FontSets::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, fontSets);
}

FontSets FontSets::BuiltIn() {
  FontSets sets;
  FontSet set;
  set.name = kDefaultSet;
  set.faces.push_back(FontFace{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0, {}});
  set.faces.push_back(FontFace{"wqy-microhei.ttc", "", 0, {"zh"}});
  sets.fontSets.push_back(std::move(set));
  return sets;
}

// With duplicate names the first set wins. The pointer reaches into fontSets, so adding or
// removing sets can leave it dangling.
const FontSet* FontSets::Find(const std::string& name) const {
  for (const FontSet& set : fontSets)
    if (set.name == name) return &set;
  return nullptr;
}

}  // namespace PX::Platform
