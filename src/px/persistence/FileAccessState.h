#pragma once
// Where a save, load or import stands when it is reported: about to start, done, or failed.

namespace PX {

enum class FileAccessState { Before = 0, After = 1, Fail = 2 };

}  // namespace PX
