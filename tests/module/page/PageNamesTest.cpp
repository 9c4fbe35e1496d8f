/*
 * Checks how sets of pages are written as range text, how such text is read back to pages, and how
 * single names and sections are looked up. PageNaming does this work from an order of pages, the
 * document's sections and a last prefix. The fixture makes eight pages and can start a second
 * section at the fifth, whose numbers then repeat those of the first. Tests speak of pages by
 * index from 0 while the names count from 1, so index 2 is page "3"; helpers convert between the
 * two.
 */
#include "module/page/PageNames.h"
#include "host/prefs/Preferences.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "module/interfaces/IPageList.h"
#include "tests/module/page/PageFixture.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

// Pages in the order of a list.
class ListedPages final : public PageSequence {
public:
    explicit ListedPages(const std::vector<UID>& pages)
        : fPages(pages)
    {
    }
    int32 CountPages() const override { return int32(fPages.size()); }
    UID GetPageUIDAt(int32 index) const override
    {
        // An index outside the list gives kInvalidUID instead of reading past the vector.
        return index >= 0 && index < CountPages() ? fPages[std::size_t(index)] : kInvalidUID;
    }
    int32 FindPageIndex(UID page) const override
    {
        // A page that is not listed gives -1, which the tests use for pages made outside the
        // fixture's eight.
        auto it = std::find(fPages.begin(), fPages.end(), page);
        return it == fPages.end() ? -1 : int32(it - fPages.begin());
    }

private:
    // Held by reference and not copied, so the vector has to outlive this object.
    const std::vector<UID>& fPages;
};

constexpr int32 kNumbers = int32(PageNameForm::kSection);

// Eight pages in four spreads.
class PageNamesTest : public PageDocTest {
protected:
    void SetUp() override
    {
        PageDocTest::SetUp();
        for (int i = 0; i < 8; ++i)
            fPages.push_back(NewPage());
        NewSpread({fPages[0]});
        NewSpread({fPages[1], fPages[2]});
        NewSpread({fPages[3], fPages[4]});
        NewSpread({fPages[5], fPages[6], fPages[7]});
        fSections = Get<ISectionCollection>(fDocument);
    }
    void TearDown() override
    {
        fSections = {};
        PageDocTest::TearDown();
    }

    /// A second section from page 5, numbered from 1 again, with the prefix "B".
    void AddSectionB()
    {
        InterfacePtr<ISectionInfo> b(fDataBase.get(), fSections->AddSection(fPages[4]));
        b->SetContinuesNumbering(kFalse);
        b->SetSectionPrefix("B");
    }

    // A fresh object for each use, so nothing it may keep in itself carries over when a test
    // changes the sections midway.
    PageNaming Naming() { return PageNaming(fOrder, fSections.get(), fLastSectionPrefix); }

    UIDList PagesAt(const std::vector<int32>& indices) const
    {
        UIDList list(fDataBase.get());
        for (int32 i : indices)
            list.Append(fPages[std::size_t(i)]);
        return list;
    }
    std::vector<int32> IndicesOf(const UIDList& list) const
    {
        std::vector<int32> out;
        for (UID page : list)
            out.push_back(fOrder.FindPageIndex(page));
        return out;
    }
    // The text in before stands in the output string when formatting begins. The formatter adds to
    // it and does not replace it: "7" and pages 1 and 2 give "7,1-2". The result must not be
    // marked translatable, since page names are not keys.
    std::string Range(const std::vector<int32>& indices, bool16 sortFirst, const std::string& before = "")
    {
        VokString out(before);
        Naming().FormatPageRange(PagesAt(indices), out, kTrue, kFalse, kNumbers, sortFirst, kTrue);
        EXPECT_FALSE(out.IsTranslatable());
        return out.GetText();
    }

