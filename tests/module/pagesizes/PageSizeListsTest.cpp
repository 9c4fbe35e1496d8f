/*
 * Checks the built-in page-size lists: the entries that each locale and default page select, their
 * sizes and intents, answers to indexes outside a list, and the providers behind the lists. A list
 * is found through the service by its boss class and answers by the locale in force when it is
 * asked, so the tests set the locale before they read. The locale and the string table are shared
 * by the process; the fixture saves what the tests change and puts it back.
 */
#include "app/resources/FormatsClassIDs.h"
#include "host/base/VokString.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/services/IServiceLookup.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

constexpr VokLocaleId kUS{.featureSet = 0, .variant = 0, .language = 1};
constexpr VokLocaleId kEastAsia{.featureSet = 1, .variant = 0, .language = 33};
// The two locales without media differ from their partners in the variant alone. The variant that
// does this is 0xff with feature set 0 and 0x02 with feature set 1, so a test needs the pair and
// not just one number.
constexpr VokLocaleId kUSWithoutMedia{.featureSet = 0, .variant = 0xff, .language = 1};
constexpr VokLocaleId kEastAsiaWithoutMedia{.featureSet = 1, .variant = 0x02, .language = 33};

class PageSizeListsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fLocale = WLocaleSetting::GetLocale();
        // Copies the strings, because a test replaces them in the table. Both keys must be present
        // already, since the results are dereferenced directly.
        fWidth = *StringTable::Find("PageSizeWidthDefault");
        fHeight = *StringTable::Find("PageSizeHeightDefault");
    }
    void TearDown() override
    {
        // Done before the base fixture tears down, so that the next test starts from the original
        // locale and default page.
        WLocaleSetting::SetLocale(fLocale);
        StringTable::Add("PageSizeWidthDefault", fWidth);
        StringTable::Add("PageSizeHeightDefault", fHeight);
        AppTest::TearDown();
    }

    /// The list of that boss class, found as a provider of the page-size service.
    static InterfacePtr<IPageSizes> List(ClassID cls)
    {
        InterfacePtr<IServiceLookup> lookup(TheApp().GetSession());
        InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderByClass(kPageSizeListsService, cls));
        return InterfacePtr<IPageSizes>(provider);
    }

    /// The names of the list's entries, separated by bars.
    static std::string Names(ClassID cls)
    {
        InterfacePtr<IPageSizes> list = List(cls);
        std::string out;
        for (int32 i = 0; i < list->CountPageSizes(); ++i) {
            VokString name;
            list->GetPageSizeName(i, name);
            // No bar goes before the first name, so an empty list gives an empty string, which is
            // how the cases below express "no entries".
            out += (i ? "|" : "") + name.GetText();
        }
        return out;
    }

    VokLocaleId fLocale;
    std::string fWidth;
    std::string fHeight;
};

TEST_F(PageSizeListsTest, EachLocaleSelectsItsEntriesInOrder)
{
    const std::string web
        = "600 x 300|640 x 480|760 x 420|800 x 600|984 x 588|1024 x 768|1240 x 620|1280 x 800";
    const std::string tablet = "iPhone|iPad|Fire/Nook|Xoom";
    const std::string standard = "Letter|Legal|Tabloid|Letter - Half|Legal - Half";
    const std::string jis = "B6JIS|B5JIS|B4JIS|B3JIS|B2JIS|B1JIS|B0JIS";
    // The two literals join into one string of nine names.
    const std::string eastAsiaCD = "Shinsho|Shirokuban|Hagaki|AB|Business Card 4 go|Business Card 3 go|"
                                   "209mm x 297mm (Gatefold)|232mm x 297mm|CD Jacket";
    struct Case {
        VokLocaleId locale;
        ClassID list;
        std::string names;
    };
    // The feature set decides which rows exist: with set 1 the metric list goes on to A2, A1 and
    // A0 where set 0 ends with B5, and the JIS sizes appear only there. The half-size list is
    // empty for kUS even though that locale has media sizes.
    const Case cases[] = {
        {kUS, kPageSizesStandardBoss, standard},
        {kUS, kPageSizesMetricBoss, "A5|A4|A3|B5"},
        {kUS, kPageSizesMetricHalfBoss, ""},
        {kUS, kPageSizesCDBoss, "US Business Card|Compact Disc"},
        {kUS, kPageSizesOvelBoss, tablet},
        {kUS, kPageSizesDynamicDocumentBoss, web},
        {kEastAsia, kPageSizesStandardBoss, standard},
        {kEastAsia, kPageSizesMetricBoss, "A5|A4|A3|A2|A1|A0"},
        {kEastAsia, kPageSizesMetricHalfBoss, jis},
        {kEastAsia, kPageSizesCDBoss, eastAsiaCD},
        {kEastAsia, kPageSizesOvelBoss, tablet},
        // The variant without media sizes empties only the card and disc, tablet and web lists.
        {kUSWithoutMedia, kPageSizesStandardBoss, standard},
        {kUSWithoutMedia, kPageSizesMetricBoss, "A5|A4|A3|B5"},
        {kUSWithoutMedia, kPageSizesCDBoss, ""},
        {kUSWithoutMedia, kPageSizesOvelBoss, ""},
        {kUSWithoutMedia, kPageSizesDynamicDocumentBoss, ""},
        {kEastAsiaWithoutMedia, kPageSizesMetricHalfBoss, jis},
        {kEastAsiaWithoutMedia, kPageSizesCDBoss, ""},
    };
    for (const Case& c : cases) {
        // Must come before Names, which counts and reads the list under the current locale.
        WLocaleSetting::SetLocale(c.locale);
        EXPECT_EQ(Names(c.list), c.names) << "feature set " << int(c.locale.featureSet) << ", variant "
                                          << int(c.locale.variant) << ", class " << c.list.Get();
    }
}

