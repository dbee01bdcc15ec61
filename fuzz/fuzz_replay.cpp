// The player's replay files (--replay) and tours (--tour): any bytes where a recorded session or a tour
// should be. The first byte picks which reader gets the rest.

#include <string>

#include "platform/app/SessionRecord.h"
#include "platform/base/Log.h"
#include "px/core/TourPlayer.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  PX::Platform::LogCapture quiet;
  const std::string text(PX::Fuzz::AsText(data + 1, size - 1));
  if (data[0] & 1) {
    PX::TourPlayer tour("fuzz.tour", text);
  } else {
    (void)PX::Platform::ReadSessionRecord(text, "fuzz.rec");
  }
  return 0;
}
