#pragma once
// Draws into an SDL window, through an accelerated renderer when there is one and the software one
// otherwise. The game's resolution is the renderer's logical size: the window may be any size and the
// picture is scaled (letterboxed) into it, and SDL maps mouse positions back to the logical pixels.

#include <memory>
#include <string>

#include "platform/render/SdlRendererBackend.h"

struct SDL_Window;

namespace PX::Platform {

struct WindowOptions {
  std::string title = "Pennatrix";
  PixelSize size = {1280, 720};
  bool resizable = true;
  bool vsync = true;
};

class WindowBackend final : public SdlRendererBackend {
 public:
  // Null (logged) when there is no display or the window cannot be made.
  static std::unique_ptr<WindowBackend> Open(const WindowOptions& options);
  ~WindowBackend() override;

  void EndFrame() override;
  PixelSize ScreenSize() const override { return size_; }
  // The renderer SDL chose ("opengl", "software", ...).
  std::string RendererName() const;

 private:
  WindowBackend() = default;

  PixelSize size_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace PX::Platform
