/*
 * Writes parameters to one text and reads them back, escaping each part before joining and
 * unescaping it only after splitting. Parts "a{PARAM_SEP}b" and "c" become
 * "a*PARAM_SEP*b{PARAM_SEP}c", which still splits in two; unescaping first would make three.
 */
#include "px/scripting/ParameterDataText.h"

#include <vector>

#include "px/scripting/ActionParameter.h"
#include "px/scripting/SaveText.h"

namespace PX {

std::string ParameterDataText::Join(std::span<const ActionParameter> parameters) {
  std::string text;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += kSeparator;
    text += SaveText::ReplaceAll(parameters[i].GetSaveData(), kSeparator, kEscapedSeparator);
  }
  return text;
}

void ParameterDataText::Load(std::span<ActionParameter> parameters, const std::string& text) {
  if (parameters.empty()) return;
  std::vector<std::string> parts = SaveText::Split(text, kSeparator);
  for (std::size_t i = 0; i < parts.size() && i < parameters.size(); ++i)
    parameters[i].LoadData(SaveText::ReplaceAll(parts[i], kEscapedSeparator, kSeparator));
}

}  // namespace PX
