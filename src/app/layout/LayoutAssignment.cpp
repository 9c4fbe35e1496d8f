// The page styles. A new document makes its default style, which the pages it creates
// record, so that they take the layout policy a command gives them; a document read from its
// file takes the one it stored. Giving a page a style is a command, so that it is undone.

#include "app/layout/LayoutAssignmentIDs.h"
#include "app/layout/PageStyleIDs.h"
#include "app/swatches/DefaultSwatches.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/om/Boss.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>
#include <vector>

namespace {

class DocLayoutAssignment final : public CVokUnknown<ILayoutAssignment> {
public:
    explicit DocLayoutAssignment(Boss* boss)
        : CVokUnknown<ILayoutAssignment>(boss)
    {
        IDataBase* db = boss->GetDataBase();
        if (db && !DefaultSwatchesSuppressor::IsActive())
            fDefault = db->NewObject(kPageStyleBoss);
    }
    UIDRef GetAssignmentRef() const override
    {
        return fDefault == kInvalidUID ? UIDRef() : UIDRef(::GetDataBase(this), fDefault);
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReference(fDefault); }

private:
    UID fDefault = kInvalidUID;
};

bool IsPageStyle(const UIDRef& style)
{
    IDataBase* db = style.GetDataBase();
    return db && style.GetUID() != kInvalidUID && db->GetClass(style.GetUID()) == kPageStyleBoss;
}

/// Gives the pages of its item list the style its target names. Refused with kGenericFailure,
/// before any page changes, for a style of another database, an object that is not a style,
/// or an entry that records no style.
class ApplyPageStyleCmd final : public Command {
public:
    explicit ApplyPageStyleCmd(Boss* boss)
        : Command(boss)
    {
    }
    void Execute() override
    {
        const UIDList& pages = GetItemList();
        const UIDRef style = Data<ITargetRefData>().GetRef();
        std::vector<InterfacePtr<IPageLayoutAssignment>> applied;
        for (UID page : pages)
            applied.emplace_back(pages.GetDataBase(), page);
        if (!IsPageStyle(style) || style.GetDataBase() != pages.GetDataBase()
            || std::any_of(applied.begin(), applied.end(), [](const auto& page) { return !page; })) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        for (const auto& page : applied)
            page->SetAssignment(style.GetUID());
    }
};

class LayoutAssignmentUtils final : public CVokUnknown<ILayoutAssignmentUtils> {
public:
    explicit LayoutAssignmentUtils(Boss* boss)
        : CVokUnknown<ILayoutAssignmentUtils>(boss)
    {
    }
    ILayoutAssignment* QueryAssignment(const IDocumentNode* document) const override
    {
        return document ? static_cast<ILayoutAssignment*>(document->QueryInterface(ILayoutAssignment::kIID))
                        : nullptr;
    }
    ErrorCode ApplyAssignment(const UIDRef& page, const UIDRef& style) const override
    {
        return RunCommand(kApplyPageStyleCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(page));
            if (InterfacePtr<ITargetRefData> target(&cmd, ITargetRefData::kIID); target)
                target->Set(style);
        });
    }
};

class PageLayoutAssignment final : public CVokUnknown<IPageLayoutAssignment> {
public:
    explicit PageLayoutAssignment(Boss* boss)
        : CVokUnknown<IPageLayoutAssignment>(boss)
    {
    }
    UID GetAssignment() const override { return fAssignment; }
    void SetAssignment(UID assignment) override
    {
        if (assignment == fAssignment)
            return;
        PreDirty();
        fAssignment = assignment;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferReference(fAssignment); }

private:
    UID fAssignment = kInvalidUID;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(DocLayoutAssignment, kDocLayoutAssignmentImpl);
HOST_IMPLEMENTATION(ApplyPageStyleCmd, kApplyPageStyleCmdImpl);
HOST_IMPLEMENTATION(LayoutAssignmentUtils, kLayoutAssignmentUtilsImpl);
HOST_PERSIST_IMPLEMENTATION(PageLayoutAssignment, kPageLayoutAssignmentImpl);
