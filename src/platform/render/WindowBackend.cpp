/*
 * Opens an SDL window with a renderer and hands that renderer to the base class, which this class
 * relies on for Renderer(). Open builds up video, window and renderer in that order, and the
 * destructor takes them down in reverse. EndFrame shows the finished frame.
 */
#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
  // Passing -1 lets SDL pick the first driver that supports the flags. The software fallback below
  // does not ask for vsync.
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
  Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software.");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(const WindowOptions& options) {
  if (options.size.IsEmpty()) {
    Log::Error("Cannot open a window of " + std::to_string(options.size.width) + "x" +
               std::to_string(options.size.height) + " pixels.");
    return nullptr;
  }
  // Made before any SDL call, so every early return below runs the destructor, which undoes just
  // the steps recorded in videoStarted_ and window_.
  std::unique_ptr<WindowBackend> backend(new WindowBackend());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  backend->videoStarted_ = true;
  backend->size_ = options.size;
  Uint32 windowFlags = options.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u;
  backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.width, options.size.height, windowFlags);
  if (!backend->window_) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = CreateRenderer(backend->window_, options.vsync);
  if (!renderer) {
    Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, options.size.width, options.size.height);
  backend->AttachRenderer(renderer);
  return backend;
}

WindowBackend::~WindowBackend() {
  // The renderer goes before the window it draws into, and the window before the video subsystem.
  DetachRenderer();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::EndFrame() {
  if (Renderer()) SDL_RenderPresent(Renderer());
}

std::string WindowBackend::RendererName() const {
  SDL_RendererInfo info;
  if (!Renderer() || SDL_GetRendererInfo(Renderer(), &info) != 0) return {};
  return info.name;
}

}  // namespace PX::Platform
