#include "app/sections/DocumentPages.h"
#include "app/sections/SectionIDs.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/PersistUIDList.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"

#include <algorithm>
#include <string>

namespace {

void XferText(IVokStream* s, VokString& text)
{
    std::string bytes = text.GetText();
    s->XferString(bytes);
    if (s->IsReading())
        text = VokString(bytes);
}

/// The page a section was given, as it is stored: for the first section, GetFirstPageUID answers
/// the document's first page instead, which it works out from the section list.
UID GivenFirstPage(const ISectionInfo* info);

/// Where the sections of a document stand in its page order, worked out once per question.
/// The list is stored in the order the sections were made (the first section first): pages
/// move without telling their sections, so the order of their first pages is read here, every
/// time, and every answer of the section list follows it.
struct SectionLayout {
    DocumentPages pages;
    /// The sections in page order: the first section, then the others by the document index of
    /// their first pages (the order they were made where they start on the same page), then
    /// those whose page has gone.
    UIDList order;
    /// Per section in that order, the document index of its first page; -1 for a section whose
    /// page has gone.
    std::vector<int32> starts;
    std::vector<InterfacePtr<ISectionInfo>> sections;

    SectionLayout(IDataBase* db, const UIDList& stored)
        : pages(db)
        , order(db)
    {
        struct Entry {
            UID uid;
            int32 start;
            InterfacePtr<ISectionInfo> info;
        };
        std::vector<Entry> entries;
        entries.reserve(std::size_t(stored.Length()));
        for (int32 i = 0; i < stored.Length(); ++i) {
            InterfacePtr<ISectionInfo> info(db, stored[i]);
            // The first section starts at whichever page is first.
            const int32 start = i == 0 ? 0 : info ? pages.Location(GivenFirstPage(info.get())) : -1;
            entries.push_back({stored[i], start, std::move(info)});
        }
        if (entries.size() > 1)
            std::stable_sort(entries.begin() + 1, entries.end(), [](const Entry& a, const Entry& b) {
                return a.start >= 0 && (b.start < 0 || a.start < b.start);
            });
        for (Entry& entry : entries) {
            order.Append(entry.uid);
            starts.push_back(entry.start);
            sections.push_back(std::move(entry.info));
        }
    }

    int32 SectionOfIndex(int32 p) const
    {
        int32 found = -1;
        for (int32 i = 0; i < int32(starts.size()) && starts[std::size_t(i)] <= p; ++i)
            if (starts[std::size_t(i)] >= 0)
                found = i;
        return found;
    }

    /// The document index after the section's last page; with throughUnprefixed past the
    /// following sections without a prefix.
    int32 EndOf(int32 section, bool throughUnprefixed) const
    {
        for (int32 i = section + 1; i < int32(starts.size()); ++i) {
            if (starts[std::size_t(i)] < 0)
                continue;
            VokString prefix;
            if (sections[std::size_t(i)])
                sections[std::size_t(i)]->GetSectionPrefix(prefix);
            if (!throughUnprefixed || !prefix.IsEmpty())
                return starts[std::size_t(i)];
        }
        return pages.Length();
    }

    /// The number of page p, the sections numbering on from each other where they continue;
    /// without sections, its position from 1.
    int32 NumberOf(int32 p) const
    {
        const int32 target = SectionOfIndex(p);
        if (target < 0)
            return p + 1;
        int32 next = 1;
        for (int32 i = 0; i <= target; ++i) {
            const int32 start = starts[std::size_t(i)];
            if (start < 0)
                continue;
            const ISectionInfo* info = sections[std::size_t(i)].get();
            const int32 first = info && !info->ContinuesNumbering() ? info->GetStartNumber() : next;
            if (i == target)
                return first + (p - start);
            next = first + (EndOf(i, false) - start);
        }
        return 0;
    }
};

class SectionCollection final : public CVokUnknown<ISectionCollection> {
public:
    explicit SectionCollection(Boss* boss)
        : CVokUnknown<ISectionCollection>(boss)
        , fSections(boss->GetDataBase())
    {
    }

