#pragma once
// What a document's page set-up says about its spreads.

#include "host/document/IDocumentNode.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/IPageSetupPrefs.h"

struct PageSetup {
    int32 pagesPerSpread = 1;
    int32 binding = kLeftToRightBinding;
};

/// A document whose workspace has no page set-up (while it is being made) has single pages
/// bound left to right.
inline PageSetup DocumentPageSetup(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> prefs
        = document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>();
    if (!prefs)
        return {};
    return {prefs->GetPagesPerSpread(), prefs->GetBinding()};
}
