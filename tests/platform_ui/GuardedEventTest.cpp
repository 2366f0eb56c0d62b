/*
 * Checks how GuardedEvent calls a handler: an empty std::function is passed over, reference
 * arguments carry results back, and an exception becomes a message for the exception hook. The
 * fixture installs a hook that collects these messages and restores the previous one after each
 * test.
 */
#include "platform/core/Errors.h"
#include "platform/ui/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class GuardedEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldHook = SetExceptionHook([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override { SetExceptionHook(std::move(FOldHook)); }

    std::vector<std::string> messages;

private:
    TExceptionHook FOldHook;
};

TEST_F(GuardedEventTest, WithoutAHandlerNothingHappens)
{
    std::function<void(int)> event;
    GuardedEvent(event, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(GuardedEventTest, CallsTheHandlerWithItsArgumentsByReference)
{
    int seen = 0;
    std::function<void(int, int&)> event = [&](int value, int& result) {
        seen = value;
        result = 2 * value;
    };
    int result = 0;
    GuardedEvent(event, 21, result);
    EXPECT_EQ(seen, 21);
    EXPECT_EQ(result, 42);  // a handler's answer (like a close action) reaches the caller
    EXPECT_TRUE(messages.empty());
}

TEST_F(GuardedEventTest, AnErrorOfTheHandlerIsShownAndGoesNoFurther)
{
    std::function<void()> event = [] { throw EConvertError("kein Wert"); };
    // If the exception escaped this call, the test would fail here; reaching the comparison shows
    // that the caller carries on normally.
    GuardedEvent(event);
    EXPECT_EQ(messages, std::vector<std::string>{"kein Wert"});
}

}  // namespace
