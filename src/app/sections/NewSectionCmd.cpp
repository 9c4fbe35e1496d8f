// The new-section command, and the question whether a section prefix is still free.

#include "app/duplication/DuplicationIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/Command.h"
#include "host/db/IDataBase.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/sections/ISectionUtils.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IPageList.h"

namespace {

// Finds the section whose first page is the given one, or kInvalidUID if there is none. Since the
// first section answers with the document's first page, asking for that page finds the first
// section whatever page it was given.
UID StartingAt(ISectionCollection* sections, UID page)
{
    for (int32 i = 0; sections && page != kInvalidUID && i < sections->CountSections(); ++i) {
        InterfacePtr<ISectionInfo> info(sections->QuerySectionAt(i));
        if (info && info->GetFirstPageUID() == page)
            return GetUID(info.get());
    }
    return kInvalidUID;
}

// Needs the data's section reference only for its database; the section that is made or reused
// becomes the item list during execution.
class NewSectionCmd final : public Command {
public:
    explicit NewSectionCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override { SetTarget(Data<ISectionCmdData>().GetSection()); }

    void Execute() override
    {
        const ISectionCmdData& data = Data<ISectionCmdData>();
        IDataBase* db = data.GetSection().GetDataBase();
        InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
        // A page that starts a section already gives that one the values: a page duplicated
        // onto it brings its section along.
        UID section = StartingAt(sections.get(), data.GetFirstPage());
        // The list refuses a page that is not in the document or already starts a section, except
        // that the very first section is accepted with any page. A refusal comes back as
        // kInvalidUID.
        if (section == kInvalidUID && sections)
            section = sections->AddSection(data.GetFirstPage());
        InterfacePtr<ISectionInfo> info(db, section);
        // Reached without a database or section list, or when adding was refused. The error code
        // reports the failure, and no values have been set by then.
        if (!info) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        info->SetContinuesNumbering(data.GetContinuesNumbering());
        info->SetStartNumber(data.GetStartNumber());
        info->SetSectionName(data.GetName());
        info->SetSectionMarker(data.GetMarker());
        info->SetNumberingValue(data.GetStyle());
        info->SetSectionFlag(data.GetSectionFlag());
        info->SetSectionPrefix(data.GetSectionPrefix());
        // A new start splits the section before it, so numbers can change from there on; the whole
        // list is invalidated.
        if (InterfacePtr<IPageList> pages(db, db->GetRootUID()); pages)
            pages->InvalidatePagesFrom(0);
        // Hands the section to the caller as the command's result and gives DoNotify its database.
        SetItemList(UIDList(db, {section}));
    }

    void DoNotify() override
    {
        IDataBase* db = GetItemList().GetDataBase();
        if (InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID); subject)
            subject->ModelChange(kSectionCmdBoss, ISectionCollection::kIID, this, nullptr);
    }

    VokString CreateName() override { return VokString("New Section"); }
};

class SectionUtils final : public CVokUnknown<ISectionUtils> {
public:
    explicit SectionUtils(Boss* boss)
        : CVokUnknown<ISectionUtils>(boss)
    {
    }

    // Lets a section keep its own prefix: with "A" as both prefix and exception the answer is yes,
    // though a section uses "A". An empty prefix is free however many sections lack one, and
    // without a document there is nothing to clash with.
    bool16 IsPrefixFree(IDataBase* document, const VokString& prefix, const VokString& except) const override
    {
        if (prefix.GetText().empty() || prefix.GetText() == except.GetText())
            return kTrue;
        InterfacePtr<ISectionCollection> sections(document, document ? document->GetRootUID() : kInvalidUID);
        for (int32 i = 0; sections && i < sections->CountSections(); ++i) {
            InterfacePtr<ISectionInfo> info(sections->QuerySectionAt(i));
            VokString used;
            if (info)
                info->GetSectionPrefix(used);
            // The prefix sought is not empty here, so a section that could not be queried, which
            // leaves this text empty, does not count as a match.
            if (used.GetText() == prefix.GetText())
                return kFalse;
        }
        return kTrue;
    }
};

} // namespace

HOST_IMPLEMENTATION(NewSectionCmd, kNewSectionCmdImpl);
HOST_IMPLEMENTATION(SectionUtils, kSectionUtilsImpl);
