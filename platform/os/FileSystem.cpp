/*
 * Finds the documents folder, creates and lists directories, checks relative names and writes
 * whole files through POSIX calls and std::filesystem. Both public writers share one routine that
 * fills a temporary beside the target, syncs it, then renames or links it into place. The
 * temporary's name carries the writer's process number, and the cleanup parses that same pattern
 * to tell abandoned files from live ones, so the two must change together.
 */
#include "qx_os/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace QX::OS {
namespace {

// Expands "$HOME/..." and strips the quotes of a user-dirs.dirs value.
std::string ExpandUserDirsValue(std::string value, const std::string& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  const std::string homeVar = "$HOME";
  // Only a leading $HOME is replaced: with home /home/u, $HOME/Docs becomes /home/u/Docs.
  if (value.compare(0, homeVar.size(), homeVar) == 0) value = home + value.substr(homeVar.size());
  return value;
}

}  // namespace

std::string DocumentsFolder() {
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
  const char* homeEnv = std::getenv("HOME");
  if (!homeEnv || !*homeEnv) return {};
  const std::string home = homeEnv;

  std::string configHome;
  if (const char* xdgConfig = std::getenv("XDG_CONFIG_HOME"); xdgConfig && *xdgConfig)
    configHome = xdgConfig;
  else
    configHome = home + "/.config";
  std::ifstream dirs(configHome + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(dirs, line)) {
    if (line.compare(0, key.size(), key) == 0) {
      std::string value = ExpandUserDirsValue(line.substr(key.size()), home);
      if (!value.empty()) return value;
    }
  }
  return home + "/Documents";
}

bool CreateDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  // EEXIST also arises when a plain file holds the name, so stat decides whether it is a
  // directory.
  if (errno != EEXIST) return false;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false when nothing had to be made, so the result comes from asking
  // afterwards whether the directory is there.
  return std::filesystem::is_directory(path, ec);
}

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return entries;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    DirectoryEntry entry;
    entry.name = e->d_name;
    if (e->d_type == DT_DIR) {
      entry.isDirectory = true;
    } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      // Some file systems leave d_type unknown, and a link's type hides its target. stat follows
      // links, so a link to a folder counts as a directory and a dangling one does not.
      struct stat st {};
      const std::string full = path + "/" + entry.name;
      entry.isDirectory = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return entries;
}

namespace {

// The writer's process number when `name` is `base` + ".tmp<pid>_<n>", else 0.
long TemporaryOwner(const std::string& name, const std::string& base) {
  // For base save.txt, the name save.txt.tmp412_77 leaves 412_77, the underscore sits at index 3,
  // and 412 is returned.
  const std::string prefix = base + ".tmp";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string rest = name.substr(prefix.size());
  const size_t underscore = rest.find('_');
  if (underscore == 0 || underscore == std::string::npos || underscore + 1 == rest.size()) return 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != underscore && (rest[i] < '0' || rest[i] > '9')) return 0;
  // At most nine digits keeps the number within a 32-bit int, so stol cannot overflow and the
  // later cast to pid_t loses nothing.
  if (underscore > 9) return 0;
  return std::stol(rest.substr(0, underscore));
}

}  // namespace

int RemoveStaleTemporaries(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return 0;
  const long self = static_cast<long>(::getpid());
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  for (const DirectoryEntry& entry : ListDirectory(folder)) {
    if (entry.isDirectory) continue;
    const long owner = TemporaryOwner(entry.name, base);
    // This process's own temporaries belong to writes still running.
    if (owner <= 0 || owner == self) continue;
    const std::string full = folder + "/" + entry.name;
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a matching name is left in place.
    if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Signal 0 delivers nothing and only tests that the process exists. Errors other than ESRCH,
    // such as EPERM for another user's process, count as still running. The age test covers a
    // number since reused by another process.
    const bool ownerGone = ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
    const bool untouched = now - st.st_mtime > 3600;
    if ((ownerGone || untouched) && ::unlink(full.c_str()) == 0) ++removed;
  }
  return removed;
}

namespace {

void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The contents go to a temporary beside `path`, which is then renamed over it,
// or (with `keepExisting`) linked to it, which fails where a file already is.
bool WriteThroughTemporary(const std::string& path, const std::string& contents, bool keepExisting,
                           std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + " '" + path + "': " + std::strerror(errno);
    return false;
  };
  static thread_local std::mt19937 rng{std::random_device{}()};
  // The same folder keeps the temporary on the target's file system, which rename and link need.
  const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rng());
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return fail("cannot create a temporary file for");
  const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  // Synced before the rename, so that the target's name does not point at contents still missing
  // from the disk.
  const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    const int saved = errno;
    std::remove(temp.c_str());
    errno = saved;
    return fail("cannot write");
  }
  const bool placed = keepExisting ? ::link(temp.c_str(), path.c_str()) == 0
                                   : std::rename(temp.c_str(), path.c_str()) == 0;
  const int saved = errno;
  // After a link the file has two names, and dropping the temporary one leaves the target; after a
  // successful rename the temporary name is already gone.
  if (!placed || keepExisting) std::remove(temp.c_str());
  errno = saved;
  if (!placed) return fail(keepExisting && saved == EEXIST ? "will not replace" : "cannot replace");
  // The new name lives in the folder: until the folder is on the disk too, a
  // power loss can bring the old file back.
  SyncFolderOf(path);
  return true;
}

}  // namespace

bool StaysInsideFolder(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  // Compares whole path parts, so a..b passes while a/../b is refused.
  for (const auto& part : std::filesystem::path(name))
    if (part == "..") return false;
  return true;
}

bool IsDirectory(const std::string& path) {
  struct stat st{};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error) {
  return WriteThroughTemporary(path, contents, false, error);
}

bool WriteNewFileAtomically(const std::string& path, const std::string& contents,
                            std::string* error) {
  return WriteThroughTemporary(path, contents, true, error);
}

}  // namespace QX::OS
