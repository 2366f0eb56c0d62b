// Draws the program's icon from its own particle pictures: a small cloud of the 5 x 5
// dots on a transparent ground, laid out on a 16 x 16 grid of squares. The PNGs are
// whole multiples of that grid, so every square of a dot stays sharp; the SVG draws
// the same squares.
//   molekuele-icon OUTDIR SIZE...   writes OUTDIR/SIZE/molekuele.png and OUTDIR/molekuele.svg

#include "platform/ui/DXImageList.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Grid = 16;

// Where each dot's top-left corner stands, and which picture it shows. Later dots
// cover earlier ones where they overlap, as later particles do in a frame.
struct Dot {
    int X, Y, Picture;
};
constexpr Dot Dots[] = {
    {5, 0, 1},   // blue
    {0, 3, 4},   // red
    {10, 3, 2},  // green
    {5, 5, 0},   // black
    {1, 9, 6},   // yellow
    {10, 9, 5},  // violet
    {5, 11, 3},  // orange-brown
};

// The 16 x 16 squares: 0 where the ground shows through, else 0xFFRRGGBB.
std::vector<uint32_t> Squares(const TDXImageList& Pictures)
{
    std::vector<uint32_t> squares(Grid * Grid, 0);
    for (const Dot& d : Dots) {
        const TPictureCollectionItem& p = Pictures.Items.at(static_cast<size_t>(d.Picture));
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) {
                const uint32_t c = p.Pixel(x, y);
                if (c != 0xFFFFFF && d.X + x < Grid && d.Y + y < Grid)
                    squares[(d.Y + y) * Grid + d.X + x] = 0xFF000000u | c;
            }
    }
    return squares;
}

bool WritePng(const std::vector<uint32_t>& Squares, int Size, const std::filesystem::path& File)
{
    const int f = Size / Grid;
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, Squares[(y / f) * Grid + x / f]);
    std::filesystem::create_directories(File.parent_path());
    return image.save(QString::fromStdString(File.string()), "PNG");
}

bool WriteSvg(const std::vector<uint32_t>& Squares, const std::filesystem::path& File)
{
    std::ofstream out(File, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 " << Grid << ' '
        << Grid << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < Grid; ++y)
        for (int x = 0; x < Grid; ++x)
            if (const uint32_t c = Squares[y * Grid + x]) {
                char colour[8];
                std::snprintf(colour, sizeof colour, "#%06X", c & 0xFFFFFFu);
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"1\" height=\"1\" fill=\"" << colour
                    << "\"/>\n";
            }
    out << "</svg>\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: molekuele-icon OUTDIR SIZE...\n");
        return 2;
    }
    TDXImageList pictures;
    LoadParticlePictures(pictures);
    const std::vector<uint32_t> squares = Squares(pictures);
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < Grid || size % Grid != 0) {
            std::fprintf(stderr, "molekuele-icon: %s is no multiple of %d\n", argv[i], Grid);
            return 2;
        }
        if (!WritePng(squares, size, out / argv[i] / "molekuele.png")) {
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
