// molekuele-sim: seeds the cloud as the main window would, runs ticks as the frame
// would, and reports. See the README for the options.

#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Step.h"

#if MOLEKUELE_RUNNER_PNG
#include "app/Frame.h"

#include <QGuiApplication>
#include <QImage>
#endif

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Options {
    int32_t clientWidth = 1024, clientHeight = 768;
    int32_t windowHeight = -1;                // default: the client height
    int32_t surfaceWidth = -1, surfaceHeight = -1;  // default: the client size
    double kfaktor = 10.0, rfaktor = 10.0, reibung = 0.0;
    int32_t points = 40;
    int64_t ticks = 1;
    std::string dump;
    bool dumpAll = false;
    bool time = false;
    std::string png;     // --png: the last tick's frame as the window shows it
    bool grid = false;   // --grid: that frame with "Gitter" ticked
    int32_t threads = DefaultStepThreads();
    bool reference = false;  // --reference: the plain step instead of the fast one
    TStepSettings step;      // the fast step's defaults; --simd picks its target
};

constexpr char Usage[] =
    "usage: molekuele-sim [--client WxH] [--window-height N] [--surface WxH]\n"
    "                     [--kfaktor V] [--rfaktor V] [--reibung V] [--points N] [--ticks T]\n"
    "                     [--dump FILE] [--dump-all] [--time] [--threads N] [--reference]\n"
    "                     [--png FILE] [--grid] [--simd NAME|list]\n"
    "Seeds the cloud as the main window does, runs the ticks and reports; the README\n"
    "describes every option.\n";

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "molekuele-sim: %s\n", message.c_str());
    std::exit(2);
}

template <typename T>
T ParseNumber(std::string_view option, std::string_view text, T low, T high)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a number in " +
             std::to_string(low) + ".." + std::to_string(high));
    return value;
}

double ParseReal(std::string_view option, std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a real number");
    return value;
}

void ParseSize(std::string_view option, std::string_view text, int32_t& w, int32_t& h)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        Fail(std::string(option) + ": '" + std::string(text) + "' is not a size WxH");
    w = ParseNumber<int32_t>(option, text.substr(0, x), 1, 100000);
    h = ParseNumber<int32_t>(option, text.substr(x + 1), 1, 100000);
}

