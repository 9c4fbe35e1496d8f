// Which spreads the page commands keep together: island spreads, and spreads whose pages
// differ in size as they stand in the spread.

#include "module/spread/SpreadUniformity.h"
#include "host/cmd/CmdUtils.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/geometry/ITransform.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <vector>

namespace {

using SpreadUniformityTest = AppTest;

TEST_F(SpreadUniformityTest, IslandsAndSpreadsOfPagesOfDifferentSizesAreNonUniform)
{
    struct Case {
        const char* name;
        std::vector<VokRect> pages;
        VokReal secondPageScale; // applied by the second page's own matrix
        bool island;
        bool nonUniform;
    };
    const Case cases[] = {
        {"equal pages", {{-100, 0, 0, 200}, {0, 0, 100, 200}}, 1, false, false},
        {"a wider page", {{-100, 0, 0, 200}, {0, 0, 150, 200}}, 1, false, true},
        {"a taller page", {{-100, 0, 0, 200}, {0, 0, 100, 201}}, 1, false, true},
        {"a page scaled by its matrix", {{-100, 0, 0, 200}, {0, 0, 100, 200}}, 2, false, true},
        {"an island of equal pages", {{-100, 0, 0, 200}, {0, 0, 100, 200}}, 1, true, true},
        {"no pages", {}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadFixture doc;
        const UID spread = doc.AddSpread(c.pages);
        {
            CmdUtils::AutoUndoSequencePtr building(doc.DataBase());
            InterfacePtr<IIslandSpreadData>(doc.DataBase(), spread)->Set(c.island ? kTrue : kFalse);
            if (c.pages.size() > 1) {
                InterfacePtr<ITransform> page(doc.DataBase(), doc.Spread(spread)->GetPageUIDAt(1));
                page->SetInnerToParentMatrix(
                    VokMatrix::Scale(c.secondPageScale, 1) * page->GetInnerToParentMatrix());
            }
        }
        EXPECT_EQ(bool(IsSpreadNonUniform(doc.Spread(spread).get())), c.nonUniform);
        EXPECT_EQ(bool(IsSpreadNonUniformAt(UIDRef(doc.DataBase(), spread))), c.nonUniform);
    }
}

} // namespace
