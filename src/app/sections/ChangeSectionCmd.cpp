// The section command: gives each section of its item list the start page, first number,
// name, marker and numbering of its data, has the page list rebuilt and redistributes the
// pages over the spreads, so that each page stands on the side its new number gives it.

#include "app/sections/SectionIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/db/IDataBase.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"

namespace {

// Holds the values for a section command between the caller that fills them in and the command
// that reads them. It checks nothing: limits on start number and style are applied by the section
// itself when the values are set there.
class SectionCmdData final : public CVokUnknown<ISectionCmdData> {
public:
    explicit SectionCmdData(Boss* boss)
        : CVokUnknown<ISectionCmdData>(boss)
    {
    }
    // Leaves the prefix and its flag as they are, so those two setters may be called before or
    // after this one. The unnamed last argument is ignored.
    void Set(const UIDRef& section, UID firstPage, int32 startNumber, const VokString& name,
        const VokString& marker, NumberingStyle style, bool16 continuesNumbering, int32) override
    {
        fSection = section;
        fFirstPage = firstPage;
        fStartNumber = startNumber;
        fName = name;
        fMarker = marker;
        fStyle = style;
        fContinues = continuesNumbering;
    }
    void SetSectionFlag(bool16 includePrefix) override { fFlag = includePrefix; }
    void SetSectionPrefix(const VokString& prefix) override { fPrefix = prefix; }
    const VokString& GetSectionPrefix() const override { return fPrefix; }
    const UIDRef& GetSection() const override { return fSection; }
    UID GetFirstPage() const override { return fFirstPage; }
    int32 GetStartNumber() const override { return fStartNumber; }
    const VokString& GetName() const override { return fName; }
    const VokString& GetMarker() const override { return fMarker; }
    NumberingStyle GetStyle() const override { return fStyle; }
    bool16 GetContinuesNumbering() const override { return fContinues; }
    bool16 GetSectionFlag() const override { return fFlag; }

private:
    UIDRef fSection;
    UID fFirstPage;
    int32 fStartNumber = 1;
    VokString fName;
    VokString fMarker;
    VokString fPrefix;
    NumberingStyle fStyle = NumberingStyle::kArabic;
    // Data left untouched asks for a section that restarts at 1, whereas a newly made section
    // continues numbering until told otherwise.
    bool16 fContinues = kFalse;
    bool16 fFlag = kFalse;
};

// Works on the item list when there is one and on the data's section otherwise; Sections() makes
// that choice for target, execution and notification alike, so the three agree.
class ChangeSectionCmd final : public SequenceCmd {
public:
    explicit ChangeSectionCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    void SetUpTarget() override { SetTarget(Sections().GetRef(0)); }

    void Execute() override
    {
        const ISectionCmdData& data = Data<ISectionCmdData>();
        const UIDList sections = Sections();
        IDataBase* db = sections.GetDataBase();
        Sequence sequence = BeginSequence();
        for (int32 i = 0; i < sections.Length(); ++i) {
            InterfacePtr<ISectionInfo> info(sections.GetRef(i), ISectionInfo::kIID);
            if (!info)
                continue;
            // An invalid page means that the section keeps its start. For the document's first
            // section a stored page has no visible effect while the document has pages, since that
            // section answers with the document's first page.
            if (data.GetFirstPage() != kInvalidUID)
                info->SetFirstPageUID(data.GetFirstPage());
            info->SetContinuesNumbering(data.GetContinuesNumbering());
            // The section clamps this to its allowed range, so 0 is stored as 1. The number is
            // kept but not used while the section continues numbering: it then follows on from the
            // section before, or from 1 if it is the first.
            info->SetStartNumber(data.GetStartNumber());
            info->SetSectionName(data.GetName());
            info->SetSectionMarker(data.GetMarker());
            info->SetNumberingValue(data.GetStyle());
            info->SetSectionFlag(data.GetSectionFlag());
        }
        // Invalidated from index 0, and before the reshuffle, which depends on the new numbers. A
        // change can reach later sections that continue: if a first section of four pages goes
        // from start 1 to start 3, the next one begins at 7 instead of 5.
        if (InterfacePtr<IPageList> pages(db, db ? db->GetRootUID() : kInvalidUID); pages)
            pages->InvalidatePagesFrom(0);
        // A page whose number changes from odd to even changes sides, as it would stand in a
        // new document numbered so; the shuffle keeps what the document's layout settings keep.
        InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
        // Stays null without the utilities or a database; the sections then keep their new values
        // and no pages are moved.
        InterfacePtr<ICommand> reshuffle(utils && db
                ? utils->CreateReshuffleCommand(UIDRef(db, db->GetRootUID()), kInvalidUIDRef, kInvalidUIDRef)
                : nullptr);
        if (reshuffle)
            CmdUtils::ProcessCommand(reshuffle.get());
        sequence.EndSequence();
    }

    // Announced on the document's root object, under the section list's interface rather than on
    // the changed section, so observers of the document hear of it there.
    void DoNotify() override
    {
        IDataBase* db = Sections().GetDataBase();
        if (InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID); subject)
            subject->ModelChange(kChangeSectionCmdBoss, ISectionCollection::kIID, this, nullptr);
    }

    VokString CreateName() override { return VokString("Section Options"); }

private:
    /// The item list, or else the data's section.
    UIDList Sections() const
    {
        if (!GetItemList().IsEmpty())
            return GetItemList();
        // A section reference without a database gives an empty list, which leaves the loop in
        // Execute nothing to change.
        const UIDRef& section = Data<ISectionCmdData>().GetSection();
        return section.GetDataBase() ? UIDList(section) : UIDList();
    }
};

} // namespace

HOST_IMPLEMENTATION(SectionCmdData, kSectionCmdDataImpl);
HOST_IMPLEMENTATION(ChangeSectionCmd, kChangeSectionCmdImpl);