// --simd: "list" prints the fast step's targets this processor runs, best first, and ends
// the program; a name picks that target.
int64_t ParseTarget(std::string_view name)
{
    if (name == "list") {
        for (const TStepTarget& t : StepTargets())
            std::printf("%s\n", t.Name);
        std::exit(0);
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
        auto value = [&]() -> std::string_view {
            if (k + 1 >= argc)
                Fail(std::string(arg) + ": needs a value");
            return argv[++k];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (arg == "--client")
            ParseSize(arg, value(), o.clientWidth, o.clientHeight);
        else if (arg == "--window-height")
            o.windowHeight = ParseNumber<int32_t>(arg, value(), 1, 100000);
        else if (arg == "--surface")
            ParseSize(arg, value(), o.surfaceWidth, o.surfaceHeight);
        else if (arg == "--kfaktor")
            o.kfaktor = ParseReal(arg, value());
        else if (arg == "--rfaktor")
            o.rfaktor = ParseReal(arg, value());
        else if (arg == "--reibung")
            o.reibung = ParseReal(arg, value());
        else if (arg == "--points")
            o.points = ParseNumber<int32_t>(arg, value(), INT32_MIN, INT32_MAX);
        else if (arg == "--ticks")
            o.ticks = ParseNumber<int64_t>(arg, value(), 0, INT64_MAX);
        else if (arg == "--dump")
            o.dump = value();
        else if (arg == "--dump-all")
            o.dumpAll = true;
        else if (arg == "--time")
            o.time = true;
        else if (arg == "--threads")
            o.threads = ParseNumber<int32_t>(arg, value(), 1, 30);
        else if (arg == "--reference")
            o.reference = true;
        else if (arg == "--png")
            o.png = value();
        else if (arg == "--grid")
            o.grid = true;
        else if (arg == "--simd")
            o.step.Target = ParseTarget(value());
        else
            Fail(std::string(arg) + ": unknown argument (--help lists them)");
    }
    if (o.windowHeight < 0)
        o.windowHeight = o.clientHeight;
    if (o.surfaceWidth < 0) {
        o.surfaceWidth = o.clientWidth;
        o.surfaceHeight = o.clientHeight;
    }
    return o;
}

// One line per particle: i X Y VX VY Sprite CellX CellY Next Skip, the doubles in
// C hex-float form, so that other tools can compare the cloud bit for bit.
bool WriteDump(const std::string& path, int32_t count)
{
    FILE* f = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::setlocale(LC_NUMERIC, "C");  // %a writes the locale's radix character
    for (int32_t i = 1; i <= count; ++i) {
        const TParticle& p = Particles[i];
        std::fprintf(f, "%" PRId32 " %a %a %a %a %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 "\n",
                     i, p.X, p.Y, p.VX, p.VY, p.Sprite, p.CellX, p.CellY, p.Next, p.Skip);
    }
    const bool ok = !std::ferror(f);
    return (f == stdout ? std::fflush(f) == 0 : std::fclose(f) == 0) && ok;
}

std::string Fixed(double v, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

void PrintSummary(const Options& o)
{
    const int32_t n = ActiveCount;
    double sx = 0, sy = 0, speed = 0;
    for (int32_t i = 1; i <= n; ++i) {
        sx += Particles[i].X;
        sy += Particles[i].Y;
        speed += std::sqrt(Particles[i].VX * Particles[i].VX + Particles[i].VY * Particles[i].VY);
    }
    std::printf("%" PRId32 " points, %" PRId64 " ticks on a %" PRId32 "x%" PRId32 " surface\n",
                n, o.ticks, o.surfaceWidth, o.surfaceHeight);
    if (n > 0)
        std::printf("centre of the cloud (%s, %s), mean speed %s pixels per tick\n",
                    Fixed(sx / n, 2).c_str(), Fixed(sy / n, 2).c_str(), Fixed(speed / n, 4).c_str());
}

// --png: the frame of the last tick, drawn by the window's frame code onto an offscreen
// surface of the surface size. The ticks above have already moved the cloud; drawing it
// now where it stands gives the pixels the frame drew during that tick, because a
// particle's own move is the last thing that changes it within a tick. With --ticks 0
// the seeded cloud is drawn.
#if MOLEKUELE_RUNNER_PNG
bool WritePng(const Options& o, int argc, char** argv)
{
    // Text needs a font system, a window system does not come into it.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    TDXImageList images;
    LoadParticlePictures(images);
    TDirectDrawSurface surface(o.surfaceWidth, o.surfaceHeight);
    DrawFrameBackground(surface, o.grid, 0);
    DrawParticles(surface, images, o.surfaceWidth, o.surfaceHeight);
    return surface.Image().save(QString::fromStdString(o.png), "PNG");
}
#else
// A build without Qt (MOLEKUELE_RUNNER_PNG off, as the arm64 cross build) draws no frames.
bool WritePng(const Options&, int, char**) { return false; }
#endif

}  // namespace

int main(int argc, char** argv)
{
    const Options o = ParseOptions(argc, argv);
    if (!MOLEKUELE_RUNNER_PNG && !o.png.empty())
        Fail("--png: this build of the runner draws no frames (built without Qt)");

    SeedParticles(o.clientWidth, o.clientHeight, o.windowHeight);
    // Before the first tick the count is the parameter's, as the frame will use it.
    ActiveCount = o.points > MaxParticles ? MaxParticles : o.points;

    const bool progress = isatty(STDERR_FILENO) && o.ticks > 1;
    auto lastReport = std::chrono::steady_clock::now();
    const auto start = std::chrono::steady_clock::now();
    for (int64_t t = 1; t <= o.ticks; ++t) {
        if (o.reference)
            SimulationStep(o.rfaktor, o.kfaktor, o.reibung, o.points, o.surfaceWidth, o.surfaceHeight);
        else
            FastSimulationStep(o.rfaktor, o.kfaktor, o.reibung, o.points, o.surfaceWidth, o.surfaceHeight,
                               o.threads, o.step);
        if (progress && std::chrono::steady_clock::now() - lastReport > std::chrono::milliseconds(500)) {
            lastReport = std::chrono::steady_clock::now();
            std::fprintf(stderr, "\rtick %" PRId64 " of %" PRId64, t, o.ticks);
        }
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (progress)
        std::fprintf(stderr, "\r%*s\r", 40, "");

    if (o.time && !o.reference)
        std::fprintf(stderr, "target %s\n", StepTargetFor(o.step).Name);
    if (o.time)
        std::fprintf(stderr, "ms_per_tick %s\n", Fixed(o.ticks > 0 ? elapsed.count() / o.ticks : 0.0, 3).c_str());

    if (!o.dump.empty()) {
        const int32_t count = o.dumpAll ? MaxParticles : (o.points < 0 ? 0 : ActiveCount);
        if (!WriteDump(o.dump, count)) {
            std::fprintf(stderr, "molekuele-sim: cannot write %s: %s\n", o.dump.c_str(), std::strerror(errno));
            return 1;
        }
    } else {
        PrintSummary(o);
    }

    if (!o.png.empty() && !WritePng(o, argc, argv)) {
        std::fprintf(stderr, "molekuele-sim: cannot write %s\n", o.png.c_str());
        return 1;
    }
    return 0;
}
