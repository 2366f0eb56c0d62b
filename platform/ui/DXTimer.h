#pragma once
// TDXTimer: the frame timer. While Enabled it calls OnTimer from the event loop at most
// once per Interval milliseconds, counted from the start of one tick to the start of the
// next; it goes on ticking while a modal dialog waits, since the dialog runs an event
// loop of its own. A handler whose tick goes on after it returns (on another thread)
// calls Hold, and Release once the tick is done: no tick starts in between. FrameRate
// is the number of ticks started in the last measured second, measured anew about once
// a second.

#include "platform/ui/Classes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

using TDXTimerEvent = std::function<void(TObject* Sender, int LagCount)>;

class TDXTimer : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TDXTimer(TComponent* AOwner);
    ~TDXTimer() override;

    int Interval() const { return FInterval; }
    void SetInterval(int Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Kept for form descriptions; the timer ticks whichever application is active.
    bool ActiveOnly() const { return FActiveOnly; }
    void SetActiveOnly(bool Value) { FActiveOnly = Value; }

    int FrameRate() const { return FFrameRate; }

    // The tick that OnTimer started is still running: no tick until Release.
    void Hold();
    // The held tick is done: the next one comes Interval after the held one started,
    // at once if that time has passed.
    void Release();
    bool Held() const { return FHeld; }

    TDXTimerEvent OnTimer;

    // One tick as the event loop gives it; public so tests can drive the timer.
    void DoTimer();

private:
    void Restart();
    // Arms the timer for the next tick, unless disabled or held.
    void Schedule();

    QTimer FTimer;
    QElapsedTimer FLastTick;  // since the start of the last tick (or of the timer)
    QElapsedTimer FRateClock;
    int FInterval = 1000;
    bool FEnabled = true;
    bool FActiveOnly = true;
    bool FHeld = false;
    int FFrameRate = 0;
    int FTicksInSecond = 0;
};
