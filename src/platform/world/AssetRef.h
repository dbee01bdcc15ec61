#pragma once
// A field that names a loaded asset (a texture, an action-list asset, a configuration record) by its path
// under the data root. Assets live for the whole run, so the resolved pointer is plain and const.

#include <string>
#include <typeindex>

namespace PX::Platform {

struct AssetSlot {
  std::string path;
  const void* ptr = nullptr;

  virtual ~AssetSlot() = default;
  // typeid(const T*) of the asset type T.
  virtual std::type_index AssetType() const = 0;
  bool IsSet() const { return ptr != nullptr; }
};

template <class T>
struct AssetRef : AssetSlot {
  AssetRef() = default;
  explicit AssetRef(const T* asset, std::string assetPath = {}) {
    ptr = asset;
    path = std::move(assetPath);
  }
  // Named through a pointer type, so T may still be incomplete where the field is declared.
  std::type_index AssetType() const override { return typeid(const T*); }
  // Names another asset; it is found again on next use. A copied path reuses this one's buffer, so an
  // animation stepping through its frames' pictures allocates nothing.
  AssetRef& operator=(const std::string& assetPath) {
    path.assign(assetPath);
    ptr = nullptr;
    return *this;
  }
  AssetRef& operator=(std::string&& assetPath) {
    path = std::move(assetPath);
    ptr = nullptr;
    return *this;
  }
  const T* Get() const { return static_cast<const T*>(ptr); }
  const T* operator->() const { return Get(); }
  explicit operator bool() const { return ptr != nullptr; }
};

}  // namespace PX::Platform
