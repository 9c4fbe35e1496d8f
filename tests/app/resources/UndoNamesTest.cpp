// The undo names that commands give as string keys have their text in the string tables, so
// the undo history never shows a bare key.

#include "host/base/VokString.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/ICommand.h"
#include "host/om/IObjectModel.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Every class ID that the application and the module give out lies below this.
constexpr uint32 kClassIDsEnd = 0x20000;

TEST_F(AppTest, EveryUndoNameThatIsAKeyHasItsText)
{
    std::vector<std::string> keysWithoutText;
    int32 keyed = 0;
    for (uint32 id = 1; id < kClassIDsEnd; ++id) {
        const ClassID cls{id};
        if (!TheObjectModel().ClassHasInterface(cls, ICommand::kIID) || !TheObjectModel().CanCreate(cls))
            continue;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        ASSERT_TRUE(cmd) << std::hex << id;
        const VokString name = cmd->CreateName();
        if (!name.IsTranslatable())
            continue;
        ++keyed;
        if (!StringTable::Find(name.GetText()))
            keysWithoutText.push_back(name.GetText());
    }
    // The scan reached the commands: several of them name their step by a key.
    EXPECT_GT(keyed, 10);
    EXPECT_EQ(keysWithoutText, std::vector<std::string>{});
}

} // namespace
