// The runner's options: one row per option in OptionTable (its name, value, --help line
// and what it sets), the readers of their values, and the checks across options.
#include "tools/RunnerOptions.h"

#include "tools/OptionNumbers.h"
#include "tools/RunnerOutput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The largest picture the runner draws: beyond it the allocation, not the disk, is what
// fails, and the frame code's int pixel offsets stay far from their limit.
constexpr int64_t MaxPictureSide = 16384;
// At 4 bytes a pixel this allows 134217728 pixels: 16384x8192 just fits, while 16384x16384 needs
// twice as much and is refused although both sides are within MaxPictureSide.
constexpr int64_t MaxPictureBytes = int64_t{512} << 20;

// The points as the window keeps them.
constexpr int32_t PointsMin = static_cast<int32_t>(ParameterFacts::Points.Min);
constexpr int32_t PointsMax = static_cast<int32_t>(ParameterFacts::Points.Max);

// Both bounds are inclusive and appear in the message. Fail does not return, so the value is
// present by the time it is dereferenced.
template <typename T>
T ParseNumber(std::string_view option, std::string_view text, T low, T high)
{
    const std::optional<T> value = ReadOptionNumber(text, low, high);
    if (!value)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a number in " + std::to_string(low) + ".." +
             std::to_string(high));
    return *value;
}

// A finite real: the parameter window's edits never hold NaN or an infinity.
double ParseReal(std::string_view option, std::string_view text)
{
    const std::optional<double> value = ReadOptionReal(text);
    if (!value)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a real number");
    return *value;
}

// Splits at the first small "x" and leaves the rest to ParseNumber. "640x480" gives 640 and 480;
// "640x480x2" fails because "480x2" is no number, and "x480" fails on its empty width. w and h are
// set together or the program ends, which lets ParseOptions test the width alone.
void ParseSize(std::string_view option, std::string_view text, int32_t& w, int32_t& h)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a size WxH");
    w = ParseNumber<int32_t>(option, text.substr(0, x), 1, 100000);
    h = ParseNumber<int32_t>(option, text.substr(x + 1), 1, 100000);
}

// An empty name must be refused here because an empty string in Options means that the option was
// not given.
std::string ParseName(std::string_view option, std::string_view text)
{
    if (text.empty())
        Fail(std::string(option) + ": needs a name, not an empty one");
    return std::string(text);
}

// One row per option: its name, the value it takes (empty for a switch), its line in
// --help, and what it does with the value.
struct OptionRow {
    std::string_view Name;
    // Also steers the parsing: when this is empty, ParseOptions leaves the next argument alone and
    // passes Apply an empty value.
    std::string_view Value;
    // May hold several lines split by '\n'; Usage indents the later ones under the first.
    std::string_view Help;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // change must be reached through o.
    void (*Apply)(Options& o, std::string_view option, std::string_view value);
};

// Declared ahead of the table because the --simd row calls it, while its definition needs
// PrintAndExit further down.
int64_t ParseTarget(std::string_view name);

