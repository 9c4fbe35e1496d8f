#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/subject/ISubject.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchPaint.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"

// A workspace's swatch list comes first: its preferences take their colours from it.
#define QUIRE_WORKSPACE_ENTRIES                                                                              \
    {IWorkspaceNode::kIID, kWorkspaceNodeImpl}, {ISubject::kIID, kWorkspaceSubjectImpl},                     \
        {ISwatchList::kIID, kSwatchListImpl}, {IID_IBASELINEGRIDSHOWN, kBaselineGridShownDataImpl},          \
        {IID_ICOLUMNGUIDESLOCKED, kColumnGuidesLockedDataImpl},                                              \
        {IID_IDOCUMENTGRIDSHOWN, kDocumentGridShownDataImpl},                                                \
        {IID_IDOCUMENTGRIDINBACK, kDocumentGridInBackDataImpl}, {IID_IGUIDESSHOWN, kGuidesShownDataImpl},    \
        {IID_IGUIDESLOCKED, kGuidesLockedDataImpl},

QUIRE_BOSS_TABLE("20-document",
    {
        {kDocBoss, kInvalidClass, {{IDocumentNode::kIID, kDocumentNodeImpl}}},
        {kDocWorkspaceBoss, kInvalidClass, {QUIRE_WORKSPACE_ENTRIES}},
        {kSessionWorkspaceBoss, kInvalidClass, {QUIRE_WORKSPACE_ENTRIES}},
        {kSwatchBoss, kInvalidClass, {{ISwatchPaint::kIID, kSwatchPaintImpl}}},
        {kUtilsBoss, kInvalidClass, {{ISwatchUtils::kIID, kSwatchUtilsImpl}}},
    });
