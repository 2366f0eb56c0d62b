#pragma once
// TDXTimer: the frame timer. While Enabled it calls OnTimer from the event loop at most
// once per Interval milliseconds; it goes on ticking while a modal dialog waits, since
// the dialog runs an event loop of its own. FrameRate is the number of ticks in the
// last measured second, measured anew about once a second.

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

    TDXTimerEvent OnTimer;

    // One tick as the event loop gives it; public so tests can drive the timer.
    void DoTimer();

private:
    void Restart();

    QTimer FTimer;
    QElapsedTimer FLastTick;
    QElapsedTimer FRateClock;
    int FInterval = 1000;
    bool FEnabled = true;
    bool FActiveOnly = true;
    int FFrameRate = 0;
    int FTicksInSecond = 0;
};