TEST_F(PageSizeListsTest, EntriesGiveTheirSizeResolutionAndIntent)
{
    struct Case {
        VokLocaleId locale;
        ClassID list;
        int32 index;
        VokPageSize size;
        int32 intent;
    };
    // Sizes are in points for print: A4 is 210 by 297 mm, so 210 * 72 / 25.4 = 595.2756 and 297 *
    // 72 / 25.4 = 841.8898. "Legal - Half" takes half of Legal's 1008 as its width and Legal's 612
    // as its height. In one list entries may differ in intent: Letter and A4 serve all intents,
    // their neighbours print alone.
    const Case cases[] = {
        {kUS, kPageSizesStandardBoss, 0, {612, 792}, IPageSizes::kIntentAll},
        {kUS, kPageSizesStandardBoss, 1, {612, 1008}, IPageSizes::kIntentPrint},
        {kUS, kPageSizesStandardBoss, 4, {504, 612}, IPageSizes::kIntentPrint},
        {kUS, kPageSizesMetricBoss, 1, {595.275590551, 841.889763778}, IPageSizes::kIntentAll},
        {kUS, kPageSizesMetricBoss, 2, {841.889763778, 1190.5511811}, IPageSizes::kIntentPrint},
        {kUS, kPageSizesMetricBoss, 3, {498.897637795, 708.661417323}, IPageSizes::kIntentPrint},
        {kEastAsia, kPageSizesMetricBoss, 3, {1190.5511811, 1683.77952756}, IPageSizes::kIntentPrint},
        {kEastAsia, kPageSizesMetricBoss, 5, {2383.93700787, 3370.39370079}, IPageSizes::kIntentPrint},
        {kEastAsia, kPageSizesMetricHalfBoss, 6, {2919.68503937, 4127.24409449}, IPageSizes::kIntentPrint},
        {kEastAsia, kPageSizesCDBoss, 4, {257.9527559055118, 155.90551181102362}, IPageSizes::kIntentPrint},
        {kUS, kPageSizesCDBoss, 0, {252, 144}, IPageSizes::kIntentPrint},
        {kUS, kPageSizesOvelBoss, 1, {1024, 768}, IPageSizes::kIntentTablet},
        {kUS, kPageSizesOvelBoss, 3, {1280, 800}, IPageSizes::kIntentTablet},
        {kUS, kPageSizesDynamicDocumentBoss, 3, {800, 600}, IPageSizes::kIntentWeb},
        {kUS, kPageSizesDynamicDocumentBoss, 7, {1280, 800}, IPageSizes::kIntentWeb},
        // A list that the variant empties still answers for the rows its feature set selects.
        {kUSWithoutMedia, kPageSizesCDBoss, 1, {340.157480315, 340.157480315}, IPageSizes::kIntentPrint},
        {kUSWithoutMedia, kPageSizesDynamicDocumentBoss, 0, {600, 300}, IPageSizes::kIntentWeb},
    };
    for (const Case& c : cases) {
        WLocaleSetting::SetLocale(c.locale);
        InterfacePtr<IPageSizes> list = List(c.list);
        VokPageSize size;
        list->GetPageSizeAt(size, c.index);
        // Starts at 0, which is none of the expected masks, so a call that writes nothing fails
        // the comparison.
        int32 intent = 0;
        list->GetIntentMask(c.index, intent);
        EXPECT_EQ(size, c.size) << "class " << c.list.Get() << " index " << c.index;
        EXPECT_EQ(intent, c.intent) << "class " << c.list.Get() << " index " << c.index;
    }
    // Names are keys that whoever shows them may translate.
    VokString name;
    // The locale is still kUSWithoutMedia from the last case; that variant leaves the standard
    // list as it is.
    List(kPageSizesStandardBoss)->GetPageSizeName(3, name);
    EXPECT_EQ(name.GetText(), "Letter - Half");
    EXPECT_TRUE(name.IsTranslatable());
}

