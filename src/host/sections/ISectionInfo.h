#pragma once
// One section of a document: a run of pages from its first page up to the next section's,
// numbered in one style, optionally named by a prefix.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

/// How a section writes its page numbers.
enum class NumberingStyle : int32 {
    kArabic = 0,
    kUpperRoman = 1,
    kLowerRoman = 2,
    kUpperLetters = 3,
    kLowerLetters = 4,
    kKanji = 5,
    kThreeDigits = 6,
    kFourDigits = 7,
};
inline constexpr int32 kNumberingStyleCount = 8;
/// The highest number a section, and so a document, may start at: every setter that takes a
/// start number refuses a higher one.
inline constexpr int32 kMaxSectionStartNumber = 999999;

class ISectionInfo : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x4c01};

    /// The page the section starts at; kInvalidUID when it has none.
    virtual UID GetFirstPageUID() const = 0;
    virtual void SetFirstPageUID(UID page) = 0;
    /// The pages from the first page up to the next section's first page. With
    /// throughUnprefixed the count runs on through the following sections that have no
    /// prefix, whose page names keep this section's prefix.
    virtual int32 CountSectionPages(bool16 throughUnprefixed) const = 0;

    virtual void GetSectionName(VokString& out) const = 0;
    virtual void SetSectionName(const VokString& name) = 0;
    /// May be empty.
    virtual void GetSectionPrefix(VokString& out) const = 0;
    virtual void SetSectionPrefix(const VokString& prefix) = 0;
    virtual void GetSectionMarker(VokString& out) const = 0;
    virtual void SetSectionMarker(const VokString& marker) = 0;

    /// True: the first page takes the number after the previous section's last page.
    virtual bool16 ContinuesNumbering() const = 0;
    virtual void SetContinuesNumbering(bool16 continues) = 0;
    virtual int32 GetStartNumber() const = 0;
    /// Numbers below 1 become 1, above kMaxSectionStartNumber that number.
    virtual void SetStartNumber(int32 number) = 0;
    /// True: page names carry the prefix, as in "A-3".
    virtual bool16 GetSectionFlag() const = 0;
    virtual void SetSectionFlag(bool16 includePrefix) = 0;
    virtual NumberingStyle GetNumberingValue() const = 0;
    virtual void SetNumberingValue(NumberingStyle style) = 0;
};

/// The text of a page number in a style; numbers below 1 are written in arabic digits.
VokString FormatPageNumber(int32 number, NumberingStyle style);
