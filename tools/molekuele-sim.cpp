// molekuele-sim: seeds the cloud as the main window would, runs ticks as the frame
// would, and reports. `--help` and the README describe the options.
//
// Exit status: 0 when everything asked for was written, 1 when a write failed (the
// message names the file), 2 for a bad argument.

#include "platform/core/FileUtils.h"
#include "sim/Dump.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "tools/OptionNumbers.h"

#if MOLEKUELE_RUNNER_PNG
#include "frame/Frame.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    int32_t ClientWidth = 1024, ClientHeight = 768;
    int32_t WindowHeight = -1;                // default: the client height
    int32_t SurfaceWidth = -1, SurfaceHeight = -1;  // default: the client size
    double KFaktor = 10.0, rfaktor = 10.0, Reibung = 0.0;
    int32_t Points = 40;
    int64_t Ticks = 1;
    std::string Dump;
    bool DumpAll = false;
    bool Time = false;
    std::string Png;     // --png: the last tick's frame as the window shows it
    bool Grid = false;   // --grid: the pictures with "Gitter" ticked
    std::string Frames;  // --frames: a folder for the frame of every `every`-th tick
    int64_t Every = 0;   // 0: not given, which means 1
    int32_t Threads = DefaultStepThreads();
    bool Reference = false;  // --reference: the plain step instead of the fast one
    TStepSettings Step;      // the fast step's defaults; --simd picks its target
};

// The largest picture the runner draws: beyond it the allocation, not the disk, is what
// fails, and the frame code's int pixel offsets stay far from their limit.
constexpr int64_t MaxPictureSide = 16384;
constexpr int64_t MaxPictureBytes = int64_t{512} << 20;

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "molekuele-sim: %s\n", message.c_str());
    std::exit(2);
}

// A failed write: one line naming the file, and status 1. main returns it rather than
// exiting, so that the window system's part of the pictures is taken down in order.
int WriteFailed(const std::string& message)
{
    std::fprintf(stderr, "molekuele-sim: %s\n", message.c_str());
    return 1;
}

template <typename T>
T ParseNumber(std::string_view option, std::string_view text, T low, T high)
{
    const std::optional<T> value = ReadOptionNumber(text, low, high);
    if (!value)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a number in " +
             std::to_string(low) + ".." + std::to_string(high));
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

void ParseSize(std::string_view option, std::string_view text, int32_t& w, int32_t& h)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a size WxH");
    w = ParseNumber<int32_t>(option, text.substr(0, x), 1, 100000);
    h = ParseNumber<int32_t>(option, text.substr(x + 1), 1, 100000);
}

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
    std::string_view Value;
    std::string_view Help;
    void (*Apply)(Options& o, std::string_view option, std::string_view value);
};

int64_t ParseTarget(std::string_view name);

