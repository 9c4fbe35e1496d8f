// The built-in lists of named page sizes. Each list is one table; the locale selects which
// rows of it exist, and the locale's variant can hide the lists of cards, discs, tablets and
// web pages altogether.

#include "host/base/VokString.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/CVokUnknown.h"
#include "module/interfaces/IPageSizes.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <charconv>
#include <optional>
#include <span>

namespace {

struct PresetRow {
    const char* name;
    VokReal width;
    VokReal height;
    int32 intent;
    /// Pixels per inch, across and down alike.
    VokReal resolution = kPointsPerInch;
};

using RowIndices = std::span<const uint8>;

constexpr uint8 kFeatureSetEastAsia = 1;

bool IsEastAsia(const VokLocaleId& locale)
{
    return locale.featureSet == kFeatureSetEastAsia;
}

bool HidesMediaSizes(const VokLocaleId& locale)
{
    return locale.variant == kVariantWithoutMediaSizes || locale.variant == kVariantNone;
}

constexpr IPageSizes::Intent kPrint = IPageSizes::kIntentPrint;

constexpr PresetRow kStandardRows[] = {
    {"Letter", 612, 792, IPageSizes::kIntentAll},
    {"Legal", 612, 1008, kPrint},
    {"Tabloid", 792, 1224, kPrint},
    {"Letter - Half", 396, 612, kPrint},
    {"Legal - Half", 504, 612, kPrint},
};
constexpr uint8 kStandardAll[] = {0, 1, 2, 3, 4};

constexpr PresetRow kMetricRows[] = {
    {"A5", 419.527559055, 595.275590551, kPrint},
    {"A4", 595.275590551, 841.889763778, IPageSizes::kIntentAll},
    {"A3", 841.889763778, 1190.5511811, kPrint},
    {"A2", 1190.5511811, 1683.77952756, kPrint},
    {"A1", 1683.77952756, 2383.93700787, kPrint},
    {"A0", 2383.93700787, 3370.39370079, kPrint},
    {"B5", 498.897637795, 708.661417323, kPrint},
};
constexpr uint8 kMetricEastAsia[] = {0, 1, 2, 3, 4, 5};
constexpr uint8 kMetricOther[] = {0, 1, 2, 6};

constexpr PresetRow kMetricHalfRows[] = {
    {"B6JIS", 362.834645669, 515.905511811, kPrint},
    {"B5JIS", 515.905511811, 728.503937008, kPrint},
    {"B4JIS", 728.503937008, 1031.81102362, kPrint},
    {"B3JIS", 1031.81102362, 1459.84251968, kPrint},
    {"B2JIS", 1459.84251968, 2063.62204724, kPrint},
    {"B1JIS", 2063.62204724, 2919.68503937, kPrint},
    {"B0JIS", 2919.68503937, 4127.24409449, kPrint},
};
constexpr uint8 kMetricHalfEastAsia[] = {0, 1, 2, 3, 4, 5, 6};

constexpr PresetRow kCDRows[] = {
    {"Shinsho", 291.968503937, 515.905511811, kPrint},
    {"Shirokuban", 362.834645669, 532.913385827, kPrint},
    {"Hagaki", 283.464566929, 419.527559055, kPrint},
    {"AB", 595.275590551, 728.503937008, kPrint},
    {"Business Card 4 go", 257.9527559055118, 155.90551181102362, kPrint},
    {"Business Card 3 go", 240.9448818897638, 138.89763779527559, kPrint},
    {"209mm x 297mm (Gatefold)", 592.4409448818898, 841.8897637795276, kPrint},
    {"232mm x 297mm", 657.6377952755905, 841.8897637795276, kPrint},
    {"CD Jacket", 340.157480315, 340.157480315, kPrint},
    {"US Business Card", 252, 144, kPrint},
    {"Compact Disc", 340.157480315, 340.157480315, kPrint},
    {"Compact Disc", 340.157480315, 340.157480315, kPrint},
};
constexpr uint8 kCDEastAsia[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint8 kCDUSLetter[] = {9, 10};
constexpr uint8 kCDOther[] = {11};

constexpr VokReal kTabletResolution = 72;
constexpr PresetRow kOvelRows[] = {
    {"iPhone", 480, 320, IPageSizes::kIntentTablet, kTabletResolution},
    {"iPad", 1024, 768, IPageSizes::kIntentTablet, kTabletResolution},
    {"Fire/Nook", 1024, 600, IPageSizes::kIntentTablet, kTabletResolution},
    {"Xoom", 1280, 800, IPageSizes::kIntentTablet, kTabletResolution},
};
constexpr uint8 kOvelAll[] = {0, 1, 2, 3};

constexpr PresetRow kDynamicDocumentRows[] = {
    {"600 x 300", 600, 300, IPageSizes::kIntentWeb},
    {"640 x 480", 640, 480, IPageSizes::kIntentWeb},
    {"760 x 420", 760, 420, IPageSizes::kIntentWeb},
    {"800 x 600", 800, 600, IPageSizes::kIntentWeb},
    {"984 x 588", 984, 588, IPageSizes::kIntentWeb},
    {"1024 x 768", 1024, 768, IPageSizes::kIntentWeb},
    {"1240 x 620", 1240, 620, IPageSizes::kIntentWeb},
    {"1280 x 800", 1280, 800, IPageSizes::kIntentWeb},
};
constexpr uint8 kDynamicDocumentAll[] = {0, 1, 2, 3, 4, 5, 6, 7};

// The application's default page, as its translated texts give it.
constexpr const char* kDefaultWidthKey = "PageSizeWidthDefault";
constexpr const char* kDefaultHeightKey = "PageSizeHeightDefault";
constexpr VokReal kUSLetterWidth = 612;
constexpr VokReal kUSLetterHeight = 792;

/// The number that the whole translated text of the key spells; nothing for other texts.
std::optional<VokReal> TranslatedNumber(const char* key)
{
    VokString text = VokString::Key(key);
    text.Translate();
    const std::string& s = text.GetText();
    VokReal value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

bool DefaultPageIsUSLetter()
{
    const std::optional<VokReal> width = TranslatedNumber(kDefaultWidthKey);
    const std::optional<VokReal> height = TranslatedNumber(kDefaultHeightKey);
    return width == kUSLetterWidth && height == kUSLetterHeight;
}

struct StandardList {
    static constexpr std::span<const PresetRow> kTable{kStandardRows};
    static constexpr bool kMediaList = false;
    static RowIndices Select(const VokLocaleId&) { return kStandardAll; }
};

struct MetricList {
    static constexpr std::span<const PresetRow> kTable{kMetricRows};
    static constexpr bool kMediaList = false;
    static RowIndices Select(const VokLocaleId& l)
    {
        return IsEastAsia(l) ? RowIndices(kMetricEastAsia) : RowIndices(kMetricOther);
    }
};

struct MetricHalfList {
    static constexpr std::span<const PresetRow> kTable{kMetricHalfRows};
    static constexpr bool kMediaList = false;
    static RowIndices Select(const VokLocaleId& l)
    {
        return IsEastAsia(l) ? RowIndices(kMetricHalfEastAsia) : RowIndices();
    }
};

struct CDList {
    static constexpr std::span<const PresetRow> kTable{kCDRows};
    static constexpr bool kMediaList = true;
    static RowIndices Select(const VokLocaleId& l)
    {
        if (IsEastAsia(l))
            return kCDEastAsia;
        return DefaultPageIsUSLetter() ? RowIndices(kCDUSLetter) : RowIndices(kCDOther);
    }
};

struct OvelList {
    static constexpr std::span<const PresetRow> kTable{kOvelRows};
    static constexpr bool kMediaList = true;
    static RowIndices Select(const VokLocaleId&) { return kOvelAll; }
};

struct DynamicDocumentList {
    static constexpr std::span<const PresetRow> kTable{kDynamicDocumentRows};
    static constexpr bool kMediaList = true;
    static RowIndices Select(const VokLocaleId&) { return kDynamicDocumentAll; }
};

/// A list whose entries are the rows of List's table that the locale selects. The variant
/// that hides media lists empties the count of such a list, but its rows still answer.
template <class List> class PresetPageSizes final : public CVokUnknown<IPageSizes> {
public:
    explicit PresetPageSizes(Boss* boss)
        : CVokUnknown<IPageSizes>(boss)
    {
    }

    int32 CountPageSizes() const override
    {
        const VokLocaleId locale = WLocaleSetting::GetLocale();
        if (List::kMediaList && HidesMediaSizes(locale))
            return 0;
        return int32(List::Select(locale).size());
    }

    void GetPageSizeName(int32 index, VokString& out) const override
    {
        out.Clear();
        if (const PresetRow* row = Row(index))
            out = VokString::Key(row->name);
    }

    void GetPageSizeAt(VokPageSize& out, int32 index) const override
    {
        const PresetRow* row = Row(index);
        out = row ? VokPageSize(row->width, row->height, VokPoint{row->resolution, row->resolution})
                  : kVokPageSizeCustom;
    }

    void GetIntentMask(int32 index, int32& mask) const override
    {
        const PresetRow* row = Row(index);
        mask = row ? row->intent : 0;
    }

private:
    static const PresetRow* Row(int32 index)
    {
        const RowIndices rows = List::Select(WLocaleSetting::GetLocale());
        if (index < 0 || std::size_t(index) >= rows.size())
            return nullptr;
        return &List::kTable[rows[std::size_t(index)]];
    }
};

using PageSizesStandard = PresetPageSizes<StandardList>;
using PageSizesMetric = PresetPageSizes<MetricList>;
using PageSizesMetricHalf = PresetPageSizes<MetricHalfList>;
using PageSizesCD = PresetPageSizes<CDList>;
using PageSizesOvel = PresetPageSizes<OvelList>;
using PageSizesDynamicDocument = PresetPageSizes<DynamicDocumentList>;

} // namespace

REGISTER_IMPLEMENTATION(PageSizesStandard, kPageSizesStandardImpl);
REGISTER_IMPLEMENTATION(PageSizesMetric, kPageSizesMetricImpl);
REGISTER_IMPLEMENTATION(PageSizesMetricHalf, kPageSizesMetricHalfImpl);
REGISTER_IMPLEMENTATION(PageSizesCD, kPageSizesCDImpl);
REGISTER_IMPLEMENTATION(PageSizesOvel, kPageSizesOvelImpl);
REGISTER_IMPLEMENTATION(PageSizesDynamicDocument, kPageSizesDynamicDocumentImpl);