    int32 CountSections() const override { return fSections.Length(); }
    ISectionInfo* QuerySectionAt(int32 index) const override
    {
        if (index < 0 || index >= fSections.Length())
            return nullptr;
        if (index == 0)
            return InterfacePtr<ISectionInfo>(fSections.GetRef(0)).forget();
        return InterfacePtr<ISectionInfo>(Layout().order.GetRef(index)).forget();
    }
    int32 GetSectionIndex(UID section) const override
    {
        if (section == kInvalidUID || !fSections.Contains(section))
            return -1;
        return IsFirst(section) ? 0 : Layout().order.Location(section);
    }
    std::unique_ptr<UIDList> QuerySectionUIDs() const override
    {
        return std::make_unique<UIDList>(Layout().order);
    }

    UID AddSection(UID firstPage) override
    {
        IDataBase* db = ::GetDataBase(this);
        const SectionLayout layout = Layout();
        // The first section starts at whichever page is first, even before there are pages.
        const int32 at = fSections.IsEmpty() ? 0 : layout.pages.Location(firstPage);
        if (at < 0
            || (!fSections.IsEmpty()
                && std::find(layout.starts.begin(), layout.starts.end(), at) != layout.starts.end()))
            return kInvalidUID;
        const UID uid = db->NewObject(kSectionBoss);
        InterfacePtr<ISectionInfo> info(db, uid);
        if (!info)
            return kInvalidUID;
        info->SetFirstPageUID(firstPage);
        // Where a section stands among the others is read from the pages, not from the list.
        PreDirty();
        fSections.Append(uid);
        return uid;
    }

    void RemoveSection(UID section) override
    {
        const int32 index = fSections.Location(section);
        if (index <= 0)
            return;
        PreDirty();
        fSections.Remove(index);
        ::GetDataBase(this)->DeleteObject(section);
    }

    /// Whether the section is the document's first, which starts at the first page.
    bool IsFirst(UID section) const { return !fSections.IsEmpty() && fSections.First() == section; }

    int32 FindSectionIndexOfPage(UID page) const override
    {
        const SectionLayout layout = Layout();
        const int32 p = layout.pages.Location(page);
        return p < 0 ? -1 : layout.SectionOfIndex(p);
    }

    int32 GetPageNumber(UID page) const override
    {
        const SectionLayout layout = Layout();
        const int32 p = layout.pages.Location(page);
        return p < 0 ? 0 : layout.NumberOf(p);
    }

    void GetPageName(UID page, VokString& out, bool16 withSection, bool16 absolute, int32 form,
        bool16 styled) const override
    {
        out = VokString();
        const SectionLayout layout = Layout();
        const int32 p = layout.pages.Location(page);
        if (p < 0)
            return;
        if (absolute || form == int32(PageNameForm::kAbsolute)) {
            out = VokString(std::to_string(p + 1));
            return;
        }
        const int32 s = layout.SectionOfIndex(p);
        const ISectionInfo* info = s >= 0 ? layout.sections[std::size_t(s)].get() : nullptr;
        const int32 number = layout.NumberOf(p);
        std::string text
            = (styled && info ? FormatPageNumber(number, info->GetNumberingValue()) : std::to_string(number))
                  .GetText();
        VokString prefix;
        if (info)
            info->GetSectionPrefix(prefix);
        if (form != int32(PageNameForm::kNumber) && withSection && info && info->GetSectionFlag())
            text = prefix.GetText() + text;
        if (form == int32(PageNameForm::kPrefixed)) {
            VokString colon = VokString::Key("kColon");
            colon.Translate();
            text = prefix.GetText() + colon.GetText() + text;
        }
        out = VokString(text);
    }

    void ReadWrite(IVokStream* s, ImplementationID id) { fSections.ReadWrite(s, id); }

    SectionLayout Layout() const { return SectionLayout(::GetDataBase(this), fSections); }

private:
    /// In the order the sections were made, the first section first; see SectionLayout.
    PersistUIDList fSections;
};

class SectionInfo final : public CVokUnknown<ISectionInfo> {
public:
    explicit SectionInfo(Boss* boss)
        : CVokUnknown<ISectionInfo>(boss)
    {
    }

