/*
 * Exercises the application's preset list through its whole life: the default preset, adding,
 * deleting, naming, editing in a dialog, storing locks and exporting as a key tree. Changes go
 * through commands or the list's own methods, and the results are read back by index, which names
 * another preset once an earlier one is deleted. All tests share the list of the one session. The
 * fixture removes only the presets after the first, so a test that changes settings of the first
 * must put them back itself. Editing also depends on a global dialog responder, which has to be
 * set before the edit starts.
 */
#include "app/document/NewDocument.h"
#include "app/session/SessionWorkspace.h"
#include "host/base/ErrorUtils.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/dialogs/Dialogs.h"
#include "host/document/IDocumentNode.h"
#include "host/document/INewDocOptions.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/Boss.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "host/styles/IKeyTree.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "tests/module/presets/PresetFixture.h"

#include <string>
#include <vector>

namespace {

class PresetListTest : public PresetTest {
protected:
    void TearDown() override
    {
        // The responder and the locale are global. One responder captures local variables of its
        // test by reference, so it must not stay installed once the test body has returned.
        Dialogs::SetResponder({});
        WLocaleSetting::SetLocale({});
        PresetTest::TearDown();
    }
};

TEST_F(PresetListTest, TheApplicationStartsWithTheLockedDefaultPreset)
{
    InterfacePtr<IGenStlEdtListMgr> list = List();
    ASSERT_TRUE(list);
    // Other tests count on this start: with one preset in place, the first one they add has index
    // 1.
    ASSERT_EQ(list->GetNumStyles(), 1);
    EXPECT_EQ(list->GetNthStyleName(0).GetText(), "kPrSt_DefaultName");
    EXPECT_EQ(DB()->GetClass(list->GetNthStyleRef(0).GetUID()), kDefaultDocStyleBoss);
    InterfacePtr<IGenStyleLockInfo> locks = Of<IGenStyleLockInfo>(0);
    EXPECT_TRUE(locks->IsDeleteLocked());
    EXPECT_TRUE(locks->IsNameLocked());
    EXPECT_FALSE(locks->IsEditLocked());
    InterfacePtr<IDefaultPresetNameData> defaultName(Workspace());
    EXPECT_EQ(defaultName->Get().GetText(), "kPrSt_DefaultName");
}

TEST_F(PresetListTest, ANewWorkspaceGetsTheDefaultPresetOnlyWhenItHasAList)
{
    std::unique_ptr<IDataBase> doc = MakeDocumentDataBase("no presets");
    InterfacePtr<IDocumentNode> document(doc.get(), doc->GetRootUID());
    // A document's workspace has no preset list, so the signal must create nothing there; the
    // object count would show a stray preset that no list names.
    const int32 objects = doc->CountObjects();
    SendNewWorkspaceSignal(document->GetWorkspaceRef());
    EXPECT_EQ(doc->CountObjects(), objects);

    // The application's list already holds a preset, so the signal appends a second default at
    // index 1. It is locked against deletion, but not against renaming, because it is not the
    // first of its list.
    SendNewWorkspaceSignal(Workspace());
    ASSERT_EQ(List()->GetNumStyles(), 2);
    EXPECT_EQ(List()->GetNthStyleName(1).GetText(), "kPrSt_DefaultName");
    EXPECT_TRUE(Of<IGenStyleLockInfo>(1)->IsNameLocked() == kFalse);
    EXPECT_TRUE(Of<IGenStyleLockInfo>(1)->IsDeleteLocked());
}

TEST_F(PresetListTest, AddingMakesPresetsThatCopyTheSourceOrKeepDefaults)
{
    InterfacePtr<IGenStlEdtListMgr> list = List();
    // Four different values, so that a copy with two sides exchanged would be noticed.
    Of<IMarginPrefs>(0)->SetMargins(10, 20, 30, 40);
    ASSERT_EQ(Add("Copy", 0), kNoError);
    ASSERT_EQ(Add("Fresh", -1, kFalse), kNoError);
    ASSERT_EQ(list->GetNumStyles(), 3);
    EXPECT_EQ(DB()->GetClass(list->GetNthStyleRef(1).GetUID()), kDocStyleBoss);

    VokReal l, t, r, b;
    Of<IMarginPrefs>(1)->GetMargins(&l, &t, &r, &b);
    EXPECT_EQ(std::vector<VokReal>({l, t, r, b}), std::vector<VokReal>({10, 20, 30, 40}));
    Of<IMarginPrefs>(2)->GetMargins(&l, &t, &r, &b);
    // The source's top margin is 20 at this point, so 36 shows that a preset added without a
    // source keeps its own default and takes nothing from the first preset.
    EXPECT_EQ(t, 36.0);
    EXPECT_FALSE(Of<IGenStyleLockInfo>(1)->IsNameLocked());
    EXPECT_FALSE(Of<IGenStyleLockInfo>(1)->IsDeleteLocked());
    EXPECT_TRUE(Of<IGenStyleLockInfo>(2)->IsDeleteLocked());
    // The first preset outlives the test, so its margins are put back.
    Of<IMarginPrefs>(0)->SetMargins(36, 36, 36, 36);
}

TEST_F(PresetListTest, TheFirstPresetOfAnEmptiedListIsTheDefaultKindAndNameLocked)
{
    // The command deletes whatever it is given; only the editor asks first.
    ASSERT_EQ(RunCommand(kDocDeleteStyleCmdBoss,
                  [](ICommand& cmd) { CmdUtils::DataOf<IStyleListCmdData>(&cmd)->SetIndex(0); }),
        kNoError);
    ASSERT_EQ(List()->GetNumStyles(), 0);
    // The same call on a list that still has presets makes a kDocStyleBoss without a name lock.
    // Being first in the list is what gives the default class and that lock; the delete lock comes
    // from the kFalse passed here.
    ASSERT_EQ(Add("kPrSt_DefaultName", -1, kFalse), kNoError);
    EXPECT_EQ(DB()->GetClass(List()->GetNthStyleRef(0).GetUID()), kDefaultDocStyleBoss);
    EXPECT_TRUE(Of<IGenStyleLockInfo>(0)->IsNameLocked());
    EXPECT_TRUE(Of<IGenStyleLockInfo>(0)->IsDeleteLocked());
}

TEST_F(PresetListTest, WhatMayBeDeleted)
{
    Add("Free");
    Add("Locked", -1, kFalse);
    InterfacePtr<IGenStlEdtListMgr> list = List();
    // Without its lock the first preset must still be refused, which shows that its position alone
    // protects it.
    Of<IGenStyleLockInfo>(0)->SetDeleteLocked(kFalse);
    const struct {
        int32 index;
        bool deletable;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}, {3, false}};
    // With three presets, -1 and 3 lie just outside the list, 0 is the first and 2 is locked; only
    // 1 is left to delete.
    for (auto c : cases)
        EXPECT_EQ(bool(list->CanDeleteNthStyle(c.index)), c.deletable) << c.index;
    Of<IGenStyleLockInfo>(0)->SetDeleteLocked(kTrue);
}

