#include "app/document/NewDocument.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/swatches/DefaultSwatches.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/module/prefs/PrefsTestSupport.h"

#include <set>
#include <string>

using namespace PrefsTesting;

namespace {

TEST_F(AppTest, ANewDocumentHasAWorkspaceWithTheDefaultSwatches)
{
    TestDocument doc;
    InterfacePtr<IWorkspaceNode> workspace(doc.Workspace());
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetDocumentRef(), doc.Ref());
    EXPECT_TRUE(AppPrefs<IWorkspaceNode>()->GetDocumentRef().IsNull());

    InterfacePtr<ISwatchList> swatches(doc.Workspace());
    ASSERT_GE(swatches->CountSwatches(), 37);
    std::set<std::string> names;
    for (int32 i = 0; i < swatches->CountSwatches(); ++i) {
        InterfacePtr<ISwatchPaint> paint(swatches->GetSwatchRefAt(i));
        ASSERT_TRUE(paint);
        names.insert(paint->GetName().GetText());
    }
    EXPECT_EQ(int32(names.size()), swatches->CountSwatches());
    EXPECT_EQ(swatches->GetSwatchRefAt(swatches->CountSwatches()).GetUID(), kInvalidUID);
    EXPECT_EQ(swatches->GetSwatchRefAt(-1).GetUID(), kInvalidUID);

    // Look-ups by index go to the document's own list, or the application's without one.
    InterfacePtr<ISwatchUtils> utils = QueryUtils<ISwatchUtils>();
    InterfacePtr<IDocumentNode> node(doc.Ref());
    const UID fifth = utils->GetSwatchByIndex(5, node.get());
    EXPECT_EQ(fifth, swatches->GetSwatchRefAt(5).GetUID());
    EXPECT_EQ(utils->FindSwatchIndex(fifth, node.get()), 5);
    EXPECT_EQ(utils->GetSwatchRGB({doc.DataBase(), fifth}), DefaultSwatches()[5].color);
}

TEST_F(AppTest, ANewDocumentCopiesTheApplicationsSixFlags)
{
    struct Case {
        VokIID flag;
        bool16 appStart;
    };
    const Case cases[] = {
        {IID_IBASELINEGRIDSHOWN, kFalse},
        {IID_ICOLUMNGUIDESLOCKED, kTrue},
        {IID_IDOCUMENTGRIDSHOWN, kFalse},
        {IID_IDOCUMENTGRIDINBACK, kTrue},
        {IID_IGUIDESSHOWN, kTrue},
        {IID_IGUIDESLOCKED, kFalse},
    };
    for (const Case& c : cases) {
        auto app = AppPrefs<IBoolData>(c.flag);
        EXPECT_EQ(app->Get(), c.appStart) << c.flag.Get();
        app->Set(!c.appStart);
        TestDocument doc;
        EXPECT_EQ(doc.Prefs<IBoolData>(c.flag)->Get(), !c.appStart) << c.flag.Get();
        app->Set(c.appStart);
    }
}

TEST_F(AppTest, WorkspaceFlagsAreSavedButNotUndone)
{
    TestDocument doc;
    auto locked = doc.Prefs<IBoolData>(IID_IGUIDESLOCKED);
    EXPECT_FALSE(RecordsUndoStep([&] { locked->Set(kTrue); }));
    EXPECT_EQ(locked->Get(), kTrue);
    EXPECT_TRUE(doc.DataBase()->IsModified());
}

TEST_F(AppTest, GenericDataStartsAsItsImplementationSays)
{
    const ClassID kTestBoss{0x7e01};
    const BossEntry entries[] = {
        {IBoolData::kIID, kBoolDataTrueImpl},
        {IInt32ValueData::kIID, kInt32ValueDataUnsetImpl},
        {VokIID{0x7e02}, kBoolDataImpl},
        {VokIID{0x7e03}, kInt32ValueDataImpl},
    };
    TheObjectModel().AddClass(kTestBoss, kInvalidClass, entries);
    InterfacePtr<IBoolData> flag(static_cast<IBoolData*>(CreateObject(kTestBoss, IBoolData::kIID)));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Get(), kTrue);
    EXPECT_EQ(InterfacePtr<IInt32ValueData>(flag, IInt32ValueData::kIID)->Get(), -1);
    EXPECT_EQ(InterfacePtr<IBoolData>(flag, VokIID{0x7e02})->Get(), kFalse);
    EXPECT_EQ(InterfacePtr<IInt32ValueData>(flag, VokIID{0x7e03})->Get(), 0);
}

TEST_F(AppTest, ReferenceDataNamesItsObject)
{
    TestDocument doc;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetPageSetupPrefsCmdBoss));
    auto& target = DataOn<ITargetRefData>(*cmd);
    InterfacePtr<IWorkspaceNode> workspace(doc.Workspace());
    target.SetObject(workspace.get());
    EXPECT_EQ(target.GetRef(), doc.Workspace());
    target.SetDataBaseUID(doc.DataBase(), kInvalidUID);
    EXPECT_EQ(target.GetDataBase(), doc.DataBase());
    EXPECT_EQ(target.GetUID(), kInvalidUID);
}

TEST_F(AppTest, TheDefaultLocaleIsFeatureSetZero)
{
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    EXPECT_EQ(locale.featureSet, 0);
    EXPECT_EQ(locale.variant, 0);
}

} // namespace
