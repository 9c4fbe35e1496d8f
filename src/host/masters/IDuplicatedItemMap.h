#pragma once
// What a document remembers of the items copied into it from other documents: for each
// source item (page and item UIDs in the source document) the copy it became (page and item
// UIDs in this document). Kept on the document node and saved with the document. The source
// UIDs are plain numbers of another database, never references of this one.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

#include <vector>

/// An item and the page it lies on.
struct MasterPageItemInfo {
    UID page;
    UID item;
    bool operator==(const MasterPageItemInfo&) const = default;
};

template <class Key, class Value> struct KeyValuePair {
    Key key;
    Value value;
    bool operator==(const KeyValuePair&) const = default;
};

/// Records in the order they were made; matched by their item UIDs only.
using DuplicatedItemMap = std::vector<KeyValuePair<MasterPageItemInfo, MasterPageItemInfo>>;

class IDuplicatedItemMap : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x141c};

    virtual const DuplicatedItemMap* GetItemMap() const = 0;
    /// Records the change for undo.
    virtual void SetItemMap(const DuplicatedItemMap& map) = 0;
};
