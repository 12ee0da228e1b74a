// starsums-icons NAME DIR: writes the game's icon into DIR, as the build installs it:
//   DIR/hicolor/scalable/apps/NAME.svg and DIR/hicolor/SxS/apps/NAME.png for every theme size,
//   DIR/web/icon.svg, icon-192.png, icon-512.png and icon-maskable-512.png for the web app.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/desktop/AppIcon.h"

namespace {

namespace fs = std::filesystem;
using desktop::app_icon::Shape;

// Succeeds only when all bytes were taken and fclose could flush them, since buffered data may
// fail as late as that. fclose stands first in the condition so that the file is closed after a
// short write too.
bool write_text(const fs::path& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: starsums-icons NAME DIR\n";
        return 2;
    }
    const std::string name = argv[1];
    const fs::path dir = argv[2];
    std::error_code ec;
    const fs::path scalable = dir / "hicolor" / "scalable" / "apps";
    const fs::path web = dir / "web";
    // With ec given, create_directories does not throw; a folder that could not be made shows up
    // when the file inside it cannot be written.
    fs::create_directories(scalable, ec);
    fs::create_directories(web, ec);
    bool ok = write_text(scalable / (name + ".svg"), desktop::app_icon::svg(512)) &&
              write_text(web / "icon.svg", desktop::app_icon::svg(512));
    std::string error;
    for (int size : desktop::app_icon::theme_sizes()) {
        const std::string side = std::to_string(size);
        const fs::path folder = dir / "hicolor" / (side + "x" + side) / "apps";
        fs::create_directories(folder, ec);
        // Once a write has failed, ok stops the later ones, so error keeps the first message. A
        // size of 48 would go to hicolor/48x48/apps.
        ok = ok && desktop::app_icon::write_png(desktop::app_icon::svg(size), size,
                                                folder / (name + ".png"), error);
    }
    ok = ok &&
         desktop::app_icon::write_png(desktop::app_icon::svg(192), 192, web / "icon-192.png",
                                      error) &&
         desktop::app_icon::write_png(desktop::app_icon::svg(512), 512, web / "icon-512.png",
                                      error) &&
         desktop::app_icon::write_png(desktop::app_icon::svg(512, Shape::FullBleed), 512,
                                      web / "icon-maskable-512.png", error);
    if (!ok) {
        // write_text leaves no message, so an empty error means one of the SVG files failed and
        // the folder is named instead.
        std::cerr << "starsums-icons: "
                  << (error.empty() ? "cannot write into " + dir.string() : error) << "\n";
        return 1;
    }
    return 0;
}
