#pragma once
// Loads each image once. Paths are relative to the asset root (the data folder), as designers write them;
// the texture is named by that relative path, so draw lists read "backgrounds/Study.png". An image that
// cannot be loaded logs one error naming the file and is a placeholder from then on. Textures belong to the
// back end, which must outlive the cache.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace PX::Platform {

class RenderBackend;
struct Texture;

class TextureCache {
 public:
  explicit TextureCache(RenderBackend& backend) : backend_(backend) {}

  // Forgets what was loaded under the old root (the back end keeps those textures until it goes).
  void SetRoot(std::string root);
  const std::string& Root() const { return root_; }
  // The file a path names: itself when absolute or when there is no root, else root/path.
  std::string Resolve(std::string_view path) const;

  // Never null for a non-empty path; null for an empty one (nothing to draw).
  const Texture* Get(std::string_view path);
  std::size_t Count() const { return textures_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  RenderBackend& backend_;
  std::string root_;
  std::unordered_map<std::string, const Texture*, Hash, std::equal_to<>> textures_;
};

}  // namespace PX::Platform
