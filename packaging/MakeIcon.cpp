// Writes the program's icon (platform/ui/ProgramIcon.h) for the desktop entry: PNGs
// at whole multiples of its grid, so every square of a dot stays sharp, and an SVG of
// the same squares.
//   molekuele-icon OUTDIR SIZE...   writes OUTDIR/SIZE/molekuele.png and OUTDIR/molekuele.svg

#include "platform/ui/ProgramIcon.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool WritePng(int Size, const std::filesystem::path& File)
{
    std::filesystem::create_directories(File.parent_path());
    return ProgramIconImage(Size).save(QString::fromStdString(File.string()), "PNG");
}

// Squares holds the grid row by row, IconGrid entries to a row, so the square at x, y stands at y
// * IconGrid + x. An entry of 0 gets no rect and leaves its place transparent.
bool WriteSvg(const std::vector<uint32_t>& Squares, const std::filesystem::path& File)
{
    std::ofstream out(File, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " << IconGrid << ' '
        << IconGrid << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < IconGrid; ++y)
        for (int x = 0; x < IconGrid; ++x)
            if (const uint32_t c = Squares[y * IconGrid + x]) {
                // Exactly "#", six hex digits and the closing null. The mask drops the top byte,
                // so 0xFF12ABCD becomes #12ABCD and never needs more room.
                char colour[8];
                std::snprintf(colour, sizeof colour, "#%06X", c & 0xFFFFFFu);
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"1\" height=\"1\" fill=\"" << colour
                    << "\"/>\n";
            }
    out << "</svg>\n";
    // A failed open leaves the stream failed through the writes above, so it shows here too.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: molekuele-icon OUTDIR SIZE...\n");
        return 2;
    }
    const std::vector<uint32_t> squares = IconSquares();
    const std::filesystem::path out = argv[1];
    // Each size is checked just before its picture is written, so a bad one leaves the earlier
    // pictures in place.
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        // Text without a leading number reads as 0, which the remainder test alone would let
        // through.
        if (size < IconGrid || size % IconGrid != 0) {
            std::fprintf(stderr, "molekuele-icon: %s is no multiple of %d\n", argv[i], IconGrid);
            return 2;
        }
        // The folder takes the argument as typed: "48x48" counts as 48 but names the folder 48x48.
        if (!WritePng(size, out / argv[i] / "molekuele.png")) {
            std::fprintf(stderr, "molekuele-icon: cannot write the %d pixel picture\n", size);
            return 1;
        }
    }
    if (!WriteSvg(squares, out / "molekuele.svg")) {
        std::fprintf(stderr, "molekuele-icon: cannot write the SVG\n");
        return 1;
    }
    return 0;
}
