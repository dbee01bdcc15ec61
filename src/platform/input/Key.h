#pragma once
// Keyboard keys, named apart from any device library. Letters and digits follow the layout (the key that
// types "a" is Key::A); the names are what designers' data uses ("Escape", "Alpha1", "UpArrow").

#include <optional>
#include <string_view>

#include "platform/world/EnumInfo.h"

namespace PX::Platform {

// A grid reads better than one key a line.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, KeypadEnter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Back,  // Android's back button (and the browser-style back key)
};

PX_ENUM_NAMES(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0,
              Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Space, Return, KeypadEnter,
              Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown, LeftArrow, RightArrow,
              UpArrow, DownArrow, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift,
              LeftControl, RightControl, LeftAlt, RightAlt, Back)
// clang-format on

inline std::string_view KeyName(Key key) {
  return EnumName(key);
}
// Key::None is never returned: an unknown name gives nothing.
inline std::optional<Key> KeyFromName(std::string_view name) {
  std::optional<int> value = EnumInfoOf<Key>().ValueOf(name);
  if (!value || *value == static_cast<int>(Key::None)) return std::nullopt;
  return static_cast<Key>(*value);
}

}  // namespace PX::Platform
