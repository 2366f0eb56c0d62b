#pragma once
// A shown, active form with a neighbour edit, so that a test can take the focus away
// from the edit under test as a user would; errors reaching the application's handler
// are collected instead of shown.

#include "platform/ui/Edits.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

class FocusFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldHook = SetExceptionHook([this](const std::string& m) { messages.push_back(m); });
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        neighbour = new TEdit(form.get());
        neighbour->SetBounds(0, 250, 100, 24);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        SetExceptionHook(std::move(FOldHook));
    }
    // Puts the focus into the control, then moves it to the neighbour.
    void Enter(TControl* control)
    {
        control->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(control->Focused());
    }
    void Leave()
    {
        neighbour->SetFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<TForm> form;
    TEdit* neighbour = nullptr;
    std::vector<std::string> messages;

private:
    TExceptionHook FOldHook;
};
