#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProgramUnderTest.h"
#include "ScreenReader.h"

// A desktop test fixture whose program is read as a screen reader reads it: the reader's
// buses start first, and the program, started with what it needs to be read, after
// beforeStart() has prepared its folder. Without an accessibility bus the test is skipped,
// unless the run asks for the desktop tests (TALLYFORM_DESKTOP_TESTS=required), where it
// fails.
template <typename Base>
class ReadProgram : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_TRUE(runtime.isValid());
        if (!reader.start(runtime.path())) {
            // No accessibility bus to read the program with (at-spi2-core missing).
            if (qEnvironmentVariable("TALLYFORM_DESKTOP_TESTS") == QLatin1String("required"))
                FAIL() << reader.error().toStdString();
            GTEST_SKIP() << reader.error().toStdString();
        }
        QProcessEnvironment readable;
        reader.addTo(readable);
        program.addEnvironment(readable);
        beforeStart();
        if (this->HasFatalFailure())
            return;
        ASSERT_TRUE(program.start());
    }
    // What the program folder needs before the program starts.
    virtual void beforeStart() {}

    QTemporaryDir runtime;
    ScreenReader reader;
    ProgramUnderTest program{this->session};
};
