// The WebAssembly side of the browser page, bound for JavaScript with embind: the cloud
// and its frames, which the page's worker runs and has drawn here, the runner's option
// readers, and the edits' rules (EditRules.h) and the [Form2] store (FormStore.h), which
// the page itself asks. Texts cross as byte strings: one JavaScript character per byte.

#include "frame/FrameRules.h"
#include "platform/core/NumberReaders.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/ParticlePictures.h"
#include "sim/Dump.h"
#include "sim/FastStep.h"
#include "sim/Particles.h"
#include "sim/Simulation.h"
#include "sim/Step.h"
#include "sim/Tick.h"
#include "tools/OptionNumbers.h"
#include "web/EditRules.h"
#include "web/FormStore.h"

#include <emscripten/bind.h>
#include <emscripten/em_asm.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- The cloud -------------------------------------------------------------------

// The page's one cloud; the worker that holds this module runs it.
std::unique_ptr<TSimulation> Cloud = std::make_unique<TSimulation>();

// The most threads a step takes here: one more than the module's pool, or one.
int32_t MaxThreads()
{
#if MOLEKUELE_WEB_THREADS
    return std::max(1, EM_ASM_INT({ return PThread.unusedWorkers.length + PThread.runningWorkers.length; }) + 1);
#else
    return 1;
#endif
}

// The window's seeding and the frame's tick, as the headless runner does them.
void StartCloud(int32_t ClientWidth, int32_t ClientHeight, int32_t WindowHeight, int32_t Points)
{
    // Every cloud starts from a fresh store and generator, as the program starts with.
    Cloud = std::make_unique<TSimulation>();
    SeedParticles(*Cloud, ClientWidth, ClientHeight, WindowHeight);
    // Before the first tick the count is the parameter's, as the frame will use it.
    Cloud->ActiveCount = Points;
}

// The fast step on up to Threads threads where the module has them (a page isolated
// across origins), else on one.
void Tick(double rfaktor, double KFaktor, double Reibung, int32_t Points, int32_t Width, int32_t Height,
          int32_t Threads)
{
    TTickValues values;
    values.KFaktor = KFaktor;
    values.rfaktor = rfaktor;
    values.Reibung = Reibung;
    values.Points = Points;
    RunTick(*Cloud, values, Width, Height, std::clamp(Threads, 1, MaxThreads()), TStepSettings{});
}

// The headless runner's --dump text of particles 1..count.
std::string Dump(int32_t count)
{
    return DumpText(*Cloud, count);
}

std::string StepTargetName()
{
    return StepTargetFor(TStepSettings{}).Name;
}

// The scripting options' numbers, read by the headless runner's own readers: the value,
// or NaN for a text the runner refuses.
double OptionWhole(const std::string& Text, int32_t Low, int32_t High)
{
    const std::optional<int32_t> value = ReadOptionNumber<int32_t>(Text, Low, High);
    return value ? *value : std::nan("");
}

double OptionReal(const std::string& Text)
{
    const std::optional<double> value = ReadOptionReal(Text);
    return value ? *value : std::nan("");
}

// ---- The frame ---------------------------------------------------------------------
// The desktop frame's pixels, as RGBA bytes for a canvas: white, the grid's grey lines,
// the frame-rate text the page rendered, then each active particle's 5 x 5 dot in index
// order. Where lines and dots go and what the dots look like are the window's own rules
// (frame/FrameRules.h, platform/ui/ParticlePictures.h), which need no Qt; the drawing
// itself is done here, as the window's surface needs Qt.

