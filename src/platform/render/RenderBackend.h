#pragma once
// What every render back end offers: a frame cleared to a colour, textured quads and filled rectangles in
// screen pixels (origin top left), a clip rectangle, present, textures made from pixels or image files, and
// the frame's pixels read back. Back ends: WindowBackend (an SDL window), SoftwareBackend (pixels in memory,
// no device) and RecordingBackend (no pixels; keeps the draw list for tests).
//
// Nothing here fails loudly: a texture that cannot be made logs one error and comes back as a placeholder,
// so callers never need to check for null.

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/Color.h"
#include "platform/render/Image.h"
#include "platform/render/PixelSize.h"
#include "platform/render/Rect.h"
#include "platform/render/TextRecord.h"
#include "platform/render/Texture.h"
#include "platform/render/TexturedQuad.h"

namespace PX::Platform {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Starts a frame: clears the whole screen and removes any clip.
  virtual void BeginFrame(Color clear) = 0;
  // Ends the frame and shows it (a window presents; the other back ends keep the frame to be read).
  virtual void EndFrame() = 0;
  virtual PixelSize ScreenSize() const = 0;

  virtual void DrawQuad(const TexturedQuad& quad) = 0;
  // Blends the colour over the rectangle (screen pixels, origin top left).
  virtual void FillRect(const Rect& dest, Color color) = 0;
  // Limits later draws of this frame to the rectangle (screen pixels, origin top left), until cleared.
  virtual void SetClipRect(const Rect& clip) = 0;
  virtual void ClearClipRect() = 0;

  // A texture from `width * height` pixels in R, G, B, A byte order, rows from the top.
  virtual const Texture* CreateTexture(std::string name, int width, int height,
                                       std::span<const std::uint8_t> rgba) = 0;
  // A texture from a PNG or JPEG file, named `name` (the file's path when empty).
  virtual const Texture* LoadTexture(const std::string& file, std::string name) = 0;
  const Texture* LoadTexture(const std::string& file) { return LoadTexture(file, file); }
  // Gives a texture made here back before the back end goes (the text renderer's evicted glyph runs).
  // The pointer is invalid afterwards.
  virtual void DestroyTexture(const Texture* /*texture*/) {}

  // Text: back ends with pixels get its glyph runs as quads; a back end that keeps text unrasterised says
  // so here and gets one record per DrawText instead.
  virtual bool KeepsTextUnrasterised() const { return false; }
  virtual void RecordText(const TextRecord& /*text*/) {}

  // The pixels drawn so far this frame (read before EndFrame: a window's buffer is undefined after it is
  // presented). Empty when the back end has no pixels.
  virtual Image ReadPixels() = 0;
};

}  // namespace PX::Platform
