// Pages of a size from a resolution other than 72 ppi come out alike whichever command makes
// or resizes them: their spread carries the pixel scale, once, and the page itself none.

#include "app/document/CreateDocument.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr VokReal kResolution = 144;
// 72 / 144 = 0.5, so a page of 200 by 300 must show as 100 by 150 on the pasteboard.
constexpr VokReal kScale = 72 / kResolution;
const VokPageSize kSize(200, 300, VokPoint{kResolution, kResolution});

NewDocOptionValues ScaledOptions()
{
    NewDocOptionValues options;
    // The size and the two scales are separate options, and both are filled in from the same
    // resolution.
    options.pageSize = kSize;
    options.pageCount = 3;
    options.horizontalPixelScale = kScale;
    options.verticalPixelScale = kScale;
    return options;
}

/// Fills data for the document's page set-up or page size command: the size at its scale.
void FillSetup(IDocSetupCmdData& data, IDataBase* db)
{
    // The same data serves both commands: the size, three pages, two to a spread.
    data.Set(UIDRef(db, db->GetRootUID()), kSize, 3, 2, kFalse, 0, kFalse);
    data.SetPixelScale({kScale, kScale});
}

ErrorCode InsertPage(IDataBase* db, const VokPageSize& size)
{
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    return RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
        // Adds one page, with -1 for the end of the last spread. The size may also be one of the
        // markers for the document's or the neighbour's size.
        CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
            UIDRef(db, spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1)), 1, -1, nullptr, nullptr, size);
        // Turns on fill mode, in which the command regroups pages over the spreads.
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
    });
}

TEST_F(AppTest, PagesOfAScaledSizeComeOutAlikeFromEveryCommand)
{
    struct Case {
        const char* name;
        NewDocOptionValues options;
        // Runs on the document just made. Cases with default options must get the scale from the
        // command itself, while the insert cases start scaled and must pass the scale on to the
        // new page.
        std::function<ErrorCode(IDataBase*)> change;
    };
    const Case cases[] = {
        {"new document", ScaledOptions(), [](IDataBase*) { return kNoError; }},
        {"page set-up", NewDocOptionValues{},
            [](IDataBase* db) {
                return RunCommand(kSetPageSetupPrefsCmdBoss,
                    [&](ICommand& cmd) { FillSetup(*CmdUtils::DataOf<IDocSetupCmdData>(&cmd), db); });
            }},
        {"page size command", NewDocOptionValues{},
            [](IDataBase* db) {
                return RunCommand(kSetPageSizeCmdBoss,
                    [&](ICommand& cmd) { FillSetup(*CmdUtils::DataOf<IDocSetupCmdData>(&cmd), db); });
            }},
        {"insert pages of the document's size", ScaledOptions(),
            [](IDataBase* db) { return InsertPage(db, kVokPageSizeDefault); }},
        {"insert pages of a given size", ScaledOptions(),
            [](IDataBase* db) { return InsertPage(db, kSize); }},
        {"insert pages of the neighbour's size", ScaledOptions(),
            [](IDataBase* db) { return InsertPage(db, kVokPageSizeNeighbor); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the interface pointers in this pass, so they are released before the
        // database is.
        std::unique_ptr<IDataBase> db = CreateDocument(c.options);
        ASSERT_TRUE(db);
        ASSERT_EQ(c.change(db.get()), kNoError);
        // The spreads are counted after the change, so those it added are checked as well.
        InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
        for (int32 i = 0; i < spreads->CountSpreads(); ++i) {
            InterfacePtr<ISpread> spread(db.get(), spreads->GetSpreadUIDAt(i));
            // This is the spread's own matrix, in which a and d hold the horizontal and vertical
            // scale.
            const VokMatrix m = InterfacePtr<ITransform>(spread, ITransform::kIID)->GetInnerToParentMatrix();
            EXPECT_NEAR(m.a, kScale, kRealTolerance) << "spread " << i;
            EXPECT_NEAR(m.d, kScale, kRealTolerance) << "spread " << i;
            for (int32 p = 0; p < spread->CountPages(); ++p) {
                SCOPED_TRACE("spread " + std::to_string(i) + " page " + std::to_string(p));
                InterfacePtr<IGeometry> page(spread->QueryPageAt(p));
                // Takes the page's box through its own and its spread's transforms together. A
                // scale carried by both would give 50 by 75, and one carried by neither 200 by
                // 300, so this catches what the spread's matrix alone cannot show.
                const VokRect placed = InterfacePtr<ITransform>(page, ITransform::kIID)
                                           ->GetInnerToPasteboardMatrix()
                                           .Transform(page->GetPathBoundingBox());
                EXPECT_NEAR(placed.Width(), kSize.width * kScale, kRealTolerance);
                EXPECT_NEAR(placed.Height(), kSize.height * kScale, kRealTolerance);
            }
        }
        // Has to come while the database still exists, as the undo history outlives this pass and
        // db is destroyed at its end.
        UndoHistory::ForgetDataBase(db.get());
    }
}

} // namespace