TEST_F(PresetListTest, DeleteAndRenameRefuseAnIndexThatNamesNoPresetAndAcceptAnyName)
{
    Add("One");
    // The list holds two presets, so -1 and 2 are the nearest indexes on either side of the valid
    // 0 and 1.
    for (ClassID cls : {kDocDeleteStyleCmdBoss, kDocSetStyleNameCmdBoss})
        for (int32 index : {-1, 2})
            EXPECT_EQ(RunCommand(cls,
                          [&](ICommand& cmd) {
                              auto* data = CmdUtils::DataOf<IStyleListCmdData>(&cmd);
                              data->SetIndex(index);
                              data->SetName(VokString("x"));
                          }),
                kGenericFailure)
                << cls.Get() << " " << index;
    // None of the four failed commands has removed a preset.
    EXPECT_EQ(List()->GetNumStyles(), 2);
    // Unique names are the editor's task, not the command's.
    EXPECT_EQ(List()->SetNthStyleName(1, VokString("kPrSt_DefaultName")), kNoError);
    EXPECT_EQ(List()->GetNthStyleName(1).GetText(), "kPrSt_DefaultName");
    EXPECT_EQ(List()->DeleteNthStyle(1), kNoError);
    EXPECT_EQ(List()->GetNumStyles(), 1);
}

