/*
 * Builds keys for finished text layouts, and stores and finds them. One hash from HashOf serves
 * both Find and Insert, so a caller can compute it once for a miss followed by an insert.
 */
#include "platform/render/TextLayoutCache.h"

#include <bit>
#include <functional>

namespace PX::Platform {

namespace {

// Folding in shifted copies of h makes order count: swapping the font set and the language gives
// another hash, where a plain XOR would not.
void Mix(std::size_t& h, std::size_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

}  // namespace

std::size_t TextLayoutCache::HashOf(std::string_view text, const TextStyle& style, float width) {
  std::size_t h = std::hash<std::string_view>{}(text);
  Mix(h, std::hash<std::string_view>{}(style.fontSet));
  Mix(h, std::hash<std::string_view>{}(style.language));
  Mix(h, static_cast<std::size_t>(style.ClampedSize()));
  Mix(h, static_cast<std::size_t>(style.direction));
  Mix(h, style.richText ? 1u : 0u);
  Mix(h, std::bit_cast<std::uint32_t>(width));
  return h;
}

// Equal hashes are not proof, so the stored key is compared as well. The pointer leads into the
// cache entry and must not outlive it.
TextLayout* TextLayoutCache::Find(std::size_t hash, std::string_view text, const TextStyle& style,
                                  float width) {
  Entry* e = cache_.Find(hash, [&](const Entry& entry) {
    return entry.width == width && entry.text == text && entry.style.SameLayoutAs(style);
  });
  return e ? &e->layout : nullptr;
}

// The layout comes back empty, for the caller to fill.
TextLayoutCache::Entry& TextLayoutCache::Insert(std::size_t hash, std::string_view text,
                                                const TextStyle& style, float width) {
  Entry entry;
  entry.text.assign(text);
  entry.style = style;
  entry.width = width;
  return cache_.Insert(hash, std::move(entry));
}

std::size_t TextLayoutCache::ApproximateMemory() const {
  std::size_t bytes = 0;
  cache_.ForEach([&](const Entry& e) {
    bytes += sizeof(Entry) + 64 + e.text.capacity() + e.layout.text.capacity() * sizeof(char32_t) +
             e.layout.utf8.capacity() + e.layout.byteOffsets.capacity() * sizeof(std::uint32_t) +
             e.layout.lines.capacity() * sizeof(TextLine) + e.layout.pieces.capacity() * sizeof(TextPiece);
  });
  return bytes;
}

}  // namespace PX::Platform
