#include "platform/data/JsonText.h"

#include <algorithm>
#include <cstddef>

namespace PX::Platform {

using nlohmann::json;

namespace {

// Reads the text again, building nothing, only to learn where the parser gave up: the library's
// exceptions other than its syntax error (a number out of a double's range) carry no position.
class ProblemLocator final : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    offset = position;
    return false;
  }

  std::optional<std::size_t> offset;  // bytes read when the parser stopped
};

// The library's message without its "[json.exception.kind.code] " prefix.
std::string WithoutPrefix(const std::string& what) {
  if (auto pos = what.find("] "); pos != std::string::npos) return what.substr(pos + 2);
  return what;
}

std::string Located(std::string_view text, const std::string& message) {
  ProblemLocator locator;
  try {
    json::sax_parse(text, &locator, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  } catch (const json::exception&) {
  }
  if (!locator.offset) return message;
  const std::size_t end = std::min(*locator.offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  // The offset is just past the token that failed; the column names its last character.
  return "line " + std::to_string(line) + ", column " + std::to_string(column > 1 ? column - 1 : 1) + ": " +
         message;
}

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, std::string& error) {
  try {
    return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    // Its text carries line and column already.
    error = WithoutPrefix(e.what());
  } catch (const json::exception& e) {
    error = Located(text, WithoutPrefix(e.what()));
  }
  return std::nullopt;
}

}  // namespace PX::Platform
