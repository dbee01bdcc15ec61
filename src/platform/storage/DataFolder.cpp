/*
 * Reads, writes, deletes and lists files under one root folder by relative name. Operations on a
 * single file go through Resolve, which logs and refuses unacceptable names before the disk is
 * touched. A write fills a ".tmp" neighbour and renames it over the target, which is why that
 * suffix is barred for names and left out of listings. An empty root_ marks an unusable folder,
 * such as one moved from, and ownsRoot_ marks a temporary tree that is deleted with its object.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempSuffix = ".tmp";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Why relPath is not an acceptable name inside the folder, or nullptr when it is.
const char* RejectionReason(std::string_view relPath) {
  if (relPath.empty()) return "it is empty";
  // System calls take the path as a C string, which would end at the NUL and name a different
  // file.
  if (relPath.find('\0') != std::string_view::npos) return "it contains a NUL byte";
  if (relPath.find('\\') != std::string_view::npos) return "it contains a backslash";
  if (relPath.front() == '/') return "it is absolute";
  std::size_t start = 0;
  // Components are compared whole, so "a..b" passes while "a/../b" does not. "a//b" and "a/" both
  // yield an empty component.
  while (true) {
    std::size_t slash = relPath.find('/', start);
    std::string_view component =
        relPath.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (component.empty()) return "it has an empty component";
    if (component == "..") return "it leaves the data folder";
    if (component == ".") return "it has a '.' component";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (relPath.ends_with(kTempSuffix)) return "names ending in .tmp are reserved for writes in progress";
  return nullptr;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated. On false, errno still holds the cause.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a finished rename survive a power loss; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
  // The new name is an entry in the folder, which syncing the file alone does not cover.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The name depends only on the target, so a later write or Delete finds a temporary file left by
// an interrupted one.
fs::path TempPathFor(const fs::path& target) {
  fs::path temp = target;
  temp += kTempSuffix;
  return temp;
}

}  // namespace

// A failure is only logged: root_ stays set, and later operations report their own errors.
DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) Log::Error("DataFolder: cannot create " + Quoted(root_.string()) + ": " + ec.message());
}

DataFolder DataFolder::CreateTemporary() {
  DataFolder folder;
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "pennatrix-data-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    Log::Error("DataFolder: cannot create a temporary folder in " + Quoted(base.string()) + ": " +
               ErrnoText());
    return folder;
  }
  folder.root_ = pattern;
  // Set only once the folder has been made, so the destructor cannot remove anything this call did
  // not create.
  folder.ownsRoot_ = true;
  return folder;
}

DataFolder::~DataFolder() {
  RemoveOwnedRoot();
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : root_(std::move(other.root_)), ownsRoot_(other.ownsRoot_), writeFault_(other.writeFault_) {
  // The source gives up both path and ownership, so a temporary tree is removed once, by its last
  // holder.
  other.root_.clear();
  other.ownsRoot_ = false;
}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
  if (this != &other) {
    // The tree this object owned must go before root_ is overwritten, or nothing would remember to
    // delete it.
    RemoveOwnedRoot();
    root_ = std::move(other.root_);
    ownsRoot_ = other.ownsRoot_;
    writeFault_ = other.writeFault_;
    other.root_.clear();
    other.ownsRoot_ = false;
  }
  return *this;
}

void DataFolder::RemoveOwnedRoot() {
  if (!ownsRoot_ || root_.empty()) return;
  std::error_code ec;
  // The error_code form reports failure without throwing a filesystem error, as a destructor and a
  // noexcept move need.
  fs::remove_all(root_, ec);
  if (ec)
    Log::Warning("DataFolder: cannot remove temporary folder " + Quoted(root_.string()) + ": " +
                 ec.message());
  ownsRoot_ = false;
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relPath, std::string_view operation) const {
  if (root_.empty()) {
    Log::Error("DataFolder: " + std::string(operation) + " " + Quoted(relPath) +
               ": the data folder is unusable");
    return std::nullopt;
  }
  if (const char* reason = RejectionReason(relPath)) {
    Log::Error("DataFolder: rejected path " + Quoted(relPath) + " for " + std::string(operation) + ": " +
               reason);
    return std::nullopt;
  }
  // Joining with an absolute path would discard root_, so the rejection of a leading '/' above
  // matters here.
  return root_ / fs::path(relPath);
}

std::optional<std::string> DataFolder::Read(std::string_view relPath) const {
  auto path = Resolve(relPath, "read");
  if (!path) return std::nullopt;
  std::error_code ec;
  fs::file_status status = fs::status(*path, ec);
  // A missing file is an ordinary answer and is not logged, unlike the failures below.
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (status.type() != fs::file_type::regular) {
    Log::Error("DataFolder: cannot read " + Quoted(relPath) + ": not a regular file");
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log::Error("DataFolder: cannot open " + Quoted(relPath) + " for reading");
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("DataFolder: error while reading " + Quoted(relPath));
    return std::nullopt;
  }
  return bytes;
}

// Replaces the file as a whole or leaves it as it was. The order matters: the data is synced and
// closed before the rename, so the target's name does not come to stand for bytes that may not
// have reached the disk.
bool DataFolder::WriteAtomic(std::string_view relPath, std::string_view bytes) {
  auto target = Resolve(relPath, "write");
  if (!target) return false;
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  if (ec) {
    Log::Error("DataFolder: cannot create the folder for " + Quoted(relPath) + ": " + ec.message());
    return false;
  }
  const fs::path temp = TempPathFor(*target);
  // Callers build the message, errno text included, before the call, so the unlink here cannot
  // change the reported cause.
  auto fail = [&](std::string_view what) {
    Log::Error("DataFolder: cannot write " + Quoted(relPath) + ": " + std::string(what));
    ::unlink(temp.c_str());
    return false;
  };

  // O_TRUNC lets a leftover temporary file be reused without its old bytes showing through.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open: " + ErrnoText());
  const bool injectedIoError = writeFault_ == WriteFault::FailWhileWriting;
  // The injected fault writes half, 5 of 10 bytes, and then fails, imitating a write that breaks
  // off midway.
  const std::size_t size = injectedIoError ? bytes.size() / 2 : bytes.size();
  bool written = WriteAll(fd, bytes.data(), size) && !injectedIoError;
  std::string error = injectedIoError ? "injected I/O error" : (written ? "" : "write: " + ErrnoText());
  if (written && ::fsync(fd) != 0) {
    written = false;
    error = "fsync: " + ErrnoText();
  }
  // The descriptor is closed on every path, but a close error counts only if nothing failed
  // earlier, so the first cause is the one logged.
  if (::close(fd) != 0 && written) {
    written = false;
    error = "close: " + ErrnoText();
  }
  if (!written) return fail(error);

  if (writeFault_ == WriteFault::CrashBeforeRename) {
    Log::Error("DataFolder: cannot write " + Quoted(relPath) + ": injected crash before the rename");
    return false;  // like a real crash, leaves the finished temporary file behind
  }
  // rename replaces an existing target in one step, so a reader opening the name gets the old file
  // or the new one.
  if (::rename(temp.c_str(), target->c_str()) != 0) return fail("rename: " + ErrnoText());
  SyncFolder(target->parent_path());
  return true;
}

// Succeeds when the file is already gone, so deleting twice is fine. A leftover temporary file is
// removed first, even if the target does not exist.
bool DataFolder::Delete(std::string_view relPath) {
  auto path = Resolve(relPath, "delete");
  if (!path) return false;
  std::error_code ec;
  fs::remove(TempPathFor(*path), ec);
  // Looks at a symbolic link itself, so a dangling link still counts as present and is removed.
  fs::file_status status = fs::symlink_status(*path, ec);
  if (status.type() == fs::file_type::not_found) return true;
  // Checked first because fs::remove would also delete an empty folder.
  if (status.type() == fs::file_type::directory) {
    Log::Error("DataFolder: cannot delete " + Quoted(relPath) + ": it is a folder");
    return false;
  }
  fs::remove(*path, ec);
  if (ec) {
    Log::Error("DataFolder: cannot delete " + Quoted(relPath) + ": " + ec.message());
    return false;
  }
  return true;
}

bool DataFolder::Exists(std::string_view relPath) const {
  auto path = Resolve(relPath, "check");
  if (!path) return false;
  std::error_code ec;
  return fs::is_regular_file(*path, ec);
}

std::optional<std::int64_t> DataFolder::LastWriteTime(std::string_view relPath) const {
  auto path = Resolve(relPath, "query the time of");
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) return std::nullopt;
  fs::file_time_type time = fs::last_write_time(*path, ec);
  if (ec) {
    Log::Error("DataFolder: cannot read the time of " + Quoted(relPath) + ": " + ec.message());
    return std::nullopt;
  }
  // The file clock's epoch is up to the library, so the time is converted to the system clock
  // before counting. The result is whole seconds, so two writes within one second can look equally
  // old.
  auto system = std::chrono::file_clock::to_sys(time);
  return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

// The prefix is matched as text, not as a folder: "saves/sl" walks the folder "saves" and keeps
// "saves/slot1.json", while "sa" walks the whole root.
std::vector<std::string> DataFolder::List(std::string_view prefix) const {
  std::vector<std::string> out;
  const std::size_t lastSlash = prefix.rfind('/');
  const std::string_view folderPart = lastSlash == std::string_view::npos ? "" : prefix.substr(0, lastSlash);
  fs::path folder = root_;
  if (!folderPart.empty()) {
    // The folder part must be a name we would accept; a "x.tmp" folder is harmless, so only the
    // structural rules matter here.
    const char* reason = RejectionReason(folderPart);
    if (reason && !folderPart.ends_with(kTempSuffix)) {
      Log::Error("DataFolder: rejected prefix " + Quoted(prefix) + " for list: " + reason);
      return out;
    }
    folder /= fs::path(folderPart);
  }
  // Without a root the folder would be taken relative to the working directory.
  if (root_.empty()) return out;

  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec so that one entry whose type cannot be read is skipped without ending the
    // walk.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    // Gives forward slashes and a path from the root, the same form as the prefix and as the names
    // the other operations accept.
    std::string name = it->path().lexically_relative(root_).generic_string();
    if (name.starts_with(prefix) && !name.ends_with(kTempSuffix)) out.push_back(std::move(name));
  }
  if (ec) Log::Error("DataFolder: error while listing " + Quoted(prefix) + ": " + ec.message());
  // Directory order is unspecified, so sorting makes the result repeatable. After an error, the
  // names found so far are still returned.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace PX::Platform