// The order of the rows is their order in --help. The defaults in parentheses are plain text, not
// read from Options, so a changed default has to be changed here too.
constexpr OptionRow OptionTable[] = {
    {"--client", "WxH", "the main window's client area, seeded over (1024x768)",
     [](Options& o, std::string_view opt, std::string_view v) { ParseSize(opt, v, o.ClientWidth, o.ClientHeight); }},
    {"--window-height", "N", "the main window's outer height (the client height)",
     [](Options& o, std::string_view opt, std::string_view v) {
         o.WindowHeight = ParseNumber<int32_t>(opt, v, 1, 100000);
     }},
    {"--surface", "WxH", "the surface of the ticks and pictures (the client size)",
     [](Options& o, std::string_view opt, std::string_view v) { ParseSize(opt, v, o.SurfaceWidth, o.SurfaceHeight); }},
    {"--kfaktor", "V", "Kolisionsfaktor, the push between near points (10)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Tick.KFaktor = ParseReal(opt, v); }},
    {"--rfaktor", "V", "Randfaktor, the pull towards the centre (10)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Tick.rfaktor = ParseReal(opt, v); }},
    {"--reibung", "V", "Reibung, the friction (0)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Tick.Reibung = ParseReal(opt, v); }},
    {"--points", "N", "the number of points, 1..200000 as the window keeps it (40)",
     [](Options& o, std::string_view opt, std::string_view v) {
         o.Tick.Points = ParseNumber<int32_t>(opt, v, PointsMin, PointsMax);
     }},
    {"--ticks", "T", "the ticks to run; 0 keeps the seeded cloud (1)",
     [](Options& o, std::string_view opt, std::string_view v) {
         o.Ticks = ParseNumber<int64_t>(opt, v, 0, INT64_MAX);
     }},
    {"--dump", "FILE",
     "after the last tick, instead of the summary, one line\n"
     "per point: i X Y VX VY Sprite CellX CellY Next Skip,\n"
     "the reals as C hex floats; - is standard output",
     [](Options& o, std::string_view opt, std::string_view v) { o.Dump = ParseName(opt, v); }},
    {"--dump-all", "", "--dump writes all 200000 particles",
     [](Options& o, std::string_view, std::string_view) { o.DumpAll = true; }},
    {"--png", "FILE",
     "the last tick's frame as the window draws it, with the\n"
     "frame-rate read-out at 0",
     [](Options& o, std::string_view opt, std::string_view v) { o.Png = ParseName(opt, v); }},
    {"--grid", "", "the pictures with \"Gitter\" ticked",
     [](Options& o, std::string_view, std::string_view) { o.Grid = true; }},
    {"--frames", "DIR",
     "every tick's frame, drawn as --png draws it, as\n"
     "DIR/frame-000001.png, DIR/frame-000002.png, ...;\n"
     "makes DIR if missing, replaces frames of those names",
     [](Options& o, std::string_view opt, std::string_view v) { o.Frames = ParseName(opt, v); }},
    {"--every", "N", "with --frames: only every N-th tick's frame (1)",
     [](Options& o, std::string_view opt, std::string_view v) {
         // The lower bound of 1 keeps 0 free to mean "not given", which ParseOptions relies on
         // when it checks --every against --frames.
         o.Every = ParseNumber<int64_t>(opt, v, 1, INT64_MAX);
     }},
    {"--time", "",
     "prints target NAME and ms_per_tick VALUE on standard\n"
     "error",
     [](Options& o, std::string_view, std::string_view) { o.Time = true; }},
    {"--threads", "N", "the fast step's threads, 1..30 (default: the cores, or one while faster)",
     [](Options& o, std::string_view opt, std::string_view v) {
         // A count asked for is kept; only the default may fall back to one thread.
         o.Threads = ParseNumber<int32_t>(opt, v, 1, 30);
         o.Step.ChooseThreads = false;
     }},
    {"--reference", "", "the plain step instead of the fast one (same bits)",
     [](Options& o, std::string_view, std::string_view) { o.Reference = true; }},
    {"--simd", "NAME",
     "the fast step's vector target (the best this processor\n"
     "runs); list prints them, best first",
     [](Options& o, std::string_view, std::string_view v) { o.Step.Target = ParseTarget(v); }},
};

// Builds the help in two passes over the table: first the wrapped line of bracketed options, then
// one described entry per row.
std::string Usage()
{
    constexpr std::string_view Lead = "usage: molekuele-sim";
    // text collects everything, while line repeats only the current output line so that its width
    // can be measured.
    std::string text(Lead), line(Lead);
    for (const OptionRow& row : OptionTable) {
        std::string item(" [");
        item.append(row.Name);
        if (!row.Value.empty())
            item.append(" ").append(row.Value);
        item.append("]");
        // An item that would take the line past 80 characters starts a new one, indented by the 20
        // characters of Lead. Each item brings its own leading blank, so the brackets line up.
        if (line.size() + item.size() > 80) {
            text.append("\n").append(Lead.size(), ' ');
            line.assign(Lead.size(), ' ');
        }
        text += item;
        line += item;
    }
    text += "\n\nSeeds the cloud as the main window does, runs the ticks as its frame does, and\n"
            "prints a summary of the cloud on standard output. Defaults in parentheses.\n\n";
    for (const OptionRow& row : OptionTable) {
        std::string head("  ");
        head.append(row.Name);
        if (!row.Value.empty())
            head.append(" ").append(row.Value);
        // Pads to column 21, or to two blanks after a longer head. "  --window-height N" has 19
        // characters and so just reaches 21.
        head.resize(std::max<size_t>(head.size() + 2, 21), ' ');
        std::string_view help = row.Help;
        // The first help line follows the head, the later ones follow as many blanks. Without a
        // further '\n', substr takes the rest and help becomes empty, which ends the loop.
        for (bool first = true; !help.empty(); first = false) {
            const size_t nl = help.find('\n');
            text += (first ? head : std::string(head.size(), ' ')) + std::string(help.substr(0, nl)) + "\n";
            help = nl == std::string_view::npos ? std::string_view() : help.substr(nl + 1);
        }
    }
    // --help has no row, as ParseOptions handles it before looking at the table, so its line is
    // written by hand and padded to the same 21 columns.
    text += "  --help, -h         this text\n\n"
            "A long run shows its progress on standard error when that is a terminal.\n"
            "Exit status: 0 done, 1 a file could not be written, 2 a bad argument.\n";
    return text;
}

// Writes text to standard output, checked to the end, and ends the program.
[[noreturn]] void PrintAndExit(const std::string& text)
{
    const std::string error = WriteWhole("-", [&](FILE* f) { std::fputs(text.c_str(), f); });
    if (!error.empty())
        std::fprintf(stderr, "molekuele-sim: %s\n", error.c_str());
    std::exit(error.empty() ? 0 : 1);
}

// --simd: "list" prints the fast step's targets this processor runs, best first, and ends
// the program; a name picks that target.
int64_t ParseTarget(std::string_view name)
{
    // PrintAndExit does not return, so "list" is never looked up as a target name.
    if (name == "list") {
        std::string text;
        for (const TStepTarget& t : StepTargets())
            text.append(t.Name).append("\n");
        PrintAndExit(text);
    }
    const TStepTarget t = StepTargetNamed(name);
    // A Target of 0 is taken as "no such target", so this function never hands 0 on to
    // Step.Target.
    if (t.Target == 0)
        Fail("--simd: '" + std::string(name) + "' is not a target this processor runs (--simd list names them)");
    return t.Target;
}

}  // namespace

// Works in two stages. The loop applies the arguments from left to right, so a repeated option
// overwrites its earlier value; the defaults and checks that depend on several options wait until
// all have been read, which makes their order on the command line irrelevant.
Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // Acts as soon as it is reached: a bad argument before it still ends the program with
        // status 2, while those after it are not looked at.
        if (arg == "--help" || arg == "-h") {
            PrintAndExit(Usage());
        }
        const OptionRow* row = nullptr;
        // The whole argument must equal the name, so "--points=5" is an unknown argument.
        for (const OptionRow& r : OptionTable)
            if (r.Name == arg)
                row = &r;
        if (!row)
            Fail(std::string(arg) + ": unknown argument (--help lists them)");
        std::string_view value;
        if (!row->Value.empty()) {
            if (k + 1 >= argc)
                Fail(std::string(arg) + ": needs a value");
            // The next argument is taken as it stands, even with a leading dash; this is how
            // "--kfaktor -5" gets its negative number. Advancing k keeps the loop from reading it
            // again as an option.
            value = argv[++k];
        }
        row->Apply(o, arg, value);
    }
    // A negative height can only be the unset -1, since the option takes 1 or more. Done after the
    // loop because --client may come after other options.
    if (o.WindowHeight < 0)
        o.WindowHeight = o.ClientHeight;
    if (o.SurfaceWidth < 0) {
        o.SurfaceWidth = o.ClientWidth;
        o.SurfaceHeight = o.ClientHeight;
    }
    // Has to come before the default below: once Every is 1, a run without --frames would be
    // refused although --every was not given.
    if (o.Every != 0 && o.Frames.empty())
        Fail("--every: only with --frames");
    if (o.Every == 0)
        o.Every = 1;
    // The limits apply only when pictures are drawn; a run without them may use a larger surface.
    // The product is taken in 64 bits because 100000x100000 at 4 bytes is far beyond an int32_t.
    if (!o.Png.empty() || !o.Frames.empty()) {
        const int64_t w = o.SurfaceWidth, h = o.SurfaceHeight, bytes = w * h * 4;
        // The message rounds the size up to whole MB, so that a picture just over the limit does
        // not appear to fit: 16384x8193 takes 512.0625 MB and is reported as 513.
        if (w > MaxPictureSide || h > MaxPictureSide || bytes > MaxPictureBytes)
            Fail("a " + std::to_string(w) + "x" + std::to_string(h) + " picture takes " +
                 std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB; the runner draws at most " +
                 std::to_string(MaxPictureSide) + " pixels on a side and " + std::to_string(MaxPictureBytes >> 20) +
                 " MB (--surface or --client)");
    }
    return o;
}

// The value readers above depend on this never returning: they use their result right after the
// call without another check.
[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "molekuele-sim: %s\n", message.c_str());
    std::exit(2);
}
