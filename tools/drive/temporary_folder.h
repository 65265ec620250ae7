/*
 * Creates a uniquely named folder under the system's temporary directory and removes it again with
 * the object, which cannot be copied, so no second object deletes the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/error.h"

namespace valley {

// A fresh folder that goes away with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the unique name over the six X's in place, so path_ is taken after the call.
    std::string name = std::filesystem::temp_directory_path() / "valley-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("{}: cannot be created", name);
    path_ = name;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace valley
