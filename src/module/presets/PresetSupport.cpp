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

void PresetToNewDocOptions(const IPageSetupPrefs* setup, NewDocOptionValues& o)
{
    if (!setup)
        return;
    InterfacePtr<IMarginPrefs> margins(setup, IMarginPrefs::kIID);
    InterfacePtr<IColumnPrefs> columns(setup, IColumnPrefs::kIID);
    InterfacePtr<IAutoTextFramePrefs> textFrame(setup, IAutoTextFramePrefs::kIID);
    if (margins)
        margins->GetMargins(&o.margins.left, &o.margins.top, &o.margins.right, &o.margins.bottom);
    if (margins)
        o.marginGuidesShown = margins->GetShown();
    if (columns) {
        o.columnCount = columns->GetColumnCount();
        o.columnGutter = columns->GetGutter();
        o.columnDirection = Presets::IsFeatureSetOne() ? columns->GetDirection() : 0;
    }
    if (textFrame)
        o.masterTextFrame = textFrame->GetMasterTextFrame();
    o.pageSize = setup->GetPageSize();
    o.wideOrientation = setup->GetWideOrientation();
    o.pageCount = setup->GetPageCount();
    o.bindingOption = setup->GetBindingOption();
    o.pagesPerSpread = setup->GetPagesPerSpread();
    o.binding = setup->GetBinding();
    o.bleed = setup->GetBleed();
    o.uniformBleed = setup->GetUniformBleed();
    o.slug = setup->GetSlug();
    o.uniformSlug = setup->GetUniformSlug();
}
