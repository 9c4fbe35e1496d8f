#include "module/page/PageDefaults.h"

#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"

// A page is built while its document is made or read; a database without a document node
// yet (or a workspace without the preferences) gives the preferences' own defaults.
ColumnDefaults DocumentColumnDefaults(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IColumnPrefs> prefs
        = document ? QueryPreferences<IColumnPrefs>(document.get()) : InterfacePtr<IColumnPrefs>();
    if (!prefs)
        return {};
    return {prefs->GetColumnCount(), prefs->GetGutter(), prefs->GetDirection()};
}

VokRect DocumentMarginDefaults(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IMarginPrefs> prefs
        = document ? QueryPreferences<IMarginPrefs>(document.get()) : InterfacePtr<IMarginPrefs>();
    if (!prefs)
        return kDefaultPageMargins;
    VokRect m;
    prefs->GetMargins(&m.left, &m.top, &m.right, &m.bottom);
    return m;
}
