/*
 * Writes an image to disk through an SDL surface and SDL_image, logging the reason for each
 * failure.
 */
#include "platform/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/base/Log.h"

namespace PX::Platform {

bool SavePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("Cannot write '" + path + "': the picture is empty.");
    return false;
  }
  // The surface borrows image.rgba without copying, so the pixels must outlive it, and freeing it
  // leaves them alone. The cast is there because SDL takes a non-const pointer; saving just reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Cannot write '" + path + "': " + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Cannot write '" + path + "': " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace PX::Platform
