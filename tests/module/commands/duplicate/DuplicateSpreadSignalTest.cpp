// What the responders of the duplicate-spread signal copy from each source to its new spread.

#include "module/commands/duplicate/DuplicateSpreadSignal.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPersistUIDData.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/IScript.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/ISpreadLinkUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

// Sends the duplicate-spread signal from a source document to a target document and compares what
// the target's pages and sections hold afterwards. Dress writes a PageLook to a page and Look
// reads one back, so one equality check covers margins, columns, gutter, colour label, script
// label and layout policy. Duplication builds the two documents with dressed source pages, and its
// InTarget turns a source look into the one expected in the target. Send wraps the signal in a
// command sequence, whose end yields the error code that the tests check. The section tests read
// the target's section prefixes in page order instead.
struct PageLook {
    VokRect margins;
    std::vector<VokReal> columns;
    VokReal gutter;
    UID colorLabel;
    std::string label;
    int32 policy;
    // Compares the reals exactly, without a tolerance, so a value has to come through the copy
    // unchanged.
    bool operator==(const PageLook&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PageLook. With it a failed comparison prints the values instead of raw bytes.
void PrintTo(const PageLook& l, std::ostream* os)
{
    *os << "margins " << l.margins.left << "," << l.margins.top << "," << l.margins.right << ","
        << l.margins.bottom << " columns";
    for (VokReal c : l.columns)
        *os << " " << c;
    *os << " gutter " << l.gutter << " colour " << l.colorLabel.Get() << " label '" << l.label << "' policy "
        << l.policy;
}

InterfacePtr<IDocumentNode> Document(IDataBase* db)
{
    return InterfacePtr<IDocumentNode>(QueryDocumentNode(db));
}

// A UID means something only within its own database, so the tests name a swatch by its index,
// which can be looked up in either document.
UID SwatchAt(IDataBase* db, int32 index)
{
    return QueryUtils<ISwatchUtils>()->GetSwatchByIndex(index, Document(db).get());
}

PageLook Look(IDataBase* db, UID page)
{
    PageLook look{};
    InterfacePtr<IMargins>(db, page)->GetMarginValues(
        &look.margins.left, &look.margins.top, &look.margins.right, &look.margins.bottom, kFalse);
    InterfacePtr<IColumns> columns(db, page);
    columns->GetColumnEdges(look.columns, kFalse);
    look.gutter = columns->GetGutterWidth(kFalse);
    look.colorLabel = InterfacePtr<IPersistUIDData>(db, page, IID_IPAGECOLORLABEL)->GetUID();
    look.label = InterfacePtr<IScript>(db, page)->GetScriptLabel().GetText();
    look.policy = InterfacePtr<ILayoutObject>(db, page)->GetLayoutPolicy();
    return look;
}

void Dress(IDataBase* db, UID page, const PageLook& look)
{
    InterfacePtr<IMargins> margins(db, page);
    margins->SetMarginValues(look.margins.left, look.margins.top, look.margins.right, look.margins.bottom);
    // This flag is not part of PageLook, so comparing two looks does not notice it. The first test
    // asks for it separately.
    margins->SetOverridesMaster(kTrue);
    InterfacePtr<IColumns> columns(db, page);
    columns->SetColumnEdges(look.columns);
    columns->SetGutterWidth(look.gutter);
    columns->SetOverridesMaster(kTrue);
    InterfacePtr<IPersistUIDData>(db, page, IID_IPAGECOLORLABEL)->SetUID(look.colorLabel);
    InterfacePtr<IScript>(db, page)->SetScriptLabel(VokString(look.label));
    InterfacePtr<ILayoutObject>(db, page)->SetLayoutPolicy(look.policy);
}

// Sources and new spreads are matched by position in the two lists. The result comes from ending
// the sequence, as the call that sends the signal gives none here.
ErrorCode Send(const UIDList& sources, const UIDList& spreads, bool16 flag = kTrue)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    SendDuplicateSpreadSignal(nullptr, sources, spreads, flag);
    return CmdUtils::EndCommandSequence(sequence);
}

/// A two-page source spread whose pages look unlike new pages, and a document to copy into.
struct Duplication {
    /// withLead: the target's first spread is another, of one page.
    explicit Duplication(bool withLead = false)
    {
        // The lead has to be added before the new spread: then the new spread's first page is not
        // the first page of the document, which matters to the section tests.
        if (withLead)
            lead = target.AddSpread({{0, -500, 300, -100}});
        // Both spreads have two pages of 300 by 400 side by side, so nothing in the geometry keeps
        // margins and columns from being carried over.
        from = source.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        to = target.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        // Each value depends on k, so that pages copied in the wrong order are noticed. For k = 1
        // the left margin is 11, the inner column edges are 131 and 143, the gutter is 8 and the
        // label is "page 1".
        for (int32 k = 0; k < 2; ++k) {
            looks[k] = {{10.0 + k, 20, 30, 40}, {10.0, 130.0 + k, 142.0 + k, 270.0}, 7.0 + k,
                SwatchAt(source.DataBase(), 5 + k), "page " + std::to_string(k),
                ILayoutObject::kLayoutPolicyScale + k};
            Dress(source.DataBase(), SourcePage(k), looks[k]);
        }
        // The spread has a label of its own, apart from those of its pages, and the first test
        // checks that it comes along too.
        InterfacePtr<IScript>(source.DataBase(), from)->SetScriptLabel(VokString("spread"));
    }
    UID SourcePage(int32 k) const { return source.Spread(from)->GetPageUIDAt(k); }
    UID TargetPage(int32 k) const { return target.Spread(to)->GetPageUIDAt(k); }
    /// The look a source page has in the target: its colour label is the target's swatch at
    /// the same place of the swatch list.
    PageLook InTarget(int32 k) const
    {
        PageLook look = looks[k];
        look.colorLabel = SwatchAt(target.DataBase(), 5 + k);
        return look;
    }
    UIDList Sources() const { return UIDList(source.DataBase(), {from}); }
    UIDList Spreads() const { return UIDList(target.DataBase(), {to}); }

