#include "module/presets/PresetSupport.h"

#include "host/locale/WLocaleSetting.h"
#include "host/session/ISession.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadUtils.h"

const VokString& Presets::DefaultPresetName()
{
    static const VokString name("kPrSt_DefaultName", false);
    return name;
}

VokString Presets::ListedName(VokString name)
{
    if (name == DefaultPresetName()) {
        name.SetTranslatable(true);
        name.Translate();
    }
    return name;
}

UIDRef Presets::ApplicationWorkspace()
{
    ISession* session = GetExecutionContextSession();
    return session ? session->GetWorkspaceRef() : UIDRef();
}

InterfacePtr<IGenStlEdtListMgr> Presets::QueryList(const UIDRef& workspace)
{
    if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
        return InterfacePtr<IGenStlEdtListMgr>(utils->QueryPresetListManager(workspace));
    return {};
}

InterfacePtr<IGenStlEdtListMgr> Presets::QueryApplicationList()
{
    return QueryList(UIDRef());
}

bool Presets::IsFeatureSetOne()
{
    return WLocaleSetting::GetLocale().featureSet == 1;
}

void PresetToNewDocOptions(const IPageSetupPrefs* setup, INewDocOptions& options)
{
    if (!setup)
        return;
    InterfacePtr<IMarginPrefs> margins(setup, IMarginPrefs::kIID);
    InterfacePtr<IColumnPrefs> columns(setup, IColumnPrefs::kIID);
    InterfacePtr<IAutoTextFramePrefs> textFrame(setup, IAutoTextFramePrefs::kIID);
    if (margins) {
        VokReal left, top, right, bottom;
        margins->GetMargins(&left, &top, &right, &bottom);
        options.SetMargins(left, top, right, bottom);
        options.SetMarginGuidesShown(margins->GetShown());
    }
    if (columns)
        options.SetColumns(columns->GetColumnCount(), columns->GetGutter(),
            Presets::IsFeatureSetOne() ? columns->GetDirection() : 0);
    if (textFrame)
        options.SetMasterTextFrame(textFrame->GetMasterTextFrame());
    options.SetPageSize(setup->GetPageSize());
    options.SetWideOrientation(setup->GetWideOrientation());
    options.SetPageCount(setup->GetPageCount());
    options.SetBindingOption(setup->GetBindingOption());
    options.SetPagesPerSpread(setup->GetPagesPerSpread());
    options.SetBinding(setup->GetBinding());
    options.SetBleed(setup->GetBleed());
    options.SetUniformBleed(setup->GetUniformBleed());
    options.SetSlug(setup->GetSlug());
    options.SetUniformSlug(setup->GetUniformSlug());
}