TEST_F(PresetListTest, UniqueNamesFollowTheKindsPatternOrTheBaseName)
{
    // Without a base name the kind's pattern is numbered from 1, and the first free number is
    // taken: once "Document Style 1" exists, the answer is 2.
    EXPECT_EQ(List()->GetUniqueStyleName({}).GetText(), "Document Style 1");
    Add("Document Style 1");
    EXPECT_EQ(List()->GetUniqueStyleName({}).GetText(), "Document Style 2");
    // A base name that is already in use gets " copy" appended; its trailing number is not counted
    // up.
    EXPECT_EQ(List()->GetUniqueStyleName(VokString("Document Style 1")).GetText(), "Document Style 1 copy");
}

TEST_F(PresetListTest, EditingSwapsInTheEditedCopyOnlyWhenConfirmed)
{
    Add("Edited");
    InterfacePtr<IGenStlEdtListMgr> list = List();
    const UID before = list->GetNthStyleRef(1).GetUID();
    // Counts the objects before any edit. A cancelled edit must remove its working copy and a
    // confirmed one the old preset, so the number has to be the same after both.
    const int32 objects = DB()->CountObjects();

    // Returning true cancels the dialog. The 7 goes into the object that the dialog was given, and
    // since the preset still has 1 page afterwards, that object is a copy.
    Dialogs::SetResponder([](const Dialogs::Request& request) {
        InterfacePtr<IPageSetupPrefs>(request.target)->SetPageCount(7);
        return true;
    });
    EXPECT_EQ(list->EditNthStyle(1, kFalse), 0);
    EXPECT_EQ(list->GetNthStyleRef(1).GetUID(), before);
    EXPECT_EQ(Of<IPageSetupPrefs>(1)->GetPageCount(), 1);
    EXPECT_EQ(DB()->CountObjects(), objects);
    ASSERT_TRUE(Dialogs::LastRequest());
    EXPECT_EQ(Dialogs::LastRequest()->title.GetText(), "Edit Document Style");
    EXPECT_EQ(Dialogs::LastRequest()->mode, 2);

    // Returning false confirms. The same change now survives, because the edited copy takes the
    // old preset's place in the list.
    Dialogs::SetResponder([](const Dialogs::Request& request) {
        InterfacePtr<IPageSetupPrefs>(request.target)->SetPageCount(7);
        return false;
    });
    EXPECT_EQ(list->EditNthStyle(1, kTrue), 1);
    // The swap changes the preset's UID and makes the old one invalid, so a UID or interface taken
    // before an edit must be fetched again afterwards.
    EXPECT_NE(list->GetNthStyleRef(1).GetUID(), before);
    EXPECT_FALSE(DB()->IsValidUID(before));
    EXPECT_EQ(list->GetNthStyleName(1).GetText(), "Edited");
    EXPECT_EQ(Of<IPageSetupPrefs>(1)->GetPageCount(), 7);
    EXPECT_EQ(DB()->CountObjects(), objects);
    // The second argument of EditNthStyle selects this title; with kFalse the dialog was called
    // "Edit Document Style".
    EXPECT_EQ(Dialogs::LastRequest()->title.GetText(), "New Document Style");
    // An index outside the list returns 0, the same answer as a cancelled edit.
    EXPECT_EQ(list->EditNthStyle(5, kFalse), 0);

    // A dialog nobody answers, as in the program, is cancelled.
    const UID edited = list->GetNthStyleRef(1).GetUID();
    Dialogs::SetResponder({});
    EXPECT_EQ(list->EditNthStyle(1, kFalse), 0);
    EXPECT_EQ(list->GetNthStyleRef(1).GetUID(), edited);
    EXPECT_EQ(DB()->CountObjects(), objects);
}

