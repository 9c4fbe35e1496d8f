#pragma once
// The one application fixture: the headless application with the page module loaded from
// its file, started once for the whole test run.

#include "app/session/Application.h"

#include <gtest/gtest.h>

Application& TheApp();

/// Each test starts with the application as it started: its defaults database (preferences,
/// presets and every other object in it) as it was, the locale, services and working folder it
/// had, no document open, an empty undo history and no global error.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
