#pragma once
// A texture made by a render back end. The back end owns it and keeps it until the back end itself goes;
// everyone else holds `const Texture*`.

#include <string>

namespace PX::Platform {

struct Texture {
  // The path it was loaded from (as the caller named it), or the name it was created under.
  std::string name;
  int width = 0;
  int height = 0;
  // Stands in for an image that could not be loaded or made: one magenta pixel.
  bool placeholder = false;
  // The back end's own texture (an SDL_Texture for the SDL back ends, null for the recording one).
  void* native = nullptr;
};

}  // namespace PX::Platform
