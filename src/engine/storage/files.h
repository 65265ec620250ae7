#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every failure here is an Error that names the file.
namespace valley {

inline constexpr size_t kMaxFileSize = 8 << 20;

// Where this user's saves and settings belong. The folder exists afterwards.
std::filesystem::path UserDataFolder();

std::string ReadFile(const std::filesystem::path& file, size_t maxSize = kMaxFileSize);

// Whatever happens, a power cut included, the file holds either all of `bytes` or what it held before.
// Missing folders are created.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Removes from `folder` the drafts that ReplaceFile left when its process was killed, only those of the file
// named `of` if it is given. Only for a folder that no other process can be writing to meanwhile. Whatever is
// in the way is left as it is.
void RemoveDrafts(const std::filesystem::path& folder, std::string_view of = {});

}  // namespace valley