// A canvas pixel, read as one little-endian word: 0xAABBGGRR.
constexpr uint32_t Rgba(uint32_t Rgb)
{
    return 0xFF000000u | ((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | ((Rgb >> 16) & 0xFF);
}

constexpr uint32_t White = Rgba(FrameGround);
constexpr uint32_t Grey = Rgba(GridColor);

std::vector<uint32_t> FramePixels;
std::vector<uint32_t> TextPixels;
int32_t TextWidth = 0, TextHeight = 0;

// Each visible pixel of the active particles' dots on a W x H surface, in drawing order
// (higher indices over lower ones), as Pixel(x, y, colour).
template <typename F>
void ForEachDotPixel(int32_t W, int32_t H, F Pixel)
{
    for (int32_t i = 1; i <= Cloud->ActiveCount; ++i) {
        const TParticle& p = Cloud->Particles[i];
        if (!(W > p.X && H > p.Y) || p.Sprite < 0 || p.Sprite >= ParticlePictureCount)
            continue;
        const double rx = RoundHalfEven(p.X), ry = RoundHalfEven(p.Y);
        if (!(rx > -8.0 && ry > -8.0))
            continue;
        const auto picture = ParticlePicture(p.Sprite);
        const int32_t X = static_cast<int32_t>(rx), Y = static_cast<int32_t>(ry);
        constexpr int32_t S = ParticlePictureSize;
        for (int32_t y = std::max(0, -Y); y < std::min(S, H - Y); ++y)
            for (int32_t x = std::max(0, -X); x < std::min(S, W - X); ++x) {
                const uint32_t c = picture[static_cast<size_t>(y * S + x)];
                if (c != ParticlePictureClear)
                    Pixel(X + x, Y + y, Rgba(c));
            }
    }
}

// How the page renders the frame-rate text: the window frame's words, colours and size,
// the colours as CSS.
struct TFrameTextLook {
    std::string Prefix, Color, Ground;
    int32_t Pixels;
};

TFrameTextLook FrameTextLook()
{
    const auto css = [](uint32_t Rgb) {
        char text[8];
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(Rgb));
        return std::string(text);
    };
    return {FrameTextPrefix, css(FrameTextColor), css(FrameGround), FrameTextPoints * 96 / 72};
}

// Room for the frame-rate text's pixels, which the page writes before the next frame.
uintptr_t TextBuffer(int32_t Width, int32_t Height)
{
    TextWidth = std::max(Width, 0);
    TextHeight = std::max(Height, 0);
    TextPixels.assign(static_cast<size_t>(TextWidth) * TextHeight, White);
    return reinterpret_cast<uintptr_t>(TextPixels.data());
}

// The frame of a W x H surface. At Scale 1, the frame-rate text is in it; at a higher
// Scale (device pixels per surface pixel, a whole number) it is left white there, and
// TextCell gives that corner at the device's resolution.
uintptr_t DrawFrame(int32_t W, int32_t H, bool Gitter, int32_t Scale)
{
    W = std::max(W, 0);
    H = std::max(H, 0);
    FramePixels.assign(static_cast<size_t>(W) * H, White);
    uint32_t* px = FramePixels.data();
    const auto at = [&](int32_t x, int32_t y) -> uint32_t& { return px[static_cast<size_t>(y) * W + x]; };
    if (Gitter) {
        // Lines from edge to edge, the end point on the far edge left out.
        for (int32_t i = 1; i < GridCells; ++i) {
            const int32_t x = GridLine(i, W);
            if (x >= 0 && x < W)
                for (int32_t y = 0; y < H; ++y)
                    at(x, y) = Grey;
        }
        for (int32_t i = 1; i < GridCells; ++i) {
            const int32_t y = GridLine(i, H);
            if (y >= 0 && y < H)
                for (int32_t x = 0; x < W; ++x)
                    at(x, y) = Grey;
        }
    }
    // The text on its white cell, at the top left.
    if (Scale <= 1)
        for (int32_t y = 0; y < std::min(TextHeight, H); ++y)
            for (int32_t x = 0; x < std::min(TextWidth, W); ++x)
                at(x, y) = TextPixels[static_cast<size_t>(y) * TextWidth + x];
    else
        for (int32_t y = 0; y < std::min((TextHeight + Scale - 1) / Scale, H); ++y)
            for (int32_t x = 0; x < std::min((TextWidth + Scale - 1) / Scale, W); ++x)
                at(x, y) = White;
    // The dots where the tick left the particles, higher indices over lower ones.
    ForEachDotPixel(W, H, [&](int32_t x, int32_t y, uint32_t c) { at(x, y) = c; });
    return reinterpret_cast<uintptr_t>(px);
}

// The frame-rate text's corner at Scale device pixels per surface pixel: the text as the
// page rendered it at that resolution, and the dots over it, each of their pixels a
// Scale x Scale square, as the rest of the frame shows them.
std::vector<uint32_t> CellPixels;
uintptr_t TextCell(int32_t W, int32_t H, int32_t Scale)
{
    CellPixels = TextPixels;
    const int32_t cw = TextWidth, ch = TextHeight;
    ForEachDotPixel(std::max(W, 0), std::max(H, 0), [&](int32_t x, int32_t y, uint32_t c) {
        for (int32_t dy = 0; dy < Scale; ++dy)
            for (int32_t dx = 0; dx < Scale; ++dx) {
                const int32_t X = x * Scale + dx, Y = y * Scale + dy;
                if (X < cw && Y < ch)
                    CellPixels[static_cast<size_t>(Y) * cw + X] = c;
            }
    });
    return reinterpret_cast<uintptr_t>(CellPixels.data());
}

}  // namespace

