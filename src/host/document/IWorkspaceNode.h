#pragma once
// A workspace: the boss that holds the preferences, swatches and show and lock flags of a
// document or of the application.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IWorkspaceNode : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2201};

    /// The document that owns this workspace; the null reference for the application's.
    virtual UIDRef GetDocumentRef() const = 0;
};

/// The show and lock flags kept on every workspace (IBoolData under these IDs).
inline constexpr VokIID IID_IBASELINEGRIDSHOWN{0x532};
inline constexpr VokIID IID_ICOLUMNGUIDESLOCKED{0x50a};
inline constexpr VokIID IID_IDOCUMENTGRIDSHOWN{0x50d};
inline constexpr VokIID IID_IDOCUMENTGRIDINBACK{0x52b};
inline constexpr VokIID IID_IGUIDESSHOWN{0x52d};
inline constexpr VokIID IID_IGUIDESLOCKED{0x531};
inline constexpr VokIID kWorkspaceFlagIIDs[] = {IID_IBASELINEGRIDSHOWN, IID_ICOLUMNGUIDESLOCKED,
    IID_IDOCUMENTGRIDSHOWN, IID_IDOCUMENTGRIDINBACK, IID_IGUIDESSHOWN, IID_IGUIDESLOCKED};
/// The workspace's show-layout-grid flag (IBoolData); a new document does not take it.
inline constexpr VokIID IID_ISHOWLAYOUTGRIDDATA{0xcd02};