TEST_F(PresetListTest, EditingTheFirstPresetKeepsItsKindAndFillsTheOptionsFirst)
{
    InterfacePtr<IGenStlEdtListMgr> list = List();
    // The command is built by hand instead of through the list, because the responder has to look
    // into its options while it runs and the test reads its result afterwards.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDocEditStyleCmdBoss));
    auto* data = CmdUtils::DataOf<IStyleListCmdData>(cmd.get());
    data->SetIndex(0);
    data->SetSourceListRef(Workspace());
    Of<IPageSetupPrefs>(0)->SetPageCount(3);
    int32 seenCount = 0;
    // The count is taken while the dialog is open. Seeing 3 there means that the options were
    // filled from the preset before the dialog was shown.
    Dialogs::SetResponder([&](const Dialogs::Request&) {
        seenCount = CmdUtils::DataOf<INewDocOptions>(cmd.get())->GetPageCount();
        return false;
    });
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    EXPECT_EQ(seenCount, 3);
    EXPECT_EQ(data->GetResult(), 1);
    // The confirmed edit replaces the first preset by a copy, which must still be of the default
    // class; the command's item list names the new object.
    EXPECT_EQ(DB()->GetClass(list->GetNthStyleRef(0).GetUID()), kDefaultDocStyleBoss);
    EXPECT_EQ(cmd->GetItemList().First(), list->GetNthStyleRef(0).GetUID());
    Of<IPageSetupPrefs>(0)->SetPageCount(1);
}

TEST_F(PresetListTest, LockInformationStoresTwoFlagsThenThreeZeros)
{
    Add("Stored");
    InterfacePtr<IGenStyleLockInfo> locks = Of<IGenStyleLockInfo>(1);
    // The two flags get different values, so that storing them in the wrong order would show.
    locks->SetDeleteLocked(kTrue);
    locks->SetNameLocked(kFalse);
    Boss* boss = DB()->FindBoss(List()->GetNthStyleRef(1).GetUID());
    const int32 slot = boss->FindSlot(locks.get());
    IVokStream out = IVokStream::ForWriting();
    // One call serves both ways: the stream decides whether the slot is written, as here, or read,
    // as with the second stream below.
    boss->ReadWriteSlot(slot, out);
    IVokStream::Bytes bytes = out.TakeBytes();
    // Five 32-bit integers of 4 bytes each: the delete lock, the name lock and three zeros.
    ASSERT_EQ(bytes.size(), 20u);
    IVokStream peek = IVokStream::ForReading(bytes);
    std::vector<int32> values(5);
    for (int32& v : values)
        peek.XferInt32(v);
    EXPECT_EQ(values, std::vector<int32>({1, 0, 0, 0, 0}));

    // Both flags are turned round before reading, so the values checked at the end can only come
    // from the stored bytes.
    locks->SetDeleteLocked(kFalse);
    locks->SetNameLocked(kTrue);
    IVokStream back = IVokStream::ForReading(bytes);
    boss->ReadWriteSlot(slot, back);
    EXPECT_TRUE(locks->IsDeleteLocked());
    EXPECT_FALSE(locks->IsNameLocked());
}

/// The keys of a node's children, groups followed by their own keys in brackets.
std::string Keys(const IKeyTreeNode& node)
{
    std::string out;
    for (int32 i = 0; i < node.CountChildren(); ++i) {
        const IKeyTreeNode& child = *node.GetChild(i);
        // The blank goes before every key but the first, which leaves none at either end.
        out += (out.empty() ? "" : " ") + child.GetKey().GetText();
        // A group always gets its brackets, even with nothing in them, so an empty group can be
        // told from a plain key.
        if (child.GetKind() == IKeyTreeNode::kGroup)
            out += "[" + Keys(child) + "]";
    }
    return out;
}