// hwy::SupportedTargets lives in Highway's library, of which there is no WebAssembly
// build; this build compiles one target, the portable one, and that runs everywhere.
namespace hwy {
HWY_DLLEXPORT int64_t SupportedTargets()
{
    return HWY_STATIC_TARGET;
}
}  // namespace hwy

EMSCRIPTEN_BINDINGS(molekuele)
{
    using namespace emscripten;
    constant("MaxParticles", MaxParticles);
    function("StartCloud", &StartCloud);
    function("Tick", &Tick);
    function("MaxThreads", &MaxThreads);
    function("Dump", &Dump);
    function("StepTargetName", &StepTargetName);
    function("OptionWhole", &OptionWhole);
    function("OptionReal", &OptionReal);
    function("FrameTextLook", &FrameTextLook);
    value_object<TFrameTextLook>("TFrameTextLook")
        .field("Prefix", &TFrameTextLook::Prefix)
        .field("Color", &TFrameTextLook::Color)
        .field("Ground", &TFrameTextLook::Ground)
        .field("Pixels", &TFrameTextLook::Pixels);
    function("TextBuffer", &TextBuffer);
    function("DrawFrame", &DrawFrame);
    function("TextCell", &TextCell);
    function("EditValue", &EditValue);
    function("EditChanged", &EditChanged);
    function("EditLeft", &EditLeft);
    value_object<TPanelValues>("TPanelValues")
        .field("KFaktor", &TPanelValues::KFaktor)
        .field("rfaktor", &TPanelValues::rfaktor)
        .field("Reibung", &TPanelValues::Reibung)
        .field("Points", &TPanelValues::Points)
        .field("Gitter", &TPanelValues::Gitter)
        .field("Unterdruk", &TPanelValues::Unterdruk);
    function("DesignedValues", &DesignedValues);
    function("LoadForm", &LoadForm);
    function("IniProblem", &IniProblem);
    function("SaveForm", &SaveForm);
    value_object<TIniParts>("TIniParts")
        .field("Problem", &TIniParts::Problem)
        .field("Prefix", &TIniParts::Prefix)
        .field("Form", &TIniParts::Form)
        .field("Suffix", &TIniParts::Suffix);
    value_object<TIniTexts>("TIniTexts")
        .field("KFaktor", &TIniTexts::KFaktor)
        .field("rfaktor", &TIniTexts::rfaktor)
        .field("Reibung", &TIniTexts::Reibung)
        .field("Points", &TIniTexts::Points)
        .field("Gitter", &TIniTexts::Gitter)
        .field("Unterdruk", &TIniTexts::Unterdruk);
    function("IniParts", &IniParts);
    function("FormTexts", &FormTexts);
    function("WriteForm", &WriteForm);
}