constexpr OptionRow OptionTable[] = {
    {"--client", "WxH", "the main window's client area, seeded over (1024x768)",
     [](Options& o, std::string_view opt, std::string_view v) { ParseSize(opt, v, o.ClientWidth, o.ClientHeight); }},
    {"--window-height", "N", "the main window's outer height (the client height)",
     [](Options& o, std::string_view opt, std::string_view v) { o.WindowHeight = ParseNumber<int32_t>(opt, v, 1, 100000); }},
    {"--surface", "WxH", "the surface of the ticks and pictures (the client size)",
     [](Options& o, std::string_view opt, std::string_view v) { ParseSize(opt, v, o.SurfaceWidth, o.SurfaceHeight); }},
    {"--kfaktor", "V", "Kolisionsfaktor, the push between near points (10)",
     [](Options& o, std::string_view opt, std::string_view v) { o.KFaktor = ParseReal(opt, v); }},
    {"--rfaktor", "V", "Randfaktor, the pull towards the centre (10)",
     [](Options& o, std::string_view opt, std::string_view v) { o.rfaktor = ParseReal(opt, v); }},
    {"--reibung", "V", "Reibung, the friction (0)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Reibung = ParseReal(opt, v); }},
    {"--points", "N", "the number of points, 1..200000 as the window keeps it (40)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Points = ParseNumber<int32_t>(opt, v, 1, MaxParticles); }},
    {"--ticks", "T", "the ticks to run; 0 keeps the seeded cloud (1)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Ticks = ParseNumber<int64_t>(opt, v, 0, INT64_MAX); }},
    {"--dump", "FILE", "after the last tick, instead of the summary, one line\n"
                       "per point: i X Y VX VY Sprite CellX CellY Next Skip,\n"
                       "the reals as C hex floats; - is standard output",
     [](Options& o, std::string_view opt, std::string_view v) { o.Dump = ParseName(opt, v); }},
    {"--dump-all", "", "--dump writes all 200000 particles",
     [](Options& o, std::string_view, std::string_view) { o.DumpAll = true; }},
    {"--png", "FILE", "the last tick's frame as the window draws it, with the\n"
                      "frame-rate read-out at 0",
     [](Options& o, std::string_view opt, std::string_view v) { o.Png = ParseName(opt, v); }},
    {"--grid", "", "the pictures with \"Gitter\" ticked",
     [](Options& o, std::string_view, std::string_view) { o.Grid = true; }},
    {"--frames", "DIR", "every tick's frame, drawn as --png draws it, as\n"
                        "DIR/frame-000001.png, DIR/frame-000002.png, ...;\n"
                        "makes DIR if missing, replaces frames of those names",
     [](Options& o, std::string_view opt, std::string_view v) { o.Frames = ParseName(opt, v); }},
    {"--every", "N", "with --frames: only every N-th tick's frame (1)",
     [](Options& o, std::string_view opt, std::string_view v) { o.Every = ParseNumber<int64_t>(opt, v, 1, INT64_MAX); }},
    {"--time", "", "prints target NAME and ms_per_tick VALUE on standard\n"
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
    {"--simd", "NAME", "the fast step's vector target (the best this processor\n"
                       "runs); list prints them, best first",
     [](Options& o, std::string_view, std::string_view v) { o.Step.Target = ParseTarget(v); }},
};

std::string Usage()
{
    constexpr std::string_view Lead = "usage: molekuele-sim";
    std::string text(Lead), line(Lead);
    for (const OptionRow& row : OptionTable) {
        std::string item(" [");
        item.append(row.Name);
        if (!row.Value.empty())
            item.append(" ").append(row.Value);
        item.append("]");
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
        head.resize(std::max<size_t>(head.size() + 2, 21), ' ');
        std::string_view help = row.Help;
        for (bool first = true; !help.empty(); first = false) {
            const size_t nl = help.find('\n');
            text += (first ? head : std::string(head.size(), ' ')) + std::string(help.substr(0, nl)) + "\n";
            help = nl == std::string_view::npos ? std::string_view() : help.substr(nl + 1);
        }
    }
    text += "  --help, -h         this text\n\n"
            "A long run shows its progress on standard error when that is a terminal.\n"
            "Exit status: 0 done, 1 a file could not be written, 2 a bad argument.\n";
    return text;
}

std::string WriteWhole(const std::string& name, const std::function<void(FILE*)>& write);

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
    if (name == "list") {
        std::string text;
        for (const TStepTarget& t : StepTargets())
            text.append(t.Name).append("\n");
        PrintAndExit(text);
    }
    const TStepTarget t = StepTargetNamed(name);
    if (t.Target == 0)
        Fail("--simd: '" + std::string(name) + "' is not a target this processor runs (--simd list names them)");
    return t.Target;
}

Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            PrintAndExit(Usage());
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : OptionTable)
            if (r.Name == arg)
                row = &r;
        if (!row)
            Fail(std::string(arg) + ": unknown argument (--help lists them)");
        std::string_view value;
        if (!row->Value.empty()) {
            if (k + 1 >= argc)
                Fail(std::string(arg) + ": needs a value");
            value = argv[++k];
        }
        row->Apply(o, arg, value);
    }
    if (o.WindowHeight < 0)
        o.WindowHeight = o.ClientHeight;
    if (o.SurfaceWidth < 0) {
        o.SurfaceWidth = o.ClientWidth;
        o.SurfaceHeight = o.ClientHeight;
    }
    if (o.Every != 0 && o.Frames.empty())
        Fail("--every: only with --frames");
    if (o.Every == 0)
        o.Every = 1;
    if (!o.Png.empty() || !o.Frames.empty()) {
        const int64_t w = o.SurfaceWidth, h = o.SurfaceHeight, bytes = w * h * 4;
        if (w > MaxPictureSide || h > MaxPictureSide || bytes > MaxPictureBytes)
            Fail("a " + std::to_string(w) + "x" + std::to_string(h) + " picture takes " +
                 std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB; the runner draws at most " +
                 std::to_string(MaxPictureSide) + " pixels on a side and " +
                 std::to_string(MaxPictureBytes >> 20) + " MB (--surface or --client)");
    }
    return o;
}

// "-" is standard output.
std::string Shown(const std::string& name)
{
    return name == "-" ? std::string("standard output") : name;
}

