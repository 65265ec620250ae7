# Every library comes from the system; tools/packages.txt lists the packages that provide them.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 stb tomlplusplus)

# Recast ships no package description.
add_library(recast INTERFACE)
foreach(part DetourCrowd Detour Recast)
  find_library(${part}_LIBRARY ${part} REQUIRED)
  target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
endforeach()
