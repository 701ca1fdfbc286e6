#pragma once
// The operating system's file services that the engine needs: the user's
// documents folder, directory creation and listing, and whole-file writes
// that never leave a half-written file behind.
#include <string>
#include <vector>

namespace QX::OS {

// The user's documents folder: $XDG_DOCUMENTS_DIR, else the DOCUMENTS entry of
// ~/.config/user-dirs.dirs, else $HOME/Documents. Empty when none is known.
std::string DocumentsFolder();

// Creates one directory; an existing one counts as success.
bool CreateDirectory(const std::string& path);
// Creates a directory and any missing parents; an existing one counts as success.
bool CreateDirectories(const std::string& path);

// True when the path names an existing directory.
bool IsDirectory(const std::string& path);

// Whether a name from level data, a script or an editor stays inside the
// folder it is looked up in: not empty, relative, no ".." part and no NUL.
// Sub-folders are fine ("ambience/rain.ogg"), and so is any file name.
bool StaysInsideFolder(const std::string& name);

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

// The entries of a directory, without "." and "..", in the order the system
// gives them. Empty when the directory cannot be opened.
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

// Writes the text to a temporary file beside the target and renames it into
// place, the folder synced after. Returns false (and leaves the old file untouched) on any failure;
// `error` then says what went wrong.
bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error = nullptr);

// As WriteFileAtomically, but a file already at `path` is never replaced:
// then nothing is written, false is returned and `error` says so.
bool WriteNewFileAtomically(const std::string& path, const std::string& contents,
                            std::string* error = nullptr);

// Deletes the temporaries that writes of `path` killed half-way left beside
// it: those of processes that no longer run, or untouched for an hour. The
// file itself and the temporaries of writes still running are left alone.
// Returns how many were deleted.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace QX::OS
