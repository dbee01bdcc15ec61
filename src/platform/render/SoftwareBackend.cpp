#include "platform/render/SoftwareBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Log.h"

namespace PX::Platform {

// SDL_Init is not needed: surfaces and the software renderer do not touch the video subsystem.
SoftwareBackend::SoftwareBackend(PixelSize screen) : screen_(screen) {
  if (screen.IsEmpty()) {
    Log::Error("Cannot make a software screen of " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height) + " pixels.");
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error(std::string("Cannot make a software screen: ") + SDL_GetError());
    return;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer) {
    Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    return;
  }
  AttachRenderer(renderer);
}

SoftwareBackend::~SoftwareBackend() {
  DetachRenderer();
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareBackend::EndFrame() {
  if (Renderer()) SDL_RenderPresent(Renderer());
}

bool SoftwareBackend::SavePng(const std::string& path) {
  if (!Renderer() || !surface_) {
    Log::Error("Cannot save '" + path + "': the software screen was not made.");
    return false;
  }
  // Draws may still be queued in the renderer; they must reach the surface first.
  SDL_RenderFlush(Renderer());
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("Cannot save '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace PX::Platform