// Writes a file whole or not at all: a regular file (or a new name) is replaced through
// ReplaceFile, so a failure leaves no partial file under the name and an older file as
// it was. "-" (standard output) and a device or pipe are streams and written in place.
// Returns "" or what went wrong.
std::string WriteWhole(const std::string& name, const std::function<void(FILE*)>& write)
{
    const auto why = [&](int err) { return "cannot write " + Shown(name) + ": " + std::strerror(err); };
    // Writes to f, checked to the end; 0 or the error.
    const auto writeTo = [&](FILE* f) {
        errno = 0;
        write(f);
        return !std::ferror(f) && std::fflush(f) == 0 ? 0 : errno ? errno : EIO;
    };
    struct stat st {};
    if (name == "-" || (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))) {
        FILE* f = name == "-" ? stdout : std::fopen(name.c_str(), "wb");
        if (!f)
            return why(errno);
        const int err = writeTo(f);
        if (f != stdout && std::fclose(f) != 0 && err == 0)
            return why(errno);
        return err == 0 ? std::string() : why(err);
    }
    const TReplaceResult result = ReplaceFile(name, [&](int fd) {
        const int copy = dup(fd);
        FILE* f = copy >= 0 ? fdopen(copy, "wb") : nullptr;
        if (!f) {
            const int err = errno;
            if (copy >= 0)
                close(copy);
            return err;
        }
        const int err = writeTo(f);
        return std::fclose(f) != 0 && err == 0 ? errno : err;
    });
    return result.Error == 0 ? std::string() : why(result.Error);
}


std::string Fixed(double v, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

void WriteSummary(FILE* f, const Options& o, const TSimulation& sim)
{
    const int32_t n = sim.ActiveCount;
    double sx = 0, sy = 0, speed = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const TParticle& p = sim.Particles[i];
        sx += p.X;
        sy += p.Y;
        speed += std::sqrt(p.VX * p.VX + p.VY * p.VY);
    }
    std::fprintf(f, "%" PRId32 " points, %" PRId64 " ticks on a %" PRId32 "x%" PRId32 " surface\n",
                 n, o.Ticks, o.SurfaceWidth, o.SurfaceHeight);
    if (n > 0)
        std::fprintf(f, "centre of the cloud (%s, %s), mean speed %s pixels per tick\n",
                     Fixed(sx / n, 2).c_str(), Fixed(sy / n, 2).c_str(), Fixed(speed / n, 4).c_str());
}

#if MOLEKUELE_RUNNER_PNG
// The pictures (--png, --frames): drawn by the window's frame code onto an offscreen
// surface of the surface size. After a tick the cloud stands where the frame drew it
// during that tick, because a particle's own move is the last thing that changes it
// within a tick; so drawing it now gives that tick's pixels. With --ticks 0 the seeded
// cloud is drawn.
class Painter {
public:
    Painter(const Options& o, int& argc, char** argv) : FOptions(o)
    {
        // Text needs a font system, a window system does not come into it.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        FApp.emplace(argc, argv);
        LoadParticlePictures(FImages);
        FSurface.emplace(o.SurfaceWidth, o.SurfaceHeight);
    }

    // "" or why there is no surface to draw on.
    std::string Error() const
    {
        if (!FSurface->IsEmpty())
            return {};
        return "cannot allocate a " + std::to_string(FOptions.SurfaceWidth) + "x" +
               std::to_string(FOptions.SurfaceHeight) + " picture";
    }

    // The frame of the cloud as it stands, written as a PNG file; "" or what went wrong.
    std::string Write(const std::string& name, const TSimulation& sim)
    {
        DrawFrameBackground(*FSurface, FOptions.Grid, 0);
        DrawParticles(sim, *FSurface, FImages, FOptions.SurfaceWidth, FOptions.SurfaceHeight);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!FSurface->Image().save(&buffer, "PNG"))
            return "cannot encode the picture for " + name;
        // A file named "-" stays a file: standard output carries the summary.
        const std::string path = name == "-" ? "./-" : name;
        return WriteWhole(path, [&](FILE* f) {
            std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
        });
    }

private:
    const Options& FOptions;
    std::optional<QGuiApplication> FApp;
    TDXImageList FImages;
    std::optional<TDirectDrawSurface> FSurface;
};

#else
// A build without Qt (MOLEKUELE_RUNNER_PNG off, as the arm64 cross build) draws no
// pictures: main refuses --png and --frames before anything would be drawn.
class Painter {
public:
    Painter(const Options&, int&, char**) {}
    std::string Error() const { return "this build of the runner draws no frames"; }
    std::string Write(const std::string&, const TSimulation&) { return Error(); }
};
#endif

