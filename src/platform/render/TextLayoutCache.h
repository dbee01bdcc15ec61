#pragma once
// Layouts by (text, the style's layout fields, wrap width), least recently used evicted first.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/render/LruCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

namespace PX::Platform {

class TextLayoutCache {
 public:
  struct Entry {
    std::string text;
    TextStyle style;
    float width = 0.f;
    TextLayout layout;
  };

  static std::size_t HashOf(std::string_view text, const TextStyle& style, float width);
  // The cached layout, or null.
  TextLayout* Find(std::size_t hash, std::string_view text, const TextStyle& style, float width);
  Entry& Insert(std::size_t hash, std::string_view text, const TextStyle& style, float width);
  void TrimTo(std::size_t count) { cache_.TrimTo(count); }
  std::size_t Size() const { return cache_.Size(); }
  std::size_t ApproximateMemory() const;

 private:
  LruCache<Entry> cache_;
};

}  // namespace PX::Platform
