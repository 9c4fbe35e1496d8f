/*
 * Copies one flag from the command to each listed object that can hold it, then announces the
 * change once on the document's root.
 */
#include "host/cmd/Command.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IOptionalPageData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Gives every listed page the command's optional-page flag; other objects are passed over.
class SetOptionalPageCmd final : public Command {
public:
    explicit SetOptionalPageCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        // The same interface serves two roles: on the command it carries the requested value, and
        // on a page it is the stored flag. Without it on the command there is no value to give, so
        // no page is touched.
        InterfacePtr<IOptionalPageData> data(this, IOptionalPageData::kIID);
        if (!data)
            return;
        const bool16 optional = data->Get();
        const UIDList& pages = GetItemList();
        for (UID page : pages)
            if (InterfacePtr<IOptionalPageData> flag(pages.GetDataBase(), page); flag)
                flag->Set(optional);
    }

    void DoNotify() override
    {
        // One announcement covers the whole list; it names the command's class as the change and
        // does not say which pages took the flag.
        PageAttributeTargets::AnnounceOnDocument(
            GetItemList().GetDataBase(), kSetOptionalPageCmdBoss, IOptionalPageData::kIID, this);
    }

    VokString CreateName() override { return VokString::Key("OptionalPageCmdName"); }
};

REGISTER_IMPLEMENTATION(SetOptionalPageCmd, kSetOptionalPageCmdImpl);
