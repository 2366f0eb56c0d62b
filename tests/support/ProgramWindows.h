#pragma once
// The main window and the parameter window, made as the program makes them and owned
// by one component that ends with each test. Fixtures that need more derive from it
// and call its SetUp first.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "controls/Myedit.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Myedit::RegisterMyeditClasses();
        app = std::make_unique<TComponent>(nullptr);
        Form1 = new TForm1(app.get());
        Form2 = new TForm2(app.get());
    }
    void TearDown() override
    {
        app.reset();
        Form1 = nullptr;
        Form2 = nullptr;
    }

    std::unique_ptr<TComponent> app;
};
