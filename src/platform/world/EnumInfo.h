#pragma once
// Names for enum values, so designers write "Cutscene" where the code has GameState::Cutscene.
// Declare next to the enum, in its namespace:  PX_ENUM_NAMES(GameState, Normal, Cutscene, DialogOptions,
// Paused) The values are read from the enum itself, so explicit numbering in the enum is kept.

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/world/MacroForEach.h"

namespace PX::Platform {

struct EnumValueName {
  std::string_view name;
  int value;
};

struct EnumInfo {
  std::string_view typeName;
  std::span<const EnumValueName> values;

  std::optional<int> ValueOf(std::string_view name) const;
  // The first name given for the value; empty when none.
  std::string_view NameOf(int value) const;
  bool IsValue(int value) const { return !NameOf(value).empty(); }
};

// True for enums that declared their names with PX_ENUM_NAMES.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
  { PxEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  return PxEnumInfo(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::string_view EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

}  // namespace PX::Platform

#define PX_ENUM_NAME_ENTRY_(E, v) ::PX::Platform::EnumValueName{#v, static_cast<int>(E::v)},

#define PX_ENUM_NAMES(E, ...)                                     \
  inline const ::PX::Platform::EnumInfo& PxEnumInfo(E*) {         \
    static constexpr ::PX::Platform::EnumValueName kValues[] = {  \
        PX_FOR_EACH_ARG(PX_ENUM_NAME_ENTRY_, E, __VA_ARGS__)};    \
    static constexpr ::PX::Platform::EnumInfo kInfo{#E, kValues}; \
    return kInfo;                                                 \
  }
