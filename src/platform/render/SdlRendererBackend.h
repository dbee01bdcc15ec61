#pragma once
// The drawing shared by the two SDL back ends: everything goes through one SDL_Renderer, whether it draws
// into a window or into a surface in memory. A subclass makes the renderer, hands it over with
// AttachRenderer, and calls DetachRenderer first thing in its destructor (the renderer must go before the
// window or surface it draws into). SDL itself stays out of this header.

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;

namespace PX::Platform {

class SdlRendererBackend : public RenderBackend {
 public:
  ~SdlRendererBackend() override;
  SdlRendererBackend(const SdlRendererBackend&) = delete;
  SdlRendererBackend& operator=(const SdlRendererBackend&) = delete;

  void BeginFrame(Color clear) override;
  void DrawQuad(const TexturedQuad& quad) override;
  void FillRect(const Rect& dest, Color color) override;
  void SetClipRect(const Rect& clip) override;
  void ClearClipRect() override;
  const Texture* CreateTexture(std::string name, int width, int height,
                               std::span<const std::uint8_t> rgba) override;
  const Texture* LoadTexture(const std::string& file, std::string name) override;
  using RenderBackend::LoadTexture;
  void DestroyTexture(const Texture* texture) override;
  Image ReadPixels() override;

  bool IsReady() const { return renderer_ != nullptr; }

 protected:
  SdlRendererBackend() = default;
  // Takes ownership of the renderer.
  void AttachRenderer(SDL_Renderer* renderer);
  // Destroys every texture, then the renderer. Safe to call twice.
  void DetachRenderer();
  SDL_Renderer* Renderer() const { return renderer_; }

 private:
  const Texture* Keep(std::string name, int width, int height, void* native, bool placeholder);
  const Texture* Placeholder(std::string name);
  // The part of a tint above 1, added over the plain draw.
  void DrawExcessBrightness(const TexturedQuad& quad, const SDL_Rect* source, const SDL_FRect& dest,
                            int flip);

  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::unique_ptr<Texture>> textures_;
};

}  // namespace PX::Platform
