#pragma once
// Calibration table files: header lines, a line "BEGIN", one point per line
// ("X Y [PENUP]"), a line "END". TTableFile reads such a file into arrays sized
// exactly for it; TTextFileObj, its base, carries the file, a status code and an
// open mode.

#include "calib/memory.h"
#include "platform/core/TextFile.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t MaxPoints = 8190;
inline constexpr int32_t MaxHeaderLines = 255;
inline constexpr int32_t MaxHeaderLength = 80;

// Characters that separate the fields of a point line: blank , ; tab LF VT FF CR
// bell backspace and NUL.
inline constexpr std::string_view FieldDelims{" ,;\t\n\v\f\r\a\b\0", 11};

// Status codes of the last open or load.
inline constexpr uint8_t StatusOk = 0;           // nothing failed
inline constexpr uint8_t StatusReadFailed = 2;   // no file, or its structure ended early
inline constexpr uint8_t StatusWriteFailed = 3;  // a file did not open for writing
inline constexpr uint8_t StatusNotRising = 4;    // X does not increase strictly
inline constexpr uint8_t StatusTruncated = 5;    // MaxPoints read, the rest left

// Widens [min, max] to take v in.
void Widen(double& min, double& max, double v);

class TTextFileObj {
public:
    TTextFileObj() = default;
    virtual ~TTextFileObj();  // closes the file
    TTextFileObj(const TTextFileObj&) = delete;
    TTextFileObj& operator=(const TTextFileObj&) = delete;

    // Each open first closes a file still open.
    // For reading from the start; false (Status unchanged) when no such file exists,
    // false with Status 2 when the system refuses.
    virtual bool OpenRead(const std::string& name);
    // Creates the file empty; an existing file's content is first moved to ".bak".
    // False with Status 3 when the system refuses.
    virtual bool OpenWrite(const std::string& name);
    // For writing behind the end; a missing file is created as by OpenWrite.
    virtual bool OpenAppend(const std::string& name);
    virtual void Close();

    uint8_t Status = 0;
    TTextFile File;
    uint8_t OpenMode = 0;  // 0 closed, 1 OpenRead or OpenAppend, 2 OpenWrite
};

// One header line as stored: a length and up to 80 characters.
struct THeaderText {
    uint8_t Length;
    char Chars[MaxHeaderLength];

    std::string Text() const { return std::string(Chars, Length); }
    void Assign(std::string_view text);
};
static_assert(sizeof(THeaderText) == 81);
static_assert(sizeof(bool) == 1);

class TTableFile : public TTextFileObj {
public:
    TTableFile();
    ~TTableFile() override;

    virtual bool LoadTable(const std::string& name);

    // Empties the table; the blocks keep their storage.
    void ClearTable();
    // Sizes the arrays for n points and m header lines and clears them; Status 0.
    // False when storage cannot be obtained or n or m is above its maximum.
    bool Allocate(uint16_t n, uint16_t m);

    std::string HeaderLine(int32_t i) const { return HeaderLines[i].Text(); }

    int32_t HeaderCount = 0;
    int32_t PointCount = 0;
    THeaderText* HeaderLines = nullptr;
    double* XData = nullptr;
    double* YData = nullptr;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool* PenUpData = nullptr;
    TMemBlock XBlock, YBlock, PenUpBlock, HeaderBlock;

private:
    bool ReadTable();
};