TEST_F(PresetListTest, TheExportTreeHoldsThePresetsKeysInOrder)
{
    // An index that names no preset still gives a tree, with an empty root, rather than a null
    // pointer.
    InterfacePtr<IKeyTree> empty(List()->MakeExportTree(-1));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetRootNode()->CountChildren(), 0);

    Add("Facing");
    Add("Single");
    // Preset 2 is made to differ from preset 1, which keeps its defaults. One page per spread
    // turns the inside and outside keys into left and right ones, and a pixel scale of 0.5 gives
    // 72 / 0.5 = 144 where preset 1 has 72.
    Of<IPageSetupPrefs>(2)->SetPagesPerSpread(1);
    Of<IPageSetupPrefs>(2)->SetIntent(2);
    Of<IPageSetupPrefs>(2)->SetPixelScale({0.5, 0.5});

    InterfacePtr<IKeyTree> facing(List()->MakeExportTree(1));
    EXPECT_EQ(Keys(*facing->GetRootNode()),
        "kStyle kPageInfo[kDocumentIntent kNumberOfPages kStartPageNumber kFacingPages kMasterTextFrame "
        "kWidth "
        "kHeight kPPIInfo] kColumnInfo[kNumberOfColumns kGutter] kMarginInfo[kTopMargin kBottomMargin "
        "kInsideMargin kOutsideMargin] kBleedInfo[kTopBleed kBottomBleed kInsideBleed kOutsideBleed] "
        "kSlugInfo[kTopSlug kBottomSlug kInsideSlug kOutsideSlug]");
    const IKeyTreeNode* page = facing->GetRootNode()->FindChild("kPageInfo");
    EXPECT_EQ(page->FindChild("kPPIInfo")->GetValue().GetText(), "72");
    EXPECT_EQ(page->FindChild("kDocumentIntent")->GetValue().GetText(), "kPrintIntent");
    EXPECT_EQ(page->FindChild("kHeight")->GetUnit(), 0x684);
    // A name typed by the user is exported as it stands; only the default preset's name, checked
    // further down, is marked for translation.
    EXPECT_FALSE(facing->GetRootNode()->FindChild("kStyle")->GetValue().IsTranslatable());

    // Locale and direction are set after the first export. The tree built next has the direction,
    // layout grid and page binding keys, which the first lacks.
    WLocaleSetting::SetLocale({1, 0, 1});
    Of<IColumnPrefs>(2)->SetDirection(1);
    InterfacePtr<IKeyTree> single(List()->MakeExportTree(2));
    const IKeyTreeNode* root = single->GetRootNode();
    EXPECT_EQ(Keys(*root->FindChild("kMarginInfo")), "kTopMargin kBottomMargin kLeftMargin kRightMargin");
    EXPECT_EQ(Keys(*root->FindChild("kSlugInfo")), "kTopSlug kBottomSlug kLeftSlug kRightSlug");
    EXPECT_EQ(Keys(*root->FindChild("kColumnInfo")), "kNumberOfColumns kGutter kDirection kShowLayoutGrid");
    EXPECT_EQ(root->FindChild("kColumnInfo")->FindChild("kGutter")->GetUnit(), 0x684);
    EXPECT_EQ(root->FindChild("kColumnInfo")->FindChild("kDirection")->GetValue().GetText(), "kVerticalDir");
    EXPECT_TRUE(root->FindChild("kPageInfo")->FindChild("kPageBinding"));
    EXPECT_EQ(root->FindChild("kPageInfo")->FindChild("kPPIInfo")->GetValue().GetText(), "144");
    EXPECT_EQ(
        root->FindChild("kPageInfo")->FindChild("kDocumentIntent")->GetValue().GetText(), "kOvelIntent");

    InterfacePtr<IKeyTree> first(List()->MakeExportTree(0));
    EXPECT_TRUE(first->GetRootNode()->FindChild("kStyle")->GetValue().IsTranslatable());
    // An emptied name is not exported as such; the tree carries a substitute key in its place.
    List()->SetNthStyleName(1, VokString());
    InterfacePtr<IKeyTree> unnamed(List()->MakeExportTree(1));
    EXPECT_EQ(unnamed->GetRootNode()->FindChild("kStyle")->GetValue().GetText(), "GenStlEdtCustomName");
}

TEST_F(PresetListTest, TheEditorLearnsTheKindsTextsAndFile)
{
    VokString key;
    EXPECT_TRUE(List()->GetStringKey(7, &key));
    EXPECT_EQ(key.GetText(), "DocGSEUIExportTitle");
    // A number for which this kind has no text gives kFalse, and so does -1.
    for (int32 which : {1, 4, 5, 11, -1})
        EXPECT_FALSE(List()->GetStringKey(which, &key)) << which;
    VokString extension;
    List()->GetFileExtension(&extension);
    EXPECT_EQ(extension.GetText(), "dcst");
    // Both start at zero, so a type other than zero must have been filled in by the call.
    uint32 creator = 0, type = 0;
    List()->GetFileCreatorAndType(&creator, &type);
    EXPECT_NE(type, 0u);
}

} // namespace
