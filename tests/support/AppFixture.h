#pragma once
// The one application fixture: the headless application with the page module loaded from
// its file, started once for the whole test run.

#include "app/session/Application.h"

#include <gtest/gtest.h>

Application& TheApp();

/// Each test starts with an empty undo history and no global error.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
