#include "platform/data/FileWatcher.h"

#include <system_error>

namespace PX::Platform {

namespace fs = std::filesystem;

FileWatcher::FileWatcher(std::string root, std::string extension)
    : root_(std::move(root)), extension_(std::move(extension)), seen_(Look()) {}

std::vector<std::string> FileWatcher::Changed() {
  std::map<std::string, Stamp> now = Look();
  std::vector<std::string> changed;
  auto before = seen_.begin();
  auto after = now.begin();
  // Both maps are sorted by path: one walk finds the written, the added and the removed.
  while (before != seen_.end() || after != now.end()) {
    if (after == now.end() || (before != seen_.end() && before->first < after->first)) {
      changed.push_back((before++)->first);
    } else if (before == seen_.end() || after->first < before->first) {
      changed.push_back((after++)->first);
    } else {
      if (!(before->second == after->second)) changed.push_back(after->first);
      ++before;
      ++after;
    }
  }
  seen_ = std::move(now);
  return changed;
}

std::map<std::string, FileWatcher::Stamp> FileWatcher::Look() const {
  std::map<std::string, Stamp> stamps;
  std::error_code ec;
  fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec);
  // A file that goes away while it is looked at is simply not seen this time.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code entry;  // a file that goes away while it is looked at is simply not seen this time
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] == '.') {
      if (it->is_directory(entry)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(entry) || !name.ends_with(extension_)) continue;
    Stamp stamp;
    stamp.written = it->last_write_time(entry);
    stamp.size = it->file_size(entry);
    if (entry) continue;
    stamps.emplace(fs::relative(it->path(), root_, entry).generic_string(), stamp);
  }
  return stamps;
}

}  // namespace PX::Platform
