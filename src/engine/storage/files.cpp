/*
 * Reads and replaces whole files through POSIX calls. ReplaceFile makes the folders, writes and
 * syncs a draft beside the target, renames it over the target and syncs the folder, in that order:
 * a rename before the draft's sync could leave a broken file after a crash. Failed calls travel as
 * system_error up to ReadFile and ReplaceFile, which turn them into an Error that names the file.
 * RemoveDrafts clears up drafts that were left behind.
 */
#include "engine/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/base/error.h"

namespace valley {
namespace {

namespace fs = std::filesystem;

// Turns a system call's failure into an exception.
template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// Owns a descriptor and closes it at the end of its scope. It cannot be copied, since two owners
// would close the same descriptor twice.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(Checked(descriptor)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  struct stat Status() const {
    struct stat status {};
    Checked(fstat(descriptor_, &status));
    return status;
  }

  std::string Read(size_t size) const {
    std::string bytes(size, '\0');
    size_t filled = 0;
    while (filled < size) {
      // A read may bring fewer bytes than asked for, so each one continues at `filled`; one
      // interrupted by a signal is repeated.
      const ssize_t count = Checked(TEMP_FAILURE_RETRY(read(descriptor_, &bytes[filled], size - filled)));
      // The file ended early, as when it shrank after its size was taken; the result is cut to
      // what arrived.
      if (count == 0) break;
      filled += count;
    }
    bytes.resize(filled);
    return bytes;
  }

  void WriteAndSync(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take only part: if 4 of 10 bytes went out, the next round starts with the
      // fifth.
      bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()))));
    }
    Checked(fsync(descriptor_));
  }

 private:
  int descriptor_;
};

// Some file systems cannot sync a folder. The new file is in place by then, so that is no failure.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

void CreateFolders(const fs::path& folder) {
  if (fs::exists(folder)) return;
  // Parents come first. The caller passes an absolute path, so the recursion ends at the root at
  // the latest.
  CreateFolders(folder.parent_path());
  fs::create_directory(folder);
  SyncFolder(folder.parent_path());
}

// What mkostemp puts in place of the six X.
constexpr std::string_view kDraftMark = ".draft-", kDraftEnding = "XXXXXX";

// The name of the file that `name` is a draft of, if it is one.
std::optional<std::string> DraftOf(const std::string& name) {
  const size_t length = kDraftMark.size() + kDraftEnding.size();
  // At least one letter must stand before the mark. `a.toml.draft-x1Y2z3` has 19 characters, 13 of
  // them mark and ending, which leaves the first 6, `a.toml`.
  if (name.size() <= length) return std::nullopt;
  const size_t mark = name.size() - length;
  const bool isDraft = name.compare(mark, kDraftMark.size(), kDraftMark) == 0 &&
                       std::all_of(name.begin() + mark + kDraftMark.size(), name.end(),
                                   [](unsigned char letter) { return std::isalnum(letter); });
  return isDraft ? std::optional(name.substr(0, mark)) : std::nullopt;
}

// The draft's name is unique, so two running games cannot write into each other's.
void WriteThroughDraft(const fs::path& file, std::string_view bytes) {
  std::string draftName = file.string() + std::string(kDraftMark) + std::string(kDraftEnding);
  // mkostemp writes the name it chose into `draftName`, which the rename and the clean-up then
  // use. The draft lies in the target's own folder because a rename cannot cross file systems.
  const OpenFile draft(mkostemp(draftName.data(), O_CLOEXEC));
  try {
    draft.WriteAndSync(bytes);
    fs::rename(draftName, file);
  } catch (...) {
    unlink(draftName.c_str());
    throw;
  }
}

}  // namespace

fs::path UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "the-valley"), SDL_free);
  if (!folder) throw Error("there is no folder for saves and settings: {}", SDL_GetError());
  return fs::path(folder.get()).parent_path();  // without the closing slash
}

std::string ReadFile(const fs::path& file, size_t maxSize) {
  try {
    // Opening a pipe would otherwise wait for its writer.
    const OpenFile source(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Asks the open descriptor, not the path, so the checks and the read concern the same file
    // even if the path is replaced meanwhile.
    const struct stat status = source.Status();
    const auto size = static_cast<size_t>(status.st_size);
    if (!S_ISREG(status.st_mode)) throw Error("{}: cannot be read: not a file", file.string());
    if (size > maxSize) throw Error("{}: cannot be read: larger than {} bytes", file.string(), maxSize);
    return source.Read(size);
  } catch (const std::system_error& error) {
    throw Error("{}: cannot be read: {}", file.string(), error.code().message());
  }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  try {
    const fs::path folder = fs::absolute(file).parent_path();
    CreateFolders(folder);
    WriteThroughDraft(file, bytes);
    SyncFolder(folder);
  } catch (const std::system_error& error) {
    throw Error("{}: cannot be written: {}", file.string(), error.code().message());
  }
}

void RemoveDrafts(const fs::path& folder, std::string_view of) {
  std::error_code ignored;
  // A folder that cannot be opened yields no entries, so nothing happens.
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    const auto drafted = DraftOf(entry.path().filename().string());
    // An empty `of` matches the drafts of any file. symlink_status does not follow links, so a
    // link named like a draft stays.
    if (drafted && (of.empty() || *drafted == of) &&
        entry.symlink_status(ignored).type() == fs::file_type::regular) {
      fs::remove(entry.path(), ignored);
    }
  }
}

}  // namespace valley
