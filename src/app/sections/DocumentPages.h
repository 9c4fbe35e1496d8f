#pragma once
// The pages of a document in order, read from its spread list and spreads, so that sections
// and masters follow the pages as they stand.

#include "host/db/UIDRef.h"
#include "host/om/InterfacePtr.h"

class IPageList;

/// Spread order, then page order within each spread; empty without a spread list.
UIDList DocumentPageOrder(IDataBase* db);

/// The same order for repeated questions: the document's page list answers them from its
/// cache when the document has one; otherwise the spreads are read once.
class DocumentPages {
public:
    explicit DocumentPages(IDataBase* db);
    ~DocumentPages();
    DocumentPages(const DocumentPages&) = delete;
    DocumentPages& operator=(const DocumentPages&) = delete;

    int32 Length() const;
    /// kInvalidUID outside 0 to Length() - 1.
    UID At(int32 index) const;
    /// -1 for a page that is not one of the document's.
    int32 Location(UID page) const;

private:
    InterfacePtr<IPageList> fList;
    UIDList fPages;
};
