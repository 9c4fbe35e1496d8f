// New documents from presets, and presets from new-document options.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/INewDocOptions.h"
#include "host/document/IWorkspaceNode.h"
#include "host/styles/IDefaultPresetNameData.h"
#include "host/styles/IGenStyleLockInfo.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"

namespace {

/// The host's create-document command.
constexpr ClassID kCreateDocumentCmdBoss{0xe04};

class DocNewDocUsingStyleCmd final : public Command {
public:
    explicit DocNewDocUsingStyleCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
        SetTarget(UIDRef());
    }

    void Execute() override
    {
        VokString name = Data<IDefaultPresetNameData>().Get();
        const UIDRef ws = Presets::ApplicationWorkspace();
        if (name.IsEmpty())
            if (InterfacePtr<IDefaultPresetNameData> fallback(ws); fallback)
                name = fallback->Get();
        InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
        if (!list)
            return;
        int32 index = list->GetStyleIndexByName(name);
        if (index < 0)
            index = 0;
        InterfacePtr<IPageSetupPrefs> setup(list->GetNthStyleRef(index));

        InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateDocumentCmdBoss));
        auto* options = CmdUtils::DataOf<INewDocOptions>(create.get());
        if (!create || !options) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        PresetToNewDocOptions(setup.get(), *options);
        if (setup) {
            options->SetPixelScale({setup->GetHorizontalPixelScale(), setup->GetVerticalPixelScale()});
            options->SetStartPageNumber(setup->GetStartPageNumber());
            options->SetIntent(setup->GetIntent());
        }
        if (CmdUtils::ProcessCommand(create.get()) == kNoError)
            SetItemList(create->GetItemList());
    }
};

class SaveDocumentStyleDataCmd final : public Command {
public:
    explicit SaveDocumentStyleDataCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
        SetTarget(UIDRef());
    }

    void Execute() override
    {
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;
        const UIDRef preset = Data<ITargetRefData>().GetRef();
        if (preset.GetUID() == kInvalidUID)
            return;
        InterfacePtr<IPageSetupPrefs> setup(preset);
        InterfacePtr<IColumnPrefs> columns(preset);
        InterfacePtr<IMarginPrefs> margins(preset);
        InterfacePtr<IAutoTextFramePrefs> textFrame(preset);
        InterfacePtr<INewDocOptions> options(this);
        if (!setup || !columns || !margins || !textFrame || !options)
            return;
        const INewDocOptions& o = *options;
        VokReal left, top, right, bottom;
        o.GetMargins(&left, &top, &right, &bottom);
        margins->SetMargins(left, top, right, bottom);
        margins->SetShown(o.GetMarginGuidesShown());
        columns->SetColumnCount(o.GetColumnCount());
        VokReal gutter = 0;
        o.GetColumnGutter(gutter);
        columns->SetGutter(gutter);
        columns->SetDirection(o.GetColumnDirection());
        textFrame->SetMasterTextFrame(o.GetMasterTextFrame());
        setup->SetPageSize(o.GetPageSize());
        setup->SetPixelScale({o.GetHorizontalPixelScale(), o.GetVerticalPixelScale()});
        setup->SetWideOrientation(o.GetWideOrientation());
        setup->SetPageCount(o.GetPageCount());
        setup->SetPagesPerSpread(o.GetPagesPerSpread());
        setup->SetBinding(o.GetBinding());
        setup->SetBleed(o.GetBleed());
        setup->SetUniformBleed(o.GetUniformBleed());
        setup->SetSlug(o.GetSlug());
        setup->SetUniformSlug(o.GetUniformSlug());
        setup->SetStartPageNumber(o.GetStartPageNumber());
        setup->SetIntent(o.GetIntent());
        if (InterfacePtr<IBoolData> grid(preset, IID_ISHOWLAYOUTGRIDDATA); grid)
            if (InterfacePtr<IBoolData> flag(this); flag)
                grid->Set(flag->Get());
        if (InterfacePtr<IGenStyleLockInfo> locks(preset); locks) {
            InterfacePtr<IGenStlEdtListMgr> list = Presets::QueryApplicationList();
            const UIDRef first = list ? list->GetNthStyleRef(0) : UIDRef();
            const bool isFirst
                = first.GetDataBase() == preset.GetDataBase() && first.GetUID() == preset.GetUID();
            locks->SetDeleteLocked(isFirst ? kTrue : kFalse);
            locks->SetNameLocked(isFirst ? kTrue : kFalse);
        }
    }
};

} // namespace

REGISTER_IMPLEMENTATION(DocNewDocUsingStyleCmd, kDocNewDocUsingStyleCmdImpl);
REGISTER_IMPLEMENTATION(SaveDocumentStyleDataCmd, kSaveDocumentStyleDataCmdImpl);
