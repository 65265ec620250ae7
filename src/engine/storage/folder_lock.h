#pragma once

#include <filesystem>
#include <memory>

namespace valley {

// Keeps the other running games off a data folder for as long as one of its holders lives. The lock is the
// kernel's, on the open folder itself, so it ends with the process however that ends, and taking it writes
// nothing: a game that was killed leaves the folder free, and one that is refused leaves no trace.
class FolderLock {
 public:
  // Nothing when another process holds the folder. The games of one process share its lock. A folder that
  // cannot be locked (one that is missing, or on a file system that keeps no such locks) gets a lock that
  // holds nothing, which `Held` tells.
  static std::shared_ptr<const FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return descriptor_ >= 0; }

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace valley