    struct Parsed {
        int32 status;
        std::vector<int32> pages;
        // Lets one EXPECT_EQ compare the status and the pages together.
        bool operator==(const Parsed&) const = default;
        // GoogleTest finds this friend by argument-dependent lookup and prints the pages as
        // indexes in failure messages.
        friend void PrintTo(const Parsed& p, std::ostream* os)
        {
            *os << "status " << p.status << " pages";
            for (int32 i : p.pages)
                *os << " " << i;
        }
    };
    Parsed Parse(const std::string& text, int32 style = kPageNameStyleSection)
    {
        UIDList out(fDataBase.get());
        const int32 status = Naming().ParsePageRange(VokString(text), &out, style);
        // Parsing must leave the fixture's last prefix empty, even after text such as "B:2-4",
        // whose right end borrows the prefix of the left.
        EXPECT_TRUE(fLastSectionPrefix.IsEmpty());
        return {status, IndicesOf(out)};
    }

    std::vector<UID> fPages;
    // Refers to fPages, and so sees the pages that SetUp appends after this member is built.
    ListedPages fOrder{fPages};
    VokString fLastSectionPrefix;
    InterfacePtr<ISectionCollection> fSections;
};

TEST_F(PageNamesTest, RangesJoinRunsWithADashAndPiecesWithAComma)
{
    struct Case {
        std::vector<int32> pages;
        bool16 sortFirst;
        const char* before;
        const char* text;
    };
    // Indexes 0, 1, 2 are neighbours and become "1-3"; index 5 stands alone as "6". Two neighbours
    // already make a run. Without sorting, the order of the list is kept, as in "6,1-3", and a
    // page listed twice is written twice, not joined. An empty list leaves the text empty.
    const Case cases[] = {
        {{0, 1, 2, 5}, kFalse, "", "1-3,6"},
        {{0, 2}, kFalse, "", "1,3"},
        {{0, 1}, kFalse, "", "1-2"},
        {{4}, kFalse, "", "5"},
        {{}, kFalse, "", ""},
        {{5, 0, 1, 2}, kTrue, "", "1-3,6"},
        {{5, 0, 1, 2}, kFalse, "", "6,1-3"},
        {{1, 1}, kFalse, "", "2,2"},
        {{0, 1, 2, 3, 4, 5, 6, 7}, kFalse, "", "All Pages"},
        {{0, 1}, kFalse, "7", "7,1-2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Range(c.pages, c.sortFirst, c.before), c.text) << c.text;
}

TEST_F(PageNamesTest, ARunOverAWholeSectionIsWrittenAsItsPrefix)
{
    AddSectionB();
    EXPECT_EQ(Range({4, 5, 6, 7}, kFalse), "B");
    // Both sections have pages 1 to 4: "3-1" and "1-4" would name no pages, so the ends are
    // written with their sections' prefixes, the first section's empty.
    EXPECT_EQ(Range({2, 3, 4}, kFalse), ":3-B:1");
    // The first section has no prefix, so a run over it keeps its own text.
    EXPECT_EQ(Range({0, 1, 2, 3}, kFalse), ":1-:4");
    InterfacePtr<ISectionInfo>(fSections->QuerySectionAt(0))->SetSectionPrefix("A");
    EXPECT_EQ(Range({0, 1, 2, 3}, kFalse), "A");
    // All eight pages have a text of their own, which goes before the prefixes of the sections
    // they cover.
    EXPECT_EQ(Range({0, 1, 2, 3, 4, 5, 6, 7}, kFalse), "All Pages");
}

TEST_F(PageNamesTest, ParsingTextsOfOneSection)
{
    const std::vector<int32> all{0, 1, 2, 3, 4, 5, 6, 7};
    // Spaces around names and one comma at the end are accepted, but an empty piece before another
    // name is a syntax error. An open end reaches to the first or last page, so "6-" gives indexes
    // 5 to 7, and "+3" counts by position. A reversed range is not turned round: "4-2" is not
    // found. One bad name fails the whole text, so "1,x" gives no pages although page 1 exists.
    const std::pair<const char*, Parsed> cases[] = {
        {"", {kPageRangeOK, {}}},
        {"3,5", {kPageRangeOK, {2, 4}}},
        {" 3 , 5 ,", {kPageRangeOK, {2, 4}}},
        {",5", {kPageRangeSyntaxError, {}}},
        {"3,,5", {kPageRangeSyntaxError, {}}},
        {"3, ,5", {kPageRangeSyntaxError, {}}},
        {"2-4", {kPageRangeOK, {1, 2, 3}}},
        {"2 - 4", {kPageRangeOK, {1, 2, 3}}},
        {"4-2", {kPageRangeNotFound, {}}},
        {"-3", {kPageRangeOK, {0, 1, 2}}},
        {"6-", {kPageRangeOK, {5, 6, 7}}},
        {"+3", {kPageRangeOK, {2}}},
        {"All Pages", {kPageRangeOK, all}},
        {"9", {kPageRangeNotFound, {}}},
        {"2-9", {kPageRangeNotFound, {}}},
        {"1,x", {kPageRangeNotFound, {}}},
    };
    for (const auto& [text, parsed] : cases)
        EXPECT_EQ(Parse(text), parsed) << text;
}

TEST_F(PageNamesTest, ParsingTextsOfTwoSectionsThatShareNumbers)
{
    AddSectionB();
    // "3" fits indexes 2 and 6 and is ambiguous; a prefix or a position settles it, the empty
    // prefix in ":3" meaning the first section. An open end stays within the section of its name:
    // "-B:2" starts at index 4, where B begins, not at the document's first page.
    const std::pair<const char*, Parsed> cases[] = {
        {"3", {kPageRangeAmbiguous, {}}},
        {"B:3", {kPageRangeOK, {6}}},
        {":3", {kPageRangeOK, {2}}},
        {"+7", {kPageRangeOK, {6}}},
        {"B", {kPageRangeOK, {4, 5, 6, 7}}},
        // The right end takes the prefix of the left one.
        {"B:2-4", {kPageRangeOK, {5, 6, 7}}},
        {":2-B:2", {kPageRangeOK, {1, 2, 3, 4, 5}}},
        {"-B:2", {kPageRangeOK, {4, 5}}},
        {"B:3-", {kPageRangeOK, {6, 7}}},
    };
    for (const auto& [text, parsed] : cases)
        EXPECT_EQ(Parse(text), parsed) << text;
    // In the absolute style names count positions, so sections neither make "7" unknown nor stop
    // "3-5" from crossing into section B.
    EXPECT_EQ(Parse("7", kPageNameStyleAbsolute), (Parsed{kPageRangeOK, {6}}));
    EXPECT_EQ(Parse("3-5", kPageNameStyleAbsolute), (Parsed{kPageRangeOK, {2, 3, 4}}));
}

TEST_F(PageNamesTest, NamesWithDashesOfTheirOwnStayWholeInRanges)
{
    // Section B's pages are named "B-1" to "B-4": a dash inside a name is not a range's dash.
    AddSectionB();
    InterfacePtr<ISectionInfo> b(fSections->QuerySectionAt(1));
    b->SetSectionPrefix("B-");
    b->SetSectionFlag(kTrue);
    // A dash has to be tried against whole names first. "B-2-B-3" splits at its middle dash into
    // indexes 5 and 6. In "2-B-1" the "2" is no longer ambiguous, because B's second page is now
    // called "B-2", so the range runs from index 1 to 4.
    const std::pair<const char*, Parsed> cases[] = {
        {"B-3", {kPageRangeOK, {6}}},
        {"-B-2", {kPageRangeOK, {4, 5}}},
        {"B-3-", {kPageRangeOK, {6, 7}}},
        {"B-2-B-3", {kPageRangeOK, {5, 6}}},
        {"2-B-1", {kPageRangeOK, {1, 2, 3, 4}}},
        // The prefix alone is the section, not a name followed by a dash.
        {"B-", {kPageRangeOK, {4, 5, 6, 7}}},
    };
    for (const auto& [text, parsed] : cases)
        EXPECT_EQ(Parse(text), parsed) << text;
}

TEST_F(PageNamesTest, PrefixedRangesReadBackAsTheirPages)
{
    AddSectionB();
    InterfacePtr<ISectionInfo>(fSections->QuerySectionAt(0))->SetSectionPrefix("A");
    // The sets cover a run with a single page, a run across the section boundary, a whole section,
    // the whole document and one page. What is checked is that the text leads back to the same
    // pages, not its exact form.
    const std::vector<std::vector<int32>> sets{
        {0, 1, 2, 5}, {3, 4}, {4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {7}};
    for (const std::vector<int32>& pages : sets) {
        VokString text;
        Naming().FormatPageRange(
            PagesAt(pages), text, kTrue, kFalse, int32(PageNameForm::kPrefixed), kFalse, kTrue);
        EXPECT_EQ(Parse(text.GetText()), (Parsed{kPageRangeOK, pages})) << text.GetText();
    }
}

TEST_F(PageNamesTest, ANameSharedByPagesOfSectionsWithoutPrefixesIsAmbiguousAtEitherEnd)
{
    // Pages 1 2 3 4 1 2 3 4: neither the names nor their (empty) prefixed forms tell them apart.
    InterfacePtr<ISectionInfo>(fDataBase.get(), fSections->AddSection(fPages[4]))
        ->SetContinuesNumbering(kFalse);
    // One end of "+3-:2" is fixed by its position, yet the other fits two pages, so the whole
    // range is refused; ":2-+7" has the doubt at its left end.
    for (const char* text : {":2-+7", "+3-:2", "2", ":2"})
        EXPECT_EQ(Parse(text), (Parsed{kPageRangeAmbiguous, {}})) << text;
    EXPECT_EQ(Parse("+2-+7"), (Parsed{kPageRangeOK, {1, 2, 3, 4, 5, 6}}));
    // With names and prefixes both shared, the formatter falls back on positions: index 1 is
    // written "+2" and index 6 "+7".
    EXPECT_EQ(Range({1, 2, 3, 4, 5, 6}, kFalse), "+2-+7");
}

TEST_F(PageNamesTest, AbsoluteNamesReadBackInTheAbsoluteStyle)
{
    AddSectionB();
    const std::vector<std::vector<int32>> sets{{0, 1, 2, 5}, {4, 5, 6, 7}, {6}, {0, 1, 2, 3, 4, 5, 6, 7}};
    // Writing and reading both count positions here, so the numbers that section B repeats must
    // not matter.
    for (const std::vector<int32>& pages : sets) {
        VokString text;
        Naming().FormatPageRange(
            PagesAt(pages), text, kFalse, kTrue, int32(PageNameForm::kAbsolute), kFalse, kTrue);
        EXPECT_EQ(Parse(text.GetText(), kPageNameStyleAbsolute), (Parsed{kPageRangeOK, pages}))
            << text.GetText();
    }
}

TEST_F(PageNamesTest, AFailedParseEmptiesTheCallersList)
{
    // The list starts with two pages and "2" exists, yet "9" does not; neither the old pages nor
    // the one found may remain.
    UIDList out = PagesAt({0, 1});
    EXPECT_EQ(Naming().ParsePageRange(VokString("2,9"), &out, kPageNameStyleSection), kPageRangeNotFound);
    EXPECT_TRUE(out.IsEmpty());
    // On success the pages found are appended to what the caller's list held: index 0 stays and
    // page "2" adds index 1.
    out = PagesAt({0});
    EXPECT_EQ(Naming().ParsePageRange(VokString("2"), &out, kPageNameStyleDefault), kPageRangeOK);
    EXPECT_EQ(IndicesOf(out), (std::vector<int32>{0, 1}));
}

TEST_F(PageNamesTest, TheDefaultStyleFollowsTheApplicationsNumbering)
{
    // Section B restarts at 1 on page 5, so "6" names no page by section and the sixth by
    // position.
    AddSectionB();
    InterfacePtr<IPageNumberingPrefs> numbering = QuerySessionPreferences<IPageNumberingPrefs>();
    ASSERT_TRUE(numbering);
    EXPECT_FALSE(numbering->GetAbsoluteNumbering()) << "section numbers until absolute ones are chosen";
    for (bool16 absolute : {kFalse, kTrue}) {
        SCOPED_TRACE(absolute ? "absolute" : "section");
        numbering->SetAbsoluteNumbering(absolute);
        int32 status = -1;
        EXPECT_EQ(Naming().FindPageByName(VokString("6"), kPageNameStyleDefault, &status, nullptr),
            absolute ? fPages[5] : kInvalidUID);
        EXPECT_EQ(Parse("5-6", kPageNameStyleDefault),
            absolute ? (Parsed{kPageRangeOK, {4, 5}}) : (Parsed{kPageRangeNotFound, {}}));
        // A style of its own is kept whatever the preference.
        EXPECT_EQ(Parse("B:2", kPageNameStyleSection), (Parsed{kPageRangeOK, {5}}));
    }
    // Puts the session's preference back to section numbers, so that the change does not reach
    // past this test.
    numbering->SetAbsoluteNumbering(kFalse);
}

TEST_F(PageNamesTest, ALongRangeIsReadInTimeProportionalToIt)
{
    // Each name used to copy the rest of the text: this took minutes.
    constexpr int32 kNames = 200000;
    std::string text;
    // The same page 200000 times, then "3": repeated names are kept, hence the expected length of
    // 200001.
    for (int32 i = 0; i < kNames; ++i)
        text += "2,";
    UIDList out(fDataBase.get());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Naming().ParsePageRange(VokString(text + "3"), &out, kPageNameStyleDefault), kPageRangeOK);
    // The bound is wide so that a slow machine passes; it is meant to catch work that grows with
    // the square of the length.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(out.Length(), kNames + 1);
}

TEST_F(PageNamesTest, LookingUpNamesWithAndWithoutTheIndex)
{
    AddSectionB();
    const std::unique_ptr<PageNameIndex> index = Naming().BuildPageNameIndex();
    // Pages 3 and 7 of the document are both named "3" within their sections, so the index counts
    // two.
    EXPECT_EQ(index->sectionNames.at(VokString("3")).count, 2);
    for (const PageNameIndex* with : std::vector<const PageNameIndex*>{index.get(), nullptr}) {
        // Through the index a shared name counts only in its prefixed form; a walk over the
        // pages answers the first page that has it.
        int32 status = -1;
        EXPECT_EQ(Naming().FindPageByName(VokString("3"), kPageNameStyleSection, &status, with),
            with ? kInvalidUID : fPages[2]);
        // Both ways report the ambiguity. Without the index a page is returned as well, so a valid
        // page alone does not show that the name was unique.
        EXPECT_EQ(status, kPageRangeAmbiguous);
        status = -1;
        EXPECT_EQ(
            Naming().FindPageByName(VokString("B:1"), kPageNameStylePrefixed, &status, with), fPages[4]);
        status = -1;
        EXPECT_EQ(Naming().FindPageByName(VokString("+8"), kPageNameStyleSection, &status, with), fPages[7]);
        EXPECT_EQ(Naming().FindPageByName(VokString("9"), kPageNameStyleSection, &status, with), kInvalidUID);
    }
}

TEST_F(PageNamesTest, SectionsOfPages)
{
    AddSectionB();
    EXPECT_EQ(Naming().GetSectionIndexOfPage(fPages[3], kFalse), 0);
    EXPECT_EQ(Naming().GetSectionIndexOfPage(fPages[5], kFalse), 1);
    // Only B has a prefix, so every page's name takes B's, even before B starts.
    EXPECT_EQ(Naming().GetSectionIndexOfPage(fPages[0], kTrue), 1);
    // This page belongs to no entry of the fixture's order, so it has no section.
    EXPECT_EQ(Naming().GetSectionIndexOfPage(NewPage(), kFalse), -1);

    InterfacePtr<ISectionInfo>(fSections->QuerySectionAt(1))->SetSectionMarker("Appendix");
    VokString marker;
    Naming().GetSectionMarker(fPages[6], marker);
    EXPECT_EQ(marker.GetText(), "Appendix");
    Naming().GetSectionMarker(NewPage(), marker);
    // For a page without a section the text becomes "Section", replacing the "Appendix" left from
    // the call before.
    EXPECT_EQ(marker.GetText(), "Section");
}

} // namespace
