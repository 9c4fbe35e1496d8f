#pragma once
// The data of the host's section commands: which section, the page it starts at and how it
// numbers its pages.

#include "host/base/VokString.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"
#include "host/sections/ISectionInfo.h"

/// Adds a section to the document of the data's section reference (the document itself) at
/// the data's first page, numbered and named as the data says; afterwards its item list
/// holds the new section. Error 1 when the page is not one of the document's or a section
/// starts there already.
inline constexpr ClassID kSectionCmdBoss{0x4c02};
/// Changes the sections of its item list (or the data's section) to the data.
inline constexpr ClassID kChangeSectionCmdBoss{0x4c04};

class ISectionCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x4c03};

    /// reserved is 0.
    virtual void Set(const UIDRef& section, UID firstPage, int32 startNumber, const VokString& name,
        const VokString& marker, NumberingStyle style, bool16 continuesNumbering, int32 reserved)
        = 0;
    /// Whether page names carry the section's prefix.
    virtual void SetSectionFlag(bool16 includePrefix) = 0;
    /// The prefix of a new section; empty until set. The change command leaves prefixes alone.
    virtual void SetSectionPrefix(const VokString& prefix) = 0;
    virtual const VokString& GetSectionPrefix() const = 0;

    virtual const UIDRef& GetSection() const = 0;
    virtual UID GetFirstPage() const = 0;
    virtual int32 GetStartNumber() const = 0;
    virtual const VokString& GetName() const = 0;
    virtual const VokString& GetMarker() const = 0;
    virtual NumberingStyle GetStyle() const = 0;
    virtual bool16 GetContinuesNumbering() const = 0;
    virtual bool16 GetSectionFlag() const = 0;
};
