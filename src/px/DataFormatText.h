#pragma once
// docs/data-format.md as it was when the framework was built (the build embeds it).

#include <string_view>

namespace PX {
std::string_view DataFormatText();
}  // namespace PX
