/*
 * Works out the label and button name of a cursor icon, and makes new icons with the lowest free
 * ID from 0 up.
 */
#include "px/interaction/CursorIcon.h"

#include <algorithm>

#include "px/core/LanguageText.h"

namespace PX {

std::string CursorIcon::GetLabel(int language) const {
  return LanguageText::Translate(label, lineID, language);
}

std::string CursorIcon::GetButtonName() const {
  if (label.empty()) return "Icon_" + std::to_string(id);
  std::string name = "Icon_";
  for (char c : label)
    if (c != ' ') name += c;
  return name;
}

CursorIcon CursorIcon::MakeNew(const std::vector<CursorIcon>& existing) {
  std::vector<int> ids;
  ids.reserve(existing.size());
  for (const CursorIcon& icon : existing) ids.push_back(icon.id);
  std::sort(ids.begin(), ids.end());
  // Sorting lets one pass find the gap: IDs 0, 1, 3 move the candidate to 1, then 2.
  int candidate = 0;
  for (int id : ids)
    if (id == candidate) candidate = id + 1;
  CursorIcon icon;
  icon.id = candidate;
  icon.label = "Icon " + std::to_string(candidate + 1);
  return icon;
}

}  // namespace PX
