/*
 * Checks how pages get their names: number formatting on its own, then sections that restart,
 * continue or prefix the numbering, then undo, master assignment and a damaged stored section. The
 * section tests share a fixture that builds six pages in three spreads and keeps the document's
 * section collection. They change sections through that collection and read the names of all six
 * pages back as one string, so an edit that disturbs a page outside its own section shows up too.
 */
#include "host/db/Transaction.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "tests/module/page/PageFixture.h"

#include <string>
#include <vector>

namespace {

TEST(PageNumbers, EachStyleWritesItsNumbers)
{
    struct Case {
        NumberingStyle style;
        std::vector<std::pair<int32, std::string>> numbers;
    };
    // Letters count without a zero digit: 27 is 26 + 1 and gives AA, 52 is 26 + 26 and gives AZ,
    // 703 is 26 * 26 + 26 + 1 and gives AAA. Kanji drops a leading one before ten, hundred and
    // thousand but keeps it before ten thousand, and writes nothing for an empty place, as in 105.
    // The digit styles pad to a minimum width and do not cut longer numbers.
    const Case cases[] = {
        {NumberingStyle::kArabic, {{1, "1"}, {2026, "2026"}}},
        {NumberingStyle::kUpperRoman, {{4, "IV"}, {9, "IX"}, {14, "XIV"}, {1994, "MCMXCIV"}}},
        {NumberingStyle::kLowerRoman, {{3, "iii"}, {40, "xl"}}},
        {NumberingStyle::kUpperLetters, {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}}},
        {NumberingStyle::kLowerLetters, {{2, "b"}, {28, "ab"}}},
        {NumberingStyle::kKanji,
            {{1, "\u4e00"}, {10, "\u5341"}, {11, "\u5341\u4e00"}, {20, "\u4e8c\u5341"}, {105, "\u767e\u4e94"},
                {1234, "\u5343\u4e8c\u767e\u4e09\u5341\u56db"}, {10000, "\u4e00\u4e07"},
                {20015, "\u4e8c\u4e07\u5341\u4e94"}}},
        {NumberingStyle::kThreeDigits, {{7, "007"}, {123, "123"}, {1234, "1234"}}},
        {NumberingStyle::kFourDigits, {{7, "0007"}, {12345, "12345"}}},
    };
    for (const Case& c : cases)
        for (const auto& [number, text] : c.numbers)
            EXPECT_EQ(FormatPageNumber(number, c.style).GetText(), text) << int32(c.style) << " " << number;
    // Roman numerals have no zero, so zero comes out in plain digits.
    EXPECT_EQ(FormatPageNumber(0, NumberingStyle::kUpperRoman).GetText(), "0");
}

class SectionsTest : public PageDocTest {
protected:
    void SetUp() override
    {
        PageDocTest::SetUp();
        for (int i = 0; i < 6; ++i)
            fPages.push_back(NewPage());
        NewSpread({fPages[0]});
        NewSpread({fPages[1], fPages[2]});
        NewSpread({fPages[3], fPages[4], fPages[5]});
        fSections = Get<ISectionCollection>(fDocument);
    }
    void TearDown() override
    {
        // The collection was obtained from fDocument, so it is let go before the base class tears
        // down.
        fSections = {};
        PageDocTest::TearDown();
    }

    // Indexes follow page order, so adding an earlier section shifts the ones after it.
    InterfacePtr<ISectionInfo> SectionAt(int32 i) const
    {
        return InterfacePtr<ISectionInfo>(fSections->QuerySectionAt(i));
    }
    std::string Names(int32 form, bool16 absolute = kFalse) const
    {
        std::string out;
        for (UID page : fPages) {
            VokString name;
            fSections->GetPageName(page, name, kTrue, absolute, form, kTrue);
            out += (out.empty() ? "" : " ") + name.GetText();
        }
        return out;
    }

    std::vector<UID> fPages;
    InterfacePtr<ISectionCollection> fSections;
};

