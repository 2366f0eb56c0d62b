/*
 * Drives OnTimer from a single-shot QTimer. Restart, Release and DoTimer all end in Schedule, the
 * one place that starts the timer, and it counts the wait from the last tick, so the handler's own
 * time is part of the interval.
 */
#include "platform/ui/DXTimer.h"

#include "platform/ui/ExceptionHandler.h"

#include <algorithm>
#include <cmath>

TDXTimer::TDXTimer(TComponent* AOwner) : TComponent(AOwner)
{
    FTimer.setTimerType(Qt::PreciseTimer);
    // Each tick arms the next one itself, so that a held tick is never followed early.
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] { DoTimer(); });
    Restart();
}

TDXTimer::~TDXTimer()
{
    FTimer.stop();
    DestroyComponents();
}

void TDXTimer::SetInterval(int Value)
{
    if (Value < 0)
        Value = 0;
    if (Value == FInterval)
        return;
    FInterval = Value;
    Restart();
}

void TDXTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Restart();
}

void TDXTimer::Hold()
{
    // The flag also keeps Schedule from arming the timer when Hold is called inside OnTimer.
    FHeld = true;
    FTimer.stop();
}

void TDXTimer::Release()
{
    if (!FHeld)
        return;
    FHeld = false;
    Schedule();
}

void TDXTimer::Restart()
{
    FTimer.stop();
    if (!FEnabled)
        return;
    // Fresh clocks keep the time spent disabled out of the lag and the frame rate.
    FLastTick.start();
    FRateClock.start();
    FTicksInSecond = 0;
    Schedule();
}

void TDXTimer::Schedule()
{
    if (!FEnabled || FHeld) {
        FTimer.stop();
        return;
    }
    // At interval 20, a handler that took 7 ms leaves a wait of 13; one that took 35 leaves 0.
    const qint64 wait = std::max<qint64>(0, FInterval - FLastTick.elapsed());
    FTimer.start(static_cast<int>(wait));
}

void TDXTimer::DoTimer()
{
    const qint64 sinceLast = FLastTick.restart();
    // Whole intervals since the last tick: 50 ms at interval 20 gives 2. Interval 0 must not
    // divide.
    const int lag = FInterval > 0 ? static_cast<int>(sinceLast / FInterval) : 0;

    ++FTicksInSecond;
    const qint64 elapsed = FRateClock.elapsed();
    if (elapsed >= 1000) {
        // 61 ticks in 1016 ms give 60.
        FFrameRate = static_cast<int>(std::lround(FTicksInSecond * 1000.0 / static_cast<double>(elapsed)));
        FTicksInSecond = 0;
        FRateClock.restart();
    }
    GuardedEvent(OnTimer, this, lag);
    Schedule();
}
