/*
 * Measures how far apart two names are and picks the closest candidate within a limit that grows
 * with the word's length. DidYouMean wraps NearestName, which scores each candidate with
 * EditDistance and falls back on containment when the distance is too large. An empty result means
 * no suggestion all the way up.
 */
#include "platform/base/NearestName.h"

#include <algorithm>
#include <vector>

namespace PX::Platform {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part would otherwise be found in every text.
  if (part.empty() || part.size() > text.size()) return false;
  auto same = [](char x, char y) { return Lower(x) == Lower(y); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

int EditDistance(std::string_view a, std::string_view b) {
  // Edits of the optimal string alignment: insert, delete, replace, and swap two neighbours.
  const std::size_t width = b.size() + 1;
  // Row-major table: at(i, j) is the distance between the first i characters of a and the first j
  // of b, so the last cell is the answer.
  std::vector<int> d((a.size() + 1) * width);
  auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * width + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // A swap costs one edit instead of two replacements: "form" against "from" gives 1.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

std::string NearestName(std::string_view word, std::span<const std::string> candidates) {
  if (word.empty()) return {};
  // Integer division: 4 letters allow 1 edit, 9 allow 3.
  const int allowed = std::max(1, static_cast<int>(word.size()) / 3);
  std::string best;
  int bestDistance = allowed + 1;
  for (const std::string& candidate : candidates) {
    if (candidate == word) continue;
    int distance = EditDistance(word, candidate);
    // A name that only differs by what one of them adds ("Wait" in "Engine: Wait") is close too.
    if (distance > allowed && word.size() >= 4 &&
        (ContainsIgnoringCase(candidate, word) || ContainsIgnoringCase(word, candidate)))
      distance = allowed;
    // The strict comparison keeps the earlier candidate on a tie. A name accepted by containment
    // sits exactly at the limit, so a closer one still replaces it.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view word, std::span<const std::string> candidates) {
  std::string best = NearestName(word, candidates);
  return best.empty() ? std::string() : " (did you mean '" + best + "'?)";
}

}  // namespace PX::Platform