TEST_F(SectionsTest, PagesAreNamedWithinTheirSections)
{
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "1 2 3 4 5 6");

    // Sections go into page order whatever order they are added in.
    const UID appendix = fSections->AddSection(fPages[4]);
    const UID body = fSections->AddSection(fPages[2]);
    ASSERT_NE(appendix, kInvalidUID);
    EXPECT_EQ(fSections->AddSection(fPages[2]), kInvalidUID) << "a page starts one section at most";
    EXPECT_EQ(fSections->GetSectionIndex(body), 1);
    EXPECT_EQ(fSections->GetSectionIndex(appendix), 2);

    SectionAt(0)->SetNumberingValue(NumberingStyle::kLowerRoman);
    InterfacePtr<ISectionInfo> a(fDataBase.get(), appendix);
    a->SetContinuesNumbering(kFalse);
    a->SetStartNumber(1);
    a->SetNumberingValue(NumberingStyle::kUpperLetters);
    a->SetSectionPrefix("App-");
    // The flag puts the prefix into the section form. The body gets a prefix without the flag and
    // so still shows a bare 3 and 4 there.
    a->SetSectionFlag(kTrue);
    InterfacePtr<ISectionInfo>(fDataBase.get(), body)->SetSectionPrefix("B");

    // The body continues the front matter's numbering in arabic digits.
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "i ii 3 4 App-A App-B");
    EXPECT_EQ(Names(int32(PageNameForm::kNumber)), "i ii 3 4 A B");
    // This form writes the section prefix, a colon and then the section form, which is why App-
    // appears twice.
    EXPECT_EQ(Names(int32(PageNameForm::kPrefixed)), ":i :ii B:3 B:4 App-:App-A App-:App-B");
    EXPECT_EQ(Names(int32(PageNameForm::kSection), kTrue), "1 2 3 4 5 6");

    EXPECT_EQ(fSections->FindSectionIndexOfPage(fPages[3]), 1);
    EXPECT_EQ(SectionAt(0)->CountSectionPages(kFalse), 2);
    // The unprefixed front matter runs on to the body, the first section with a prefix.
    EXPECT_EQ(SectionAt(0)->CountSectionPages(kTrue), 2);
    SectionAt(1)->SetSectionPrefix("");
    // Without the body's prefix the count runs through its two pages as well, 2 + 2, and stops at
    // the appendix.
    EXPECT_EQ(SectionAt(0)->CountSectionPages(kTrue), 4);
    EXPECT_EQ(SectionAt(0)->GetFirstPageUID(), fPages[0]);
}

TEST_F(SectionsTest, RemovingAndUndoingSections)
{
    UID section;
    {
        // The scope must close before Undo is called, so that adding the section and setting its
        // start form one finished step.
        TransactionScope step("Section", UndoMode::kRegular);
        section = fSections->AddSection(fPages[3]);
        InterfacePtr<ISectionInfo>(fDataBase.get(), section)->SetContinuesNumbering(kFalse);
        InterfacePtr<ISectionInfo>(fDataBase.get(), section)->SetStartNumber(10);
    }
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "1 2 3 10 11 12");
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fSections->CountSections(), 1);
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "1 2 3 4 5 6");
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "1 2 3 10 11 12");

    fSections->RemoveSection(fSections->QuerySectionUIDs()->First());
    EXPECT_EQ(fSections->CountSections(), 2) << "the first section stays";
    // The UID taken before the undo still names the section after the redo.
    fSections->RemoveSection(section);
    EXPECT_EQ(Names(int32(PageNameForm::kSection)), "1 2 3 4 5 6");
}

TEST_F(SectionsTest, AMasterCannotComeToDependOnItself)
{
    const UID aPage = NewPage();
    const UID a = NewMasterSpread({aPage});
    const UID bPage = NewPage();
    const UID b = NewMasterSpread({bPage});
    InterfacePtr<IMasterSpreadNaming>(fDataBase.get(), b)->SetPrefix("B");
    EXPECT_EQ(Get<IDocMasterSpreads>(fDocument)->FindMasterByName("B", "Master"), b);

    // B now depends on A, which is what makes the next assignment circular.
    EXPECT_TRUE(ApplyMaster(bPage, a));
    EXPECT_FALSE(ApplyMaster(aPage, b)) << "A would show B, which shows A";
    EXPECT_FALSE(ApplyMaster(aPage, a));
    EXPECT_FALSE(ApplyMaster(fPages[0], NewSpread({}))) << "not a master spread";
    EXPECT_TRUE(ApplyMaster(fPages[0], b));
    EXPECT_TRUE(Get<IPageMasterInfo>(fPages[0])->IsMasterApplied());
    // Deleting a master also clears it from the pages that use it.
    fDataBase->DeleteObject(b);
    EXPECT_FALSE(Get<IPageMasterInfo>(fPages[0])->IsMasterApplied());
}

TEST_F(SectionsTest, ABadSectionStreamFails)
{
    InterfacePtr<ISectionInfo> first = SectionAt(0);
    first->SetNumberingValue(NumberingStyle::kKanji);
    IVokStream::Bytes bytes = Stored(first.get());
    // Loading the untouched bytes first shows that the later failure comes from the changed style
    // alone.
    ASSERT_TRUE(Load(first.get(), bytes));
    EXPECT_EQ(first->GetNumberingValue(), NumberingStyle::kKanji);
    // The style is the last field.
    bytes[bytes.size() - 4] = 9;
    EXPECT_FALSE(Load(first.get(), bytes));
}

} // namespace
