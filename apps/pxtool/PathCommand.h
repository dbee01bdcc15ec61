#pragma once
// pxtool path DIR SCENE sx sy gx gy [--svg OUT]

#include <string>

#include "platform/base/Vector3.h"

int PathCommand(const std::string& dir, const std::string& scene, PX::Platform::Vector3 start,
                PX::Platform::Vector3 goal, const std::string& svg);
