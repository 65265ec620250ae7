#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace valley {
namespace {

// A folder is known by its device and node, however its path is spelled.
using FolderKey = std::pair<dev_t, ino_t>;

// The locks that this process holds. Each folder is opened and locked once, since a second lock on a second
// opening of it would be refused even within the process.
struct Holdings {
  std::mutex mutex;
  std::map<FolderKey, std::weak_ptr<const FolderLock>> locks;
};

Holdings& HeldHere() {
  static Holdings holdings;
  return holdings;
}

}  // namespace

std::shared_ptr<const FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    if (descriptor >= 0) close(descriptor);
    return std::shared_ptr<const FolderLock>(new FolderLock(-1));
  }
  Holdings& held = HeldHere();
  const std::lock_guard guard(held.mutex);
  std::weak_ptr<const FolderLock>& entry = held.locks[{status.st_dev, status.st_ino}];
  if (auto lock = entry.lock()) {
    close(descriptor);
    return lock;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    close(descriptor);
    if (taken) return nullptr;
    return std::shared_ptr<const FolderLock>(new FolderLock(-1));
  }
  std::shared_ptr<const FolderLock> lock(new FolderLock(descriptor));
  entry = lock;
  return lock;
}

// Closed under the mutex, lest another game of this process find the folder still locked as it takes it anew.
FolderLock::~FolderLock() {
  if (descriptor_ < 0) return;
  const std::lock_guard guard(HeldHere().mutex);
  close(descriptor_);
}

}  // namespace valley
