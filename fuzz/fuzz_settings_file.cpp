// The player's stored-settings file: any bytes where settings.json should be.

#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSettingsStore.h"
#include "support/FuzzSupport.h"

// Puts the input in place as settings.json before the store is constructed, so whether the file is
// read at construction or at the HasKey lookup, these bytes are met.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PX::Fuzz::WriteScratch("settings/settings.json", PX::Fuzz::AsText(data, size));
  PX::Platform::LogCapture quiet;
  PX::Platform::DataFolder folder(PX::Fuzz::ScratchFolder() / "settings");
  PX::Platform::FileSettingsStore store(folder);
  (void)store.HasKey("volume");
  return 0;
}
