/*
 * Maps image paths to textures loaded through the back end, keyed by the path as given, so two
 * spellings of one file are two entries.
 */
#include "platform/render/TextureCache.h"

#include <filesystem>

#include "platform/render/RenderBackend.h"

namespace PX::Platform {

void TextureCache::SetRoot(std::string root) {
  if (root == root_) return;
  root_ = std::move(root);
  textures_.clear();
}

std::string TextureCache::Resolve(std::string_view path) const {
  std::filesystem::path file(path);
  if (root_.empty() || file.is_absolute()) return file.string();
  return (std::filesystem::path(root_) / file).string();
}

const Texture* TextureCache::Get(std::string_view path) {
  if (path.empty()) return nullptr;
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  const Texture* texture = backend_.LoadTexture(Resolve(path), std::string(path));
  // Whatever the back end returned is kept, so a failed load is not tried again.
  textures_.emplace(std::string(path), texture);
  return texture;
}

}  // namespace PX::Platform
