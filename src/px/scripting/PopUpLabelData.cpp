/*
 * Reads one label with a bounds check, or joins them all: "Yes" and "No" give "Yes]No".
 */
#include "px/scripting/PopUpLabelData.h"

#include "px/scripting/SaveText.h"

namespace PX {

std::string PopUpLabelData::GetValue(int index) const {
  if (index < 0 || index >= Length()) return {};
  return labels[static_cast<std::size_t>(index)];
}

std::string PopUpLabelData::GetPopUpsString() const {
  return SaveText::Join(labels, "]");
}

}  // namespace PX
