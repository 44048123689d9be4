// A test program that links the form registry runs every test under the rules the
// program installs at its start (ReturnForms::installProgramRules), as the program
// itself runs: a copy between tables stores each text in its target column's form.

#include <gtest/gtest.h>

#include "ReturnForms.h"

namespace {

class ProgramRules : public ::testing::Environment {
public:
    void SetUp() override { ReturnForms::installProgramRules(); }
};

::testing::Environment* const kProgramRules = ::testing::AddGlobalTestEnvironment(new ProgramRules);

} // namespace
