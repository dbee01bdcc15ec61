/*
 * Maps enum names to numbers and back by linear scan; names must match exactly, including case.
 */
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  for (const auto& v : values)
    if (v.name == name) return v.value;
  return std::nullopt;
}

std::string_view EnumInfo::NameOf(int value) const {
  for (const auto& v : values)
    if (v.value == value) return v.name;
  return {};
}

}  // namespace PX::Platform