    // The first section starts at whichever page is first.
    UID GetFirstPageUID() const override
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISectionCollection> collection(db, db ? db->GetRootUID() : kInvalidUID);
        const auto* own = dynamic_cast<const SectionCollection*>(collection.get());
        const bool first = own ? own->IsFirst(::GetUID(this))
                               : collection && collection->GetSectionIndex(::GetUID(this)) == 0;
        if (first) {
            if (const UID page = DocumentPages(db).At(0); page != kInvalidUID)
                return page;
        }
        return fFirstPage;
    }
    void SetFirstPageUID(UID page) override { Set(fFirstPage, page); }
    UID GivenFirstPageUID() const { return fFirstPage; }

    int32 CountSectionPages(bool16 throughUnprefixed) const override
    {
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<ISectionCollection> collection(db, db ? db->GetRootUID() : kInvalidUID);
        const auto* own = dynamic_cast<const SectionCollection*>(collection.get());
        if (!own)
            return 0;
        const SectionLayout layout = own->Layout();
        const int32 index = layout.order.Location(::GetUID(this));
        if (index < 0)
            return 0;
        const int32 start = layout.starts[std::size_t(index)];
        return start < 0 ? 0 : layout.EndOf(index, throughUnprefixed) - start;
    }

    void GetSectionName(VokString& out) const override { out = fName; }
    void SetSectionName(const VokString& name) override { Set(fName, name); }
    void GetSectionPrefix(VokString& out) const override { out = fPrefix; }
    void SetSectionPrefix(const VokString& prefix) override { Set(fPrefix, prefix); }
    void GetSectionMarker(VokString& out) const override { out = fMarker; }
    void SetSectionMarker(const VokString& marker) override { Set(fMarker, marker); }

    bool16 ContinuesNumbering() const override { return fContinues; }
    void SetContinuesNumbering(bool16 continues) override
    {
        Set(fContinues, bool16(continues ? kTrue : kFalse));
    }
    int32 GetStartNumber() const override { return fStartNumber; }
    void SetStartNumber(int32 number) override
    {
        Set(fStartNumber, std::clamp(number, int32(1), kMaxSectionStartNumber));
    }
    bool16 GetSectionFlag() const override { return fIncludePrefix; }
    void SetSectionFlag(bool16 includePrefix) override
    {
        Set(fIncludePrefix, bool16(includePrefix ? kTrue : kFalse));
    }
    NumberingStyle GetNumberingValue() const override { return fStyle; }
    void SetNumberingValue(NumberingStyle style) override
    {
        if (int32(style) >= 0 && int32(style) < kNumberingStyleCount)
            Set(fStyle, style);
    }

    // A style or start number out of range fails the stream.
    void ReadWrite(IVokStream* s, ImplementationID)
    {
        s->XferReference(fFirstPage);
        XferText(s, fName);
        XferText(s, fPrefix);
        XferText(s, fMarker);
        s->XferInt32(fStartNumber);
        s->XferBool16(fContinues);
        s->XferBool16(fIncludePrefix);
        int32 style = int32(fStyle);
        s->XferInt32(style);
        if (style < 0 || style >= kNumberingStyleCount || fStartNumber < 1
            || fStartNumber > kMaxSectionStartNumber)
            s->Fail();
        else
            fStyle = NumberingStyle(style);
    }

private:
    template <class T> void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        PreDirty();
        field = value;
    }

    UID fFirstPage = kInvalidUID;
    VokString fName;
    VokString fPrefix;
    VokString fMarker;
    int32 fStartNumber = 1;
    bool16 fContinues = kTrue;
    bool16 fIncludePrefix = kFalse;
    NumberingStyle fStyle = NumberingStyle::kArabic;
};

UID GivenFirstPage(const ISectionInfo* info)
{
    if (const auto* own = dynamic_cast<const SectionInfo*>(info))
        return own->GivenFirstPageUID();
    return info ? info->GetFirstPageUID() : kInvalidUID;
}

} // namespace

HOST_PERSIST_IMPLEMENTATION(SectionCollection, kSectionCollectionImpl);
HOST_PERSIST_IMPLEMENTATION(SectionInfo, kSectionInfoImpl);
