// Renders the board photograph and the program icon into a resource folder:
//   board-photo <folder>   writes <folder>/board.jpg, <folder>/settings.ico and
//                          <folder>/icons/NxN/braxo-settings.png at the icon theme's sizes

#include "board.h"
#include "ico_writer.h"
#include "icon.h"
#include "jpeg_writer.h"
#include "layout.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        writeJpeg(photograph(boardLayout()), folder / "board.jpg", 90);
        writeIco(renderIcon(), folder / "settings.ico");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
            std::filesystem::create_directories(folder / "icons" / sizeName);
            writePng(renderIconPicture(size), folder / "icons" / sizeName / "braxo-settings.png");
        }
    } catch (const std::exception& error) {
        std::cerr << "board-photo: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
