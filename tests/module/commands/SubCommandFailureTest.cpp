// Each page request is run with its n-th sub-command failing, for every n until the request
// runs with nothing left to fail, once by the global error and once by an exception. After each
// failure the request must not have succeeded, both documents must hold the bytes they held
// before, the undo history must be as it was and no transaction may be left open; then the same
// request, run again, must succeed and make what it makes when nothing fails, and undoing it
// must give back the first bytes.

#include "adapters/lua/LuaEngine.h"
#include "app/commands/InsertPageClassIDs.h"
#include "app/document/CreateDocument.h"
#include "app/items/ItemClassIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/FailureInjection.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/db/Transaction.h"
#include "host/items/IDocumentLayer.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/layers/ILayerList.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/DuplicateCmdIDs.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Way = CmdUtils::FailureInjection::Way;
using CmdUtils::FailureInjection::InjectedFailure;

/// A document with a frame on every page, so that page moves carry items along.
struct Document {
    explicit Document(const NewDocOptionValues& options)
        : db(CreateDocument(options))
    {
        InterfacePtr<ILayerList> layers(db.get(), db->GetRootUID());
        InterfacePtr<IVokUnknown> layer(db.get(), layers->GetLayerUID(1), IDocumentLayer::kIID);
        InterfacePtr<IPageList> pages(db.get(), db->GetRootUID());
        for (int32 i = 0; i < pages->CountPages(); ++i) {
            const UID page = pages->GetPageUIDAt(i);
            InterfacePtr<ISpread> s(db.get(), InterfacePtr<IHierarchy>(db.get(), page)->GetRootUID());
            InterfacePtr<ISpreadLayerLink> content(s->QuerySpreadLayerFor(layer.get(), nullptr, kFalse));
            const UID frame = db->NewObject(kFrameItemBoss);
            InterfacePtr<IHierarchy>(db.get(), ::GetUID(content.get()))
                ->AddChild(InterfacePtr<IHierarchy>(db.get(), frame).get());
            const VokRect b = InterfacePtr<IGeometry>(db.get(), page)->GetPathBoundingBox();
            const VokMatrix toSpread = InterfacePtr<ITransform>(db.get(), page)->GetInnerToParentMatrix();
            InterfacePtr<IGeometry>(db.get(), frame)->SetPathBoundingBox({0, 0, 40, 40});
            InterfacePtr<ITransform>(db.get(), frame)
                ->SetInnerToParentMatrix(VokMatrix::Translation(b.left + 20, b.top + 20) * toSpread);
        }
    }

    IDataBase* DB() const { return db.get(); }
    UIDRef Root() const { return {db.get(), db->GetRootUID()}; }
    UID Page(int32 i) const { return InterfacePtr<IPageList>(db.get(), db->GetRootUID())->GetPageUIDAt(i); }
    UID Spread(int32 i) const
    {
        return InterfacePtr<ISpreadList>(db.get(), db->GetRootUID())->GetSpreadUIDAt(i);
    }

    std::unique_ptr<IDataBase> db;
};

ErrorCode SetUp(const Document& d, std::optional<VokPageSize> size, int32 pageCount, int32 pagesPerSpread)
{
    return ChangePageSetup(d.DB(), [&](IDocSetupCmdData& data) {
        if (size) {
            data.SetPageSize(*size);
            data.SetWideOrientation(size->width > size->height ? kTrue : kFalse);
        }
        if (pageCount)
            data.SetPageCount(int16(pageCount));
        if (pagesPerSpread)
            data.SetPagesPerSpread(int16(pagesPerSpread));
    });
}

ErrorCode Duplicate(ClassID cls, const UIDRef& what, const Document& into)
{
    return RunCommand(cls, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(what.GetDataBase(), {what.GetUID()}));
        CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(into.Root(), nullptr);
    });
}

/// How many objects of each class the document holds: what two runs of one request that give
/// their new objects other UIDs have in common.
std::map<ClassID, int32> Census(const IDataBase& db)
{
    std::map<ClassID, int32> count;
    for (const auto& [uid, object] : StoredBytes(db))
        ++count[object.cls];
    return count;
}

struct Request {
    const char* name;
    std::function<ErrorCode(const Document& facing, const Document& single)> run;
};

void PrintTo(const Request& r, std::ostream* out)
{
    *out << r.name;
}