// The progress of a long run on standard error, when that is a terminal.
class Progress {
public:
    explicit Progress(int64_t ticks) : FTicks(ticks), FOn(ticks > 1 && isatty(STDERR_FILENO)) {}

    void Tick(int64_t t)
    {
        if (!FOn)
            return;
        const auto now = Clock::now();
        if (now - FLast < std::chrono::milliseconds(500))
            return;
        FLast = now;
        const double seconds = std::chrono::duration<double>(now - FStart).count();
        const double rate = seconds > 0 ? static_cast<double>(t) / seconds : 0.0;
        const int64_t left = rate > 0 ? std::llround(static_cast<double>(FTicks - t) / rate) : 0;
        std::fprintf(stderr, "\rtick %" PRId64 " of %" PRId64 ", %s ticks/s, %" PRId64 ":%02" PRId64 " left ",
                     t, FTicks, Fixed(rate, 1).c_str(), left / 60, left % 60);
        FShown = true;
    }

    // Takes the line away again, before the results or a message.
    void Clear()
    {
        if (FShown)
            std::fprintf(stderr, "\r%*s\r", 79, "");
        FShown = false;
    }

private:
    using Clock = std::chrono::steady_clock;
    const int64_t FTicks;
    const bool FOn;
    bool FShown = false;
    const Clock::time_point FStart = Clock::now();
    // The first tick reports at once, so that a slow start shows it has begun.
    Clock::time_point FLast = FStart - std::chrono::seconds(1);
};

std::string FrameName(const std::string& folder, int64_t number)
{
    char name[40];
    std::snprintf(name, sizeof name, "frame-%06" PRId64 ".png", number);
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = ParseOptions(argc, argv);
    if (!MOLEKUELE_RUNNER_PNG && !o.Png.empty())
        Fail("--png: this build of the runner draws no frames (built without Qt)");
    if (!MOLEKUELE_RUNNER_PNG && !o.Frames.empty())
        Fail("--frames: this build of the runner draws no frames (built without Qt)");

    if (!o.Frames.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.Frames, ec);
        if (ec || !std::filesystem::is_directory(o.Frames))
            return WriteFailed("cannot make the folder " + o.Frames + ": " +
                               (ec ? ec.message() : std::string("a file of that name is in the way")));
    }
    std::optional<Painter> painter;
    if (!o.Png.empty() || !o.Frames.empty()) {
        painter.emplace(o, argc, argv);
        if (const std::string error = painter->Error(); !error.empty())
            return WriteFailed(error);
    }

    TSimulation sim;
    SeedParticles(sim, o.ClientWidth, o.ClientHeight, o.WindowHeight);
    // Before the first tick the count is the parameter's, as the frame will use it.
    sim.ActiveCount = o.Points;

    Progress progress(o.Ticks);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration drawing{};
    for (int64_t t = 1; t <= o.Ticks; ++t) {
        if (o.Reference)
            SimulationStep(sim, o.rfaktor, o.KFaktor, o.Reibung, o.Points, o.SurfaceWidth, o.SurfaceHeight);
        else
            FastSimulationStep(sim, o.rfaktor, o.KFaktor, o.Reibung, o.Points, o.SurfaceWidth, o.SurfaceHeight,
                               o.Threads, o.Step);
        if (!o.Frames.empty() && t % o.Every == 0) {
            const auto drawStart = std::chrono::steady_clock::now();
            const std::string error = painter->Write(FrameName(o.Frames, t / o.Every), sim);
            if (!error.empty()) {
                progress.Clear();
                return WriteFailed(error);
            }
            drawing += std::chrono::steady_clock::now() - drawStart;
        }
        progress.Tick(t);
    }
    // --time counts the steps alone, not the frames written between them.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start - drawing;
    progress.Clear();

    if (o.Time && !o.Reference)
        std::fprintf(stderr, "target %s\n", StepTargetFor(o.Step).Name);
    if (o.Time)
        std::fprintf(stderr, "ms_per_tick %s\n", Fixed(o.Ticks > 0 ? elapsed.count() / o.Ticks : 0.0, 3).c_str());

    const std::string error =
        !o.Dump.empty()
            ? WriteWhole(o.Dump, [&](FILE* f) { std::fputs(DumpText(sim, o.DumpAll ? MaxParticles : sim.ActiveCount).c_str(), f); })
            : WriteWhole("-", [&](FILE* f) { WriteSummary(f, o, sim); });
    if (!error.empty())
        return WriteFailed(error);

    if (!o.Png.empty()) {
        const std::string pngError = painter->Write(o.Png, sim);
        if (!pngError.empty())
            return WriteFailed(pngError);
    }
    return 0;
}
