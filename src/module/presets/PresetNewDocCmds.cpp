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
        NewDocOptionValues values = options->GetValues();
        PresetToNewDocOptions(setup.get(), values);
        if (setup) {
            values.horizontalPixelScale = setup->GetHorizontalPixelScale();
            values.verticalPixelScale = setup->GetVerticalPixelScale();
            values.startPageNumber = setup->GetStartPageNumber();
            values.intent = setup->GetIntent();
        }
        options->SetValues(values);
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
        const NewDocOptionValues& o = options->GetValues();
        margins->SetMargins(o.margins.left, o.margins.top, o.margins.right, o.margins.bottom);
        margins->SetShown(o.marginGuidesShown);
        columns->SetColumnCount(o.columnCount);
        columns->SetGutter(o.columnGutter);
        columns->SetDirection(o.columnDirection);
        textFrame->SetMasterTextFrame(o.masterTextFrame);
        setup->SetPageSize(o.pageSize);
        setup->SetPixelScale({o.horizontalPixelScale, o.verticalPixelScale});
        setup->SetWideOrientation(o.wideOrientation);
        setup->SetPageCount(o.pageCount);
        setup->SetPagesPerSpread(o.pagesPerSpread);
        setup->SetBinding(o.binding);
        setup->SetBleed(o.bleed);
        setup->SetUniformBleed(o.uniformBleed);
        setup->SetSlug(o.slug);
        setup->SetUniformSlug(o.uniformSlug);
        setup->SetStartPageNumber(o.startPageNumber);
        setup->SetIntent(o.intent);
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
