#include "qx_os/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  if (errno != EEXIST) return false;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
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
      struct stat st {};
      const std::string full = path + "/" + entry.name;
      entry.isDirectory = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return entries;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + " '" + path + "': " + std::strerror(errno);
    return false;
  };
  static thread_local std::mt19937 rng{std::random_device{}()};
  const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(rng());
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return fail("cannot create a temporary file for");
  const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  const bool flushed = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    const int saved = errno;
    std::remove(temp.c_str());
    errno = saved;
    return fail("cannot write");
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    std::remove(temp.c_str());
    errno = saved;
    return fail("cannot replace");
  }
  return true;
}

}  // namespace QX::OS