TEST_F(PageSizeListsTest, AnIndexOutsideTheSelectedRowsIsNoEntry)
{
    const ClassID lists[] = {kPageSizesStandardBoss, kPageSizesMetricBoss, kPageSizesMetricHalfBoss,
        kPageSizesCDBoss, kPageSizesOvelBoss, kPageSizesDynamicDocumentBoss};
    // Both locales have media sizes. Where the variant empties a list, the count is 0 while its
    // rows still answer, so the count would not be the first index outside.
    for (const VokLocaleId& locale : {kUS, kEastAsia}) {
        WLocaleSetting::SetLocale(locale);
        for (ClassID cls : lists) {
            InterfacePtr<IPageSizes> list = List(cls);
            // The nearest index on either side. For the half-size list under kUS the count is 0,
            // so there even index 0 is no entry.
            for (int32 index : {-1, list->CountPageSizes()}) {
                // Size, name and intent start with values that no answer should leave standing,
                // which proves that each call overwrites its argument.
                VokPageSize size{1, 1};
                VokString name("stale");
                int32 intent = 7;
                list->GetPageSizeAt(size, index);
                list->GetPageSizeName(index, name);
                list->GetIntentMask(index, intent);
                EXPECT_EQ(size, kVokPageSizeCustom) << cls.Get() << " " << index;
                EXPECT_TRUE(name.IsEmpty()) << cls.Get() << " " << index;
                EXPECT_EQ(intent, 0) << cls.Get() << " " << index;
            }
        }
    }
    // B5 is the fourth metric size only where the larger A sizes are not offered.
    WLocaleSetting::SetLocale(kEastAsia);
    VokString name;
    List(kPageSizesMetricBoss)->GetPageSizeName(3, name);
    // With the larger A sizes offered, index 3 is A2, so the same index names different sizes in
    // different locales and should not be stored without one.
    EXPECT_EQ(name.GetText(), "A2");
}

TEST_F(PageSizeListsTest, TheCardAndDiscSizesFollowTheDefaultPage)
{
    struct Case {
        const char* width;
        const char* height;
        const char* names;
    };
    // The US card is offered when the default page is 612 by 792. Both sides count: 612 by 1008
    // loses it. "612.0" still matches, so the strings are compared as numbers and not as text.
    const Case cases[] = {
        {"612", "792", "US Business Card|Compact Disc"},
        {"595.28", "841.89", "Compact Disc"},
        {"612", "1008", "Compact Disc"},
        {"612.0", "792", "US Business Card|Compact Disc"},
    };
    WLocaleSetting::SetLocale(kUS);
    for (const Case& c : cases) {
        // Replaces the default page in the shared string table; the list picks it up on the next
        // call, and TearDown restores it.
        StringTable::Add("PageSizeWidthDefault", c.width);
        StringTable::Add("PageSizeHeightDefault", c.height);
        EXPECT_EQ(Names(kPageSizesCDBoss), c.names) << c.width << " x " << c.height;
    }
    // The east Asian sizes do not depend on it.
    WLocaleSetting::SetLocale(kEastAsia);
    // The same nine entries as in the test of names, although the table still holds 612.0 by 792,
    // the page that adds a card to the US list.
    EXPECT_EQ(List(kPageSizesCDBoss)->CountPageSizes(), 9);
}

TEST_F(PageSizeListsTest, TheServiceFindsEveryListInOrder)
{
    InterfacePtr<IServiceLookup> lookup(TheApp().GetSession());
    ASSERT_TRUE(lookup);
    const ClassID expected[] = {kPageSizesStandardBoss, kPageSizesMetricBoss, kPageSizesMetricHalfBoss,
        kPageSizesCDBoss, kPageSizesOvelBoss, kPageSizesDynamicDocumentBoss};
    // The custom list of the user's file comes after the built-in ones.
    ASSERT_EQ(lookup->CountProviders(kPageSizeListsService), int32(std::size(expected)) + 1);
    InterfacePtr<ITarvServiceProvider> custom(lookup->QueryProviderAt(kPageSizeListsService, 6));
    EXPECT_EQ(GetClass(custom.get()), kPageSizesCustomXMLBoss);
    for (int32 i = 0; i < int32(std::size(expected)); ++i) {
        InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderAt(kPageSizeListsService, i));
        ASSERT_TRUE(provider);
        EXPECT_EQ(GetClass(provider.get()), expected[i]);
        // The provider object must offer IPageSizes as well; List relies on turning the one
        // interface into the other.
        EXPECT_TRUE(InterfacePtr<IPageSizes>(provider));

        VokString name("stale");
        provider->GetProviderName(name);
        // A built-in list has no name of its own, and asking for it clears the string passed in.
        EXPECT_TRUE(name.IsEmpty());
        EXPECT_EQ(provider->GetProvidedServiceID(), kPageSizeListsService);
        EXPECT_EQ(provider->IsDefaultProvider(), kFalse);
        EXPECT_EQ(provider->IsSharedInstance(), kTrue);
        EXPECT_EQ(provider->HasMultipleIDs(), kFalse);
        std::vector<ServiceID> ids;
        provider->GetServiceIDs(ids);
        // Although the provider says it does not have multiple IDs, the call for the list of IDs
        // still gives its single one.
        EXPECT_EQ(ids, std::vector<ServiceID>{kPageSizeListsService});
        EXPECT_EQ(provider->GetInterfaceVersion(), 2);
    }
    // The custom list sits at index 6, so 7 is the first index past the end and yields a null
    // pointer.
    EXPECT_FALSE(lookup->QueryProviderAt(kPageSizeListsService, int32(std::size(expected)) + 1));
}

} // namespace
