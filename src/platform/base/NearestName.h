#pragma once
// "Did you mean": the known name closest to a mistyped one, by edit distance, ignoring case. A name counts
// as close when it needs at most a third of its letters changed (at least one), or when one name of four
// letters or more holds the other.

#include <span>
#include <string>
#include <string_view>

namespace PX::Platform {

// Edits (insert, delete, replace, swap of neighbours) between the two names, ignoring ASCII case.
int EditDistance(std::string_view a, std::string_view b);

// The closest candidate, or empty when none is close enough.
std::string NearestName(std::string_view word, std::span<const std::string> candidates);

// " (did you mean 'X'?)" for the closest candidate, or empty.
std::string DidYouMean(std::string_view word, std::span<const std::string> candidates);

}  // namespace PX::Platform
