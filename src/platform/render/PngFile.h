#pragma once
#include <string>

#include "platform/render/Image.h"

namespace PX::Platform {
// Writes RGBA pixels (rows from the top) as a PNG file; false (logged) when it cannot.
bool SavePng(const Image& image, const std::string& path);
}  // namespace PX::Platform
