// Writes the launcher icon at the usual sizes as
// OUT/hicolor/SIZExSIZE/apps/brindleton.png.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/picture.h"
#include "tools/icon/app_icon.h"

// Exits 2 on a wrong argument count and 1 at the first size that fails, leaving the smaller icons
// already written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: paint_icons OUT\n");
    return 2;
  }
  for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = std::filesystem::path(argv[1]) / "hicolor" / name / "apps" / "brindleton.png";
    std::error_code error;
    // The error_code form does not throw on a filesystem error; a missing folder is left for the
    // SavePng check.
    std::filesystem::create_directories(file.parent_path(), error);
    if (!platform::sdl::SavePng(tools::PaintAppIcon(size), file)) {
      std::fprintf(stderr, "paint_icons: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
