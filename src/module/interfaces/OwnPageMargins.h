#pragma once
// What a page that no master governs takes as its own: the document's margins and evenly spaced
// columns.

#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"

struct DocumentMargins {
    VokReal left = 0, top = 0, right = 0, bottom = 0;
};

/// The document's margin preferences; all zero without them.
inline DocumentMargins DocumentMarginsOf(IDocumentNode* document)
{
    DocumentMargins m;
    if (!document)
        return m;
    if (InterfacePtr<IMarginPrefs> margins = QueryPreferences<IMarginPrefs>(document))
        margins->GetMargins(&m.left, &m.top, &m.right, &m.bottom);
    return m;
}

/// Makes the margins and evenly spaced columns the page's own, overriding any master.
inline void GiveOwnMarginsAndColumns(IDataBase* db, UID page, const DocumentMargins& m)
{
    if (InterfacePtr<IMargins> margins(db, page); margins) {
        margins->SetMarginValues(m.left, m.top, m.right, m.bottom);
        margins->SetOverridesMaster(kTrue);
    }
    if (InterfacePtr<IColumns> columns(db, page); columns) {
        columns->SpaceColumnsEvenly();
        columns->SetOverridesMaster(kTrue);
    }
}