    SpreadFixture source;
    SpreadFixture target;
    // The lead stays kInvalidUID unless withLead is set, so only tests that pass true may look it
    // up. The other two are set in every case.
    UID lead = kInvalidUID, from, to;
    PageLook looks[2];
};

class DuplicateSpreadSignalTest : public AppTest { };

TEST_F(DuplicateSpreadSignalTest, EachPageOfTheNewSpreadLooksLikeItsSourcePage)
{
    Duplication d;
    const PageLook fresh = Look(d.target.DataBase(), d.TargetPage(0));
    // If a new page already had the expected look, the comparison after the signal would prove
    // nothing.
    ASSERT_NE(fresh, d.InTarget(0));

    ASSERT_EQ(Send(d.Sources(), d.Spreads()), kNoError);
    for (int32 k = 0; k < 2; ++k)
        EXPECT_EQ(Look(d.target.DataBase(), d.TargetPage(k)), d.InTarget(k)) << k;
    EXPECT_EQ(InterfacePtr<IScript>(d.target.DataBase(), d.to)->GetScriptLabel().GetText(), "spread");
    // Into another document the margins and columns are the page's own.
    EXPECT_TRUE(InterfacePtr<IMargins>(d.target.DataBase(), d.TargetPage(1))->GetOverridesMaster());
}

TEST_F(DuplicateSpreadSignalTest, MarginsAndColumnsStayWhenThePageSizesDifferOrTheFlagIsOff)
{
    // Each round has one reason to hold margins and columns back: first another page size with the
    // flag on, then equal set-ups with the flag off.
    for (bool otherSize : {true, false}) {
        Duplication d;
        const PageLook fresh = Look(d.target.DataBase(), d.TargetPage(0));
        // The size is changed after the fresh look was read and before the signal is sent, and it
        // goes into the document's preferences; no page rectangle is touched here.
        if (otherSize)
            QueryPreferences<IPageSetupPrefs>(Document(d.target.DataBase()).get())->SetPageSize({500, 700});
        ASSERT_EQ(Send(d.Sources(), d.Spreads(), otherSize ? kTrue : kFalse), kNoError);
        const PageLook got = Look(d.target.DataBase(), d.TargetPage(0));
        EXPECT_EQ(got.margins, fresh.margins) << otherSize;
        EXPECT_EQ(got.columns, fresh.columns) << otherSize;
        EXPECT_EQ(got.gutter, fresh.gutter) << otherSize;
        // The condition covers margins, columns and gutter. Colour label, script label and layout
        // policy are expected from the source in both rounds.
        EXPECT_EQ(got.colorLabel, d.InTarget(0).colorLabel) << otherSize;
        EXPECT_EQ(got.label, "page 0") << otherSize;
        EXPECT_EQ(got.policy, d.looks[0].policy) << otherSize;
    }
}

TEST_F(DuplicateSpreadSignalTest, ADuplicatedPageLandsOnTheNewSpreadsFirstPage)
{
    Duplication d;
    // The source list holds a page here, not a spread. Its index in its own spread, 1, plays no
    // part in where it lands: page 0 takes its look.
    ASSERT_EQ(Send(UIDList(d.source.DataBase(), {d.SourcePage(1)}), d.Spreads()), kNoError);
    EXPECT_EQ(Look(d.target.DataBase(), d.TargetPage(0)), d.InTarget(1));
    EXPECT_NE(Look(d.target.DataBase(), d.TargetPage(1)), d.InTarget(1));
}

TEST_F(DuplicateSpreadSignalTest, OnlyPairsUpToTheShorterListAreHandled)
{
    Duplication d;
    const UID second = d.source.AddSpread({{0, 500, 300, 900}});
    const PageLook untouched = Look(d.target.DataBase(), d.TargetPage(1));
    // Two sources against one new spread, for the second call below: one pair is formed and the
    // source appended here is left over.
    UIDList sources = d.Sources();
    sources.Append(second);
    // The second pair lacks its new spread; the only new spread takes the first source.
    ASSERT_EQ(
        Send(UIDList(d.source.DataBase(), {d.SourcePage(0)}), UIDList(d.target.DataBase(), {})), kNoError);
    // The call above had one source and an empty list of spreads, so there was no pair to handle.
    // That counts as success and leaves the page as it was.
    EXPECT_EQ(Look(d.target.DataBase(), d.TargetPage(1)), untouched);
    ASSERT_EQ(Send(sources, d.Spreads()), kNoError);
    EXPECT_EQ(Look(d.target.DataBase(), d.TargetPage(1)), d.InTarget(1));
}

TEST_F(DuplicateSpreadSignalTest, AColourLabelOutsideTheSwatchListFollowsTheMaster)
{
    Duplication d;
    // The UID of a spread exists in the database but is no swatch, so it has no place in the
    // swatch list by which the target's swatch could be found.
    InterfacePtr<IPersistUIDData>(d.source.DataBase(), d.SourcePage(0), IID_IPAGECOLORLABEL)->SetUID(d.from);
    ASSERT_EQ(Send(d.Sources(), d.Spreads()), kNoError);
    EXPECT_EQ(Look(d.target.DataBase(), d.TargetPage(0)).colorLabel, kFollowMasterColorUID);
}

/// The prefixes of the target's sections, in page order.
std::vector<std::string> Prefixes(IDataBase* db)
{
    InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
    std::vector<std::string> out;
    for (int32 i = 0; i < sections->CountSections(); ++i) {
        InterfacePtr<ISectionInfo> info(sections->QuerySectionAt(i));
        VokString prefix;
        info->GetSectionPrefix(prefix);
        out.push_back(prefix.GetText());
    }
    return out;
}

// The section starts at the given page. The UID returned is valid in this database and lets the
// caller set numbering afterwards.
UID AddSection(IDataBase* db, UID page, const char* prefix)
{
    InterfacePtr<ISectionCollection> sections(db, db->GetRootUID());
    const UID section = sections->AddSection(page);
    InterfacePtr<ISectionInfo>(db, section)->SetSectionPrefix(VokString(prefix));
    return section;
}

TEST_F(DuplicateSpreadSignalTest, ASectionOnASourcePageGetsAFreePrefixInTheTarget)
{
    // Prefix "A" is taken in the target: the copy becomes "A 2", or "A 3" when that is taken too.
    for (bool twoTaken : {false, true}) {
        // With the lead, the target's page order is the lead's page and then the two pages of the
        // new spread.
        Duplication d(true);
        IDataBase* source = d.source.DataBase();
        IDataBase* target = d.target.DataBase();
        AddSection(source, d.SourcePage(0), "");
        const UID copied = AddSection(source, d.SourcePage(1), "A");
        // The section counts on its own from 7, so the start number read at the end shows that the
        // numbering was copied with the prefix.
        InterfacePtr<ISectionInfo>(source, copied)->SetContinuesNumbering(kFalse);
        InterfacePtr<ISectionInfo>(source, copied)->SetStartNumber(7);
        AddSection(target, d.target.Spread(d.lead)->GetPageUIDAt(0), "A");
        if (twoTaken) {
            // This spread is added after the new one, so its page comes last and its section
            // stands last in the list of prefixes.
            const UID more = d.target.AddSpread({{0, 500, 300, 900}});
            AddSection(target, d.target.Spread(more)->GetPageUIDAt(0), "A 2");
        }

        ASSERT_EQ(Send(d.Sources(), d.Spreads()), kNoError);
        // The source's first section starts on its first page, so the new spread's first
        // page starts one too.
        std::vector<std::string> wanted{"A", "", twoTaken ? "A 3" : "A 2"};
        // This "A 2" is the section that took the name beforehand, not the copy. In page order the
        // list is then "A", "", "A 3", "A 2".
        if (twoTaken)
            wanted.push_back("A 2");
        EXPECT_EQ(Prefixes(target), wanted) << twoTaken;
        InterfacePtr<ISectionCollection> sections(target, target->GetRootUID());
        // Index 2 follows the lead's section and the one on the new spread's first page, so it is
        // the copy of the source's second section.
        InterfacePtr<ISectionInfo> made(sections->QuerySectionAt(2));
        EXPECT_EQ(made->GetFirstPageUID(), d.TargetPage(1));
        EXPECT_EQ(made->GetStartNumber(), 7);
    }
}

// Onto a page that starts a section already, the first page of the target document here:
// that section takes the source's values, and no second one starts there.
TEST_F(DuplicateSpreadSignalTest, ASectionCopiedOntoAPageThatStartsOneChangesThatOne)
{
    // Without a lead the new spread is the target's first, so its first page is also the first of
    // the document.
    Duplication d;
    IDataBase* source = d.source.DataBase();
    IDataBase* target = d.target.DataBase();
    InterfacePtr<ISectionInfo> first(source, AddSection(source, d.SourcePage(0), "B"));
    first->SetContinuesNumbering(kFalse);
    first->SetStartNumber(4);
    AddSection(target, d.TargetPage(0), "");

    ASSERT_EQ(Send(d.Sources(), d.Spreads()), kNoError);
    // One entry shows that no second section was added, and "B" that the empty prefix was
    // replaced. No other section of the target has that prefix, so it needs no number.
    EXPECT_EQ(Prefixes(target), std::vector<std::string>{"B"});
    InterfacePtr<ISectionCollection> targetSections(target, target->GetRootUID());
    EXPECT_EQ(InterfacePtr<ISectionInfo>(targetSections->QuerySectionAt(0))->GetStartNumber(), 4);
}

TEST_F(DuplicateSpreadSignalTest, WithinADocumentSectionsAreCopiedOnlyWhenItLinksItsSpreads)
{
    for (bool linked : {false, true}) {
        Duplication d;
        IDataBase* db = d.source.DataBase();
        // The copy lies in the source document itself; the target document of the fixture plays no
        // part in this test.
        const UID copy = d.source.AddSpread({{0, 500, 300, 900}, {300, 500, 600, 900}});
        AddSection(db, d.SourcePage(0), "");
        AddSection(db, d.SourcePage(1), "");
        QueryUtils<ISpreadLinkUtils>()->SetDocumentFlag(Document(db).get(), linked ? kTrue : kFalse);
        ASSERT_EQ(Send(d.Sources(), UIDList(db, {copy})), kNoError);
        // The two sections added above are there in either case. With the flag set, each gets a
        // copy on the new spread, which makes four.
        EXPECT_EQ(Prefixes(db).size(), linked ? 4u : 2u) << linked;
    }
}

} // namespace
