#pragma once
// One interaction icon of the cursor ("Use", "Examine", ...), named by an integer ID that hotspot buttons,
// the cursor and the label refer to.

#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

struct CursorIcon {
  int id = 0;
  std::string label = "Icon 1";
  int lineID = -1;  // the translation line of the label
  AssetRef<Platform::Texture> texture;
  // Drawn width and height as a fraction of the screen width.
  float size = 0.04f;
  // Skipped when the player cycles through the icons.
  bool dontCycle = false;

  // The label in that language (0: the designers' own).
  std::string GetLabel(int language) const;
  // The input button that selects this icon directly: "Icon_" and the label without spaces, or "Icon_" and
  // the ID when the label is empty.
  std::string GetButtonName() const;

  // A new icon for that list: the first ID not taken, labelled "Icon " + (ID + 1).
  static CursorIcon MakeNew(const std::vector<CursorIcon>& existing);

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, id, label);
    v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
    PX_FIELDS(v, texture, size, dontCycle);
  }
};

}  // namespace PX
