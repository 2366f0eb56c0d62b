#include "platform/ui/ProgramIcon.h"

#include "platform/ui/DXImageList.h"

namespace {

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
    std::vector<uint32_t> squares(IconGrid * IconGrid, 0);
    for (const Dot& d : Dots) {
        const TPictureCollectionItem& p = Pictures.Items.at(static_cast<size_t>(d.Picture));
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) {
                const uint32_t c = p.Pixel(x, y);
                if (c != 0xFFFFFF && d.X + x < IconGrid && d.Y + y < IconGrid)
                    squares[(d.Y + y) * IconGrid + d.X + x] = 0xFF000000u | c;
            }
    }
    return squares;
}

}  // namespace

std::vector<uint32_t> IconSquares()
{
    TDXImageList pictures;
    LoadParticlePictures(pictures);
    return Squares(pictures);
}

QImage ProgramIconImage(int Size)
{
    const std::vector<uint32_t> squares = IconSquares();
    const int f = Size / IconGrid;
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixel(x, y, squares[(y / f) * IconGrid + x / f]);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}