const Request kRequests[] = {
    {"insert pages filling",
        [](const Document& d, const Document&) {
            return RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                    {d.DB(), d.Spread(1)}, 3, 1, nullptr, nullptr, kVokPageSizeDefault);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
            });
        }},
    {"insert pages for a view",
        [](const Document& d, const Document&) {
            InterfacePtr<ILayoutControl> view(
                static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)));
            view->SetDocument(d.Root());
            view->SetSpread({d.DB(), d.Spread(0)}, kFalse, kFalse);
            return RunCommand(kNewPageSetSpreadCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
                    {d.DB(), d.Spread(1)}, 2, 1, nullptr, nullptr, kVokPageSizeDefault);
                CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(d.Root(), view.get());
            });
        }},
    {"delete pages regrouping",
        [](const Document& d, const Document&) {
            return RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(d.DB(), {d.Page(1), d.Page(4)}));
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
            });
        }},
    {"move a page keeping its items",
        [](const Document& d, const Document&) {
            return RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IMovePageData>(&cmd)->Set({d.DB(), d.Spread(2)}, 1, kFalse, -1);
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
                cmd.SetItemList(UIDList(d.DB(), {d.Page(1)}));
            });
        }},
    {"duplicate a spread within its document",
        [](const Document& d, const Document&) {
            return Duplicate(kCreateSpreadFromSpreadCmdBoss, {d.DB(), d.Spread(1)}, d);
        }},
    {"duplicate a spread into another document",
        [](const Document& d, const Document& other) {
            return Duplicate(kCreateSpreadFromSpreadCmdBoss, {d.DB(), d.Spread(1)}, other);
        }},
    {"duplicate a page within its document",
        [](const Document& d, const Document&) {
            return Duplicate(kCreatePageFromPageCmdBoss, {d.DB(), d.Page(2)}, d);
        }},
    {"duplicate a page into another document",
        [](const Document& d, const Document& other) {
            return Duplicate(kCreatePageFromPageCmdBoss, {d.DB(), d.Page(2)}, other);
        }},
    {"page size with layout policies",
        [](const Document& d, const Document&) {
            return SetUp(d, VokPageSize{500, 700}, 0, 0);
        }},
    {"more pages", [](const Document& d, const Document&) { return SetUp(d, std::nullopt, 9, 0); }},
    {"fewer pages", [](const Document& d, const Document&) { return SetUp(d, std::nullopt, 3, 0); }},
    {"three pages per spread",
        [](const Document& d, const Document&) { return SetUp(d, std::nullopt, 0, 3); }},
    {"facing pages off", [](const Document& d, const Document&) { return SetUp(d, std::nullopt, 0, 1); }},
    {"facing pages on",
        [](const Document&, const Document& single) { return SetUp(single, std::nullopt, 0, 2); }},
};

class SubCommandFailureTest : public AppTest, public ::testing::WithParamInterface<std::tuple<Request, Way>> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        NewDocOptionValues facing;
        facing.pageCount = 6;
        facing.masterTextFrame = kTrue;
        NewDocOptionValues single;
        single.pageCount = 3;
        single.pagesPerSpread = 1;
        fFacing.emplace(facing);
        fSingle.emplace(single);
        // Pages that scale, re-centre and keep their items by guides, so that a resize moves items.
        const int32 policies[] = {ILayoutObject::kLayoutPolicyScale, ILayoutObject::kLayoutPolicyRecenter,
            ILayoutObject::kLayoutPolicyObjectBased};
        for (int32 i = 0; i < 3; ++i)
            ASSERT_EQ(RunCommand(kSetLayoutPolicyCmdBoss,
                          [&](ICommand& cmd) {
                              cmd.SetItemList(
                                  UIDList(fFacing->DB(), {fFacing->Page(i * 2), fFacing->Page(i * 2 + 1)}));
                              CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(policies[i]);
                          }),
                kNoError);
    }
    void TearDown() override
    {
        CmdUtils::FailureInjection::Disarm();
        ErrorUtils::VokClearGlobalErrorCode();
        fFacing.reset();
        fSingle.reset();
        AppTest::TearDown();
    }

    std::optional<Document> fFacing, fSingle;
};

