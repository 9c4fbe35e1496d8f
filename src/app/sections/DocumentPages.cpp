/*
 * Answers count, page and position questions from the document's page list if it has one, and
 * otherwise from a list gathered once by walking the spreads.
 */
#include "app/sections/DocumentPages.h"

#include "host/db/IDataBase.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"

UIDList DocumentPageOrder(IDataBase* db)
{
    UIDList pages(db);
    if (!db)
        return pages;
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    if (!spreads)
        return pages;
    for (int32 s = 0; s < spreads->CountSpreads(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(s));
        for (int32 p = 0; spread && p < spread->CountPages(); ++p)
            pages.Append(spread->GetPageUIDAt(p));
    }
    return pages;
}

// The second initializer tests fList, so fList must stay declared before fPages. With a page list,
// fPages stays empty and is not consulted.
DocumentPages::DocumentPages(IDataBase* db)
    : fList(db, db ? db->GetRootUID() : kInvalidUID)
    , fPages(fList ? UIDList(db) : DocumentPageOrder(db))
{
}

DocumentPages::~DocumentPages() = default;

int32 DocumentPages::Length() const
{
    return fList ? fList->CountPages() : fPages.Length();
}

UID DocumentPages::At(int32 index) const
{
    return fList ? fList->GetPageUIDAt(index) : fPages.At(index);
}

int32 DocumentPages::Location(UID page) const
{
    if (!fList)
        return fPages.Location(page);
    // An invalid UID is answered here without asking the page list.
    return page == kInvalidUID ? -1 : fList->FindPageIndex(page);
}
