#pragma once
// The application's handler for errors raised while Qt runs our code. Qt must never
// see a C++ exception: every event override, slot and timer tick of ours runs its body
// through Guarded(), so an error shows its message in a message box and the program
// goes on with the next event.

#include <functional>
#include <string>
#include <utility>

// The text shown for the exception in flight; call inside a catch block.
std::string CurrentExceptionMessage();

// Shows the message of the exception in flight; call inside a catch block.
void HandleException();

// Shows a message as the handler would (a modal box, or the installed hook).
void ShowExceptionMessage(const std::string& Message);

// Replaces the message box, for example in tests or in the headless runner; an empty
// hook restores the box. Returns the hook that was in place.
using TExceptionHook = std::function<void(const std::string& Message)>;
TExceptionHook SetExceptionHook(TExceptionHook Hook);

template <class F>
void Guarded(F&& Body) noexcept
{
    try {
        std::forward<F>(Body)();
    } catch (...) {
        HandleException();
    }
}

// Fires an event inside the guard: calls Event(Args...) when a handler is set, so that
// what the handler throws is shown as by Guarded. Every event of a control fires so:
//
//   GuardedEvent(OnClick, this);
template <class E, class... A>
void GuardedEvent(const E& Event, A&&... Args) noexcept
{
    Guarded([&] {
        if (Event)
            Event(std::forward<A>(Args)...);
    });
}