TEST_P(SubCommandFailureTest, EveryFailingStepFailsTheRequestAndChangesNothing)
{
    const auto& [request, way] = GetParam();
    const DocumentBytes facing = StoredBytes(*fFacing->DB());
    const DocumentBytes single = StoredBytes(*fSingle->DB());
    const int32 steps = UndoHistory::CountUndoSteps();
    const VokString undoName = UndoHistory::GetUndoName();

    // What the request makes when nothing fails, to which every later run must come.
    ASSERT_EQ(request.run(*fFacing, *fSingle), kNoError);
    const auto made = std::make_pair(Census(*fFacing->DB()), Census(*fSingle->DB()));
    ASSERT_TRUE(UndoHistory::Undo());

    int32 n = 1;
    for (;; ++n) {
        const UID facingNext = fFacing->DB()->GetNextUID(), singleNext = fSingle->DB()->GetNextUID();
        CmdUtils::FailureInjection::Arm(n, way);
        ErrorCode answered = kNoError;
        bool thrown = false;
        try {
            answered = request.run(*fFacing, *fSingle);
        } catch (const InjectedFailure&) {
            thrown = true;
        }
        if (!CmdUtils::FailureInjection::Disarm()) {
            // Nothing was left to fail: the request ran whole.
            ASSERT_FALSE(thrown);
            ASSERT_EQ(answered, kNoError);
            ASSERT_EQ(std::make_pair(Census(*fFacing->DB()), Census(*fSingle->DB())), made);
            ASSERT_TRUE(UndoHistory::Undo());
            break;
        }
        const std::string at = "sub-command " + std::to_string(n);
        if (way == Way::kError) {
            EXPECT_FALSE(thrown) << at;
        }
        ASSERT_TRUE(thrown || answered != kNoError) << at << " failed, and the request answered success";
        ASSERT_FALSE(Transaction::IsOpen()) << at;
        ASSERT_EQ(StoredBytes(*fFacing->DB()), facing) << at << " changed the document";
        ASSERT_EQ(StoredBytes(*fSingle->DB()), single) << at << " changed the other document";
        ASSERT_EQ(UndoHistory::CountUndoSteps(), steps) << at;
        ASSERT_EQ(UndoHistory::GetUndoName(), undoName) << at;
        // The UIDs it handed out are handed out again, so that the saved rows are those before.
        ASSERT_EQ(fFacing->DB()->GetNextUID(), facingNext) << at;
        ASSERT_EQ(fSingle->DB()->GetNextUID(), singleNext) << at;
        ErrorUtils::VokClearGlobalErrorCode();

        ASSERT_EQ(request.run(*fFacing, *fSingle), kNoError) << "again after " << at;
        ASSERT_EQ(std::make_pair(Census(*fFacing->DB()), Census(*fSingle->DB())), made)
            << "again after " << at;
        ASSERT_EQ(UndoHistory::CountUndoSteps(), steps + 1) << at;
        ASSERT_TRUE(UndoHistory::Undo()) << at;
        ASSERT_EQ(StoredBytes(*fFacing->DB()), facing) << "undoing the request after " << at;
        ASSERT_EQ(StoredBytes(*fSingle->DB()), single) << "undoing the request after " << at;
    }
    EXPECT_EQ(StoredBytes(*fFacing->DB()), facing) << "undoing the request";
    EXPECT_EQ(StoredBytes(*fSingle->DB()), single) << "undoing the request";
    // Every request here runs its work as sub-commands.
    EXPECT_GT(n, 1);
    RecordProperty("sub_commands", n - 1);
}

INSTANTIATE_TEST_SUITE_P(Requests, SubCommandFailureTest,
    ::testing::Combine(::testing::ValuesIn(kRequests), ::testing::Values(Way::kError, Way::kException)),
    [](const auto& info) {
        std::string name = std::get<0>(info.param).name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name + (std::get<1>(info.param) == Way::kError ? "_by_error" : "_by_exception");
    });

// A script method runs its commands in sequences of its own inside the script's step: when a
// command throws, the script fails, and ending the step ends the sequences the exception skipped.
class ScriptedRequestFailureTest : public AppTest {
protected:
    void TearDown() override
    {
        CmdUtils::FailureInjection::Disarm();
        OpenDocuments::CloseAll();
        AppTest::TearDown();
    }
};

TEST_F(ScriptedRequestFailureTest, AScriptWhoseCommandThrowsFailsAndLeavesNothingOpen)
{
    LuaEngine engine(ScriptInfo::kTov5ScriptVersion);
    ASSERT_TRUE(engine.RunString("doc = app.documents:add{page_count = 3, facing_pages = true}", "=test").ok);
    const DocumentBytes start = StoredBytes(*OpenDocuments::At(0));
    UndoHistory::Clear();
    int32 n = 1;
    for (;; ++n) {
        CmdUtils::FailureInjection::Arm(n, Way::kException);
        const ScriptRunResult result = engine.RunString("doc.pages:add{at = 'beginning'}", "=test");
        if (!CmdUtils::FailureInjection::Disarm()) {
            ASSERT_TRUE(result.ok) << result.text;
            break;
        }
        EXPECT_FALSE(result.ok) << "sub-command " << n;
        ASSERT_FALSE(Transaction::IsOpen()) << "sub-command " << n;
        ASSERT_EQ(StoredBytes(*OpenDocuments::At(0)), start) << "sub-command " << n;
        EXPECT_FALSE(UndoHistory::CanUndo()) << "sub-command " << n;
    }
    EXPECT_GT(n, 1) << "no sub-command of the script was made to fail";
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*OpenDocuments::At(0)), start);
}

} // namespace
