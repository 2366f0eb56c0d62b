/*
 * Opens text files for reading, writing or appending, and loads tables of x/y points from them:
 * header lines up to a BEGIN line, then one point per line up to END. LoadTable opens the file and
 * has ReadTable go through it twice, first to count, then, once Allocate has sized the arrays, to
 * fill them and widen the value ranges. Opening a file closes the one still open. Status keeps the
 * reason behind a result.
 */
#include "calib/files.h"

#include "calib/filutil.h"
#include "calib/strutil.h"
#include "platform/core/FileUtils.h"

#include <algorithm>
#include <cstring>

namespace {

// Every table load splits its lines with this one tokenizer, so loads must not overlap.
TTokenizer Tokenizer;

}  // namespace

// The range must be seeded with a first value: 3, 1, 5 give 3..3, 1..3, 1..5. A NaN fails both
// comparisons and changes nothing.
void Widen(double& min, double& max, double v)
{
    if (v > max)
        max = v;
    if (v < min)
        min = v;
}

// TTextFileObj

TTextFileObj::~TTextFileObj()
{
    try {
        TTextFileObj::Close();
    } catch (...) {
        // A destructor cannot report a failing close.
    }
}

bool TTextFileObj::OpenRead(const std::string& name)
{
    if (OpenMode != 0)
        Close();
    if (!FileExists(name))
        return false;
    if (!File.OpenRead(name)) {
        Status = StatusReadFailed;
        return false;
    }
    OpenMode = 1;
    return true;
}

bool TTextFileObj::OpenWrite(const std::string& name)
{
    if (OpenMode != 0)
        Close();
    // The backup has to come before the open for writing, while the old contents are still there.
    if (FileExists(name))
        BackupFile(name, 1);
    if (!File.OpenWrite(name)) {
        Status = StatusWriteFailed;
        return false;
    }
    OpenMode = 2;
    return true;
}

bool TTextFileObj::OpenAppend(const std::string& name)
{
    if (OpenMode != 0)
        Close();
    if (!FileExists(name))
        return OpenWrite(name);
    if (!File.OpenAppend(name)) {
        Status = StatusWriteFailed;
        return false;
    }
    OpenMode = 1;
    return true;
}

void TTextFileObj::Close()
{
    const bool open = OpenMode != 0;
    // Cleared before File.Close, so that if that throws, the object already counts as closed and
    // the destructor does not close again.
    OpenMode = 0;
    if (open)
        File.Close();
}

// TTableFile

void THeaderText::Assign(std::string_view text)
{
    // Longer text is cut off. No terminator is written, so only the first Length characters are
    // valid.
    text = text.substr(0, MaxHeaderLength);
    Length = static_cast<uint8_t>(text.size());
    std::memcpy(Chars, text.data(), text.size());
}

TTableFile::TTableFile()
{
    ClearTable();
}

TTableFile::~TTableFile()
{
    XBlock.Release();
    YBlock.Release();
    PenUpBlock.Release();
    HeaderBlock.Release();
    ClearTable();
}

// Frees nothing: the pointers lead into the blocks, which hold the memory.
void TTableFile::ClearTable()
{
    HeaderCount = 0;
    PointCount = 0;
    HeaderLines = nullptr;
    XData = nullptr;
    YData = nullptr;
    XMin = XMax = YMin = YMax = 0;
}

bool TTableFile::Allocate(uint16_t n, uint16_t m)
{
    ClearTable();
    if (n > MaxPoints || m > MaxHeaderLines)
        return false;
    if (!XBlock.Alloc((n + 1) * 8) || !YBlock.Alloc((n + 1) * 8) || !PenUpBlock.Alloc(n + 1) ||
        !HeaderBlock.Alloc((m + 1) * 81))
        return false;
    // Set only when all four blocks are there, so a refused size or failed allocation leaves the
    // counts at 0.
    HeaderCount = m;
    PointCount = n;
    HeaderLines = static_cast<THeaderText*>(HeaderBlock.Data);
    XData = static_cast<double*>(XBlock.Data);
    YData = static_cast<double*>(YBlock.Data);
    PenUpData = static_cast<bool*>(PenUpBlock.Data);
    for (int32_t i = 0; i < m; ++i)
        HeaderLines[i].Length = 0;
    std::fill_n(XData, n, 0.0);
    std::fill_n(YData, n, 0.0);
    std::fill_n(PenUpData, n, false);
    Status = StatusOk;
    return true;
}

bool TTableFile::LoadTable(const std::string& name)
{
    // Set beforehand because OpenRead leaves Status alone when the file does not exist.
    Status = StatusReadFailed;
    if (!OpenRead(name) && !OpenRead(name + ".dat"))
        return false;
    bool read = false;
    try {
        read = ReadTable();
    } catch (...) {
        // The error goes on to the caller; the file does not stay open behind it.
        OpenMode = 0;
        Status = StatusReadFailed;
        try {
            File.Close();
        } catch (...) {}
        throw;
    }
    Close();
    if (!read) {
        // Allocate may have set Status 0 before the structure ended early.
        Status = StatusReadFailed;
        return false;
    }
    // Counting stops at MaxPoints, so a table of exactly that many points is reported as truncated
    // too.
    Status = PointCount == MaxPoints ? StatusTruncated : StatusOk;
    return true;
}

// The two passes of LoadTable between opening and closing. False when the file's
// structure ends early or the arrays cannot be had.
bool TTableFile::ReadTable()
{
    std::string line;
    bool last = false;
    auto readLine = [&] {
        line = File.ReadLine();
        last = File.Eof();
    };
    // An empty line is skipped unless it is the last one.
    auto readFilledLine = [&] {
        do
            readLine();
        while (line.empty() && !last);
    };

    // First pass: count the header lines and the points.
    int32_t headerLines = 0;
    for (;;) {
        readLine();
        if (last)
            return false;
        if (HasKeyword("BEGIN", line))
            break;
        ++headerLines;
    }
    const int32_t h = std::min(headerLines, MaxHeaderLines);
    int32_t n = 0;
    // The lines "1 2", "", "3 4", "END" give n = 2. A line that is the file's last is not counted,
    // even without END.
    for (;;) {
        readFilledLine();
        if (last || HasKeyword("END", line) || n == MaxPoints)
            break;
        ++n;
    }

    if (!Allocate(static_cast<uint16_t>(n), static_cast<uint16_t>(h)))
        return false;
    File.Rewind();

    // Second pass: store the lines.
    for (int32_t i = 0; i < h; ++i) {
        readLine();
        if (last)
            return false;
        HeaderLines[i].Assign(line);
    }
    // Passes over header lines beyond the h stored ones, up to BEGIN.
    do {
        readLine();
        if (last)
            return false;
    } while (!HasKeyword("BEGIN", line));
    readFilledLine();
    // Each round finds its line already read and reads the next one at its end. With n = 0 the
    // ranges stay 0.
    for (int32_t j = 0; j < n; ++j) {
        Tokenizer.SetLine(line);
        const double x = NumberValue(Tokenizer.NextToken(FieldDelims));
        const double y = NumberValue(Tokenizer.NextToken(FieldDelims));
        XData[j] = x;
        YData[j] = y;
        if (j == 0) {
            XMin = XMax = x;
            YMin = YMax = y;
        } else {
            Widen(XMin, XMax, x);
            Widen(YMin, YMax, y);
        }
        PenUpData[j] = HasKeyword("PENUP", Tokenizer.NextToken(FieldDelims));
        if (last)
            return false;
        readFilledLine();
    }
    return true;
}
