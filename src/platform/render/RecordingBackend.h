#pragma once
// A back end without pixels: it keeps the current frame's draws in order, so a test can say "drew the
// sprite 'Door' at (400, 200, 200, 100)". Textures are records with sizes only; a loaded file is opened
// just to read its size. The list is cleared when the next frame begins.
//
// Steady frames allocate nothing here: a new frame overwrites last frame's entries in place, so their
// strings keep their buffers. Entries past this frame's count stay (unseen) until the list is read.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/DrawEntry.h"
#include "platform/render/RenderBackend.h"

namespace PX::Platform {

class RecordingBackend final : public RenderBackend {
 public:
  explicit RecordingBackend(PixelSize screen = {1280, 720});

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  PixelSize ScreenSize() const override { return screen_; }
  void DrawQuad(const TexturedQuad& quad) override;
  void FillRect(const Rect& dest, Color color) override;
  void SetClipRect(const Rect& clip) override { clip_ = clip; }
  void ClearClipRect() override { clip_.reset(); }
  const Texture* CreateTexture(std::string name, int width, int height,
                               std::span<const std::uint8_t> rgba) override;
  const Texture* LoadTexture(const std::string& file, std::string name) override;
  using RenderBackend::LoadTexture;
  void DestroyTexture(const Texture* texture) override;
  bool KeepsTextUnrasterised() const override { return true; }
  void RecordText(const TextRecord& text) override;
  // The first text entry of this frame whose text is (or, with `contains`, includes) that text.
  const DrawEntry* FindText(std::string_view text, bool contains = false) const;
  // Always empty: there are no pixels.
  Image ReadPixels() override { return {}; }

  void SetScreenSize(PixelSize screen) { screen_ = screen; }
  const std::vector<DrawEntry>& DrawList() const;
  // The first draw of this frame with that label / texture name; null when none.
  const DrawEntry* FindByLabel(std::string_view label) const;
  const DrawEntry* FindByTexture(std::string_view texture) const;
  Color ClearColor() const { return clearColor_; }
  int FramesPresented() const { return framesPresented_; }
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  const Texture* Keep(std::string name, int width, int height, bool placeholder);
  // The next entry of this frame, every field at its default (reused strings keep their capacity).
  DrawEntry& AppendEntry(DrawKind kind);

  PixelSize screen_;
  Color clearColor_ = Color::Black();
  std::optional<Rect> clip_;
  // This frame's draws are the first drawCount_; reading the list drops the rest.
  mutable std::vector<DrawEntry> draws_;
  std::size_t drawCount_ = 0;
  std::vector<std::unique_ptr<Texture>> textures_;
  int framesPresented_ = 0;
};

}  // namespace PX::Platform
