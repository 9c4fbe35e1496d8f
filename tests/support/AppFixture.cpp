#include "tests/support/AppFixture.h"

#include "host/base/ErrorUtils.h"
#include "host/db/Transaction.h"

namespace {
std::unique_ptr<Application> gApp;

class AppEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { gApp = Application::Start({.modulePath = QUIRE_MODULE_PATH}); }
    void TearDown() override
    {
        UndoHistory::Clear();
        gApp.reset();
    }
};

[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
} // namespace

Application& TheApp()
{
    return *gApp;
}

void AppTest::SetUp()
{
    UndoHistory::Clear();
    ErrorUtils::VokClearGlobalErrorCode();
}

void AppTest::TearDown()
{
    UndoHistory::Clear();
}
