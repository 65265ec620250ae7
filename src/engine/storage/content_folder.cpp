/*
 * Picks the content folder: the environment's choice, else the built-in one.
 */
#include <cstdlib>

#include "engine/storage/content.h"

namespace valley {

std::filesystem::path ContentFolder() {
  const char* chosen = std::getenv("VALLEY_CONTENT");
  return chosen ? chosen : VALLEY_CONTENT_FOLDER;
}

}  // namespace valley
