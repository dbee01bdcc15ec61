#pragma once
// The building blocks of the texts that saves and options are made of: entries joined by a separator
// ("|" between entries, ":" inside one) and the escape rule that keeps designers' text from breaking them.
//
// Escaping writes every "|" as "*PIPE*" and then every ":" as "*COLON*"; unescaping reverses it in the same
// order. Only those two characters are protected: a separator of another kind ("," in a vector, "]" between
// labels) must not occur in the values it joins.

#include <string>
#include <string_view>
#include <vector>

namespace PX {

class SaveText {
 public:
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);

  // The parts between separators: "a|b|" gives "a", "b", ""; an empty text gives one empty part.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
  static std::string Join(const std::vector<std::string>& parts, std::string_view separator);

  // Every occurrence of `from` replaced by `to`, scanning left to right without rescanning what was put in.
  static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
};

}  // namespace PX
