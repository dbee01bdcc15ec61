#pragma once
// Draws into pixels in memory with SDL's software renderer: no window, no video driver, no device, so it
// runs headless. For screenshots and pixel tests.

#include <string>

#include "platform/render/SdlRendererBackend.h"

struct SDL_Surface;

namespace PX::Platform {

class SoftwareBackend final : public SdlRendererBackend {
 public:
  // A screen of the given size; when it cannot be made (logged), every draw does nothing and the pixels
  // read back are empty.
  explicit SoftwareBackend(PixelSize screen);
  ~SoftwareBackend() override;

  // The frame stays in the surface after it ends, so it can still be read or saved.
  void EndFrame() override;
  PixelSize ScreenSize() const override { return screen_; }

  // Writes the current pixels as a PNG file; false (logged) when it cannot.
  bool SavePng(const std::string& path);

 private:
  PixelSize screen_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace PX::Platform
