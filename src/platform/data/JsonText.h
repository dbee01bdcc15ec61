#pragma once
// Parses JSON text from outside the program (designers' data, settings, saves). Every failure of the JSON
// library, a syntax error as much as a number too large for a double ("1e400"), comes back as one message
// with the line and column where reading stopped, never as an exception.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace PX::Platform {

// Comments (// and /* */) are allowed. Null with `error` set ("line 3, column 12: number overflow ...")
// when the text is not JSON.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);

}  // namespace PX::Platform
