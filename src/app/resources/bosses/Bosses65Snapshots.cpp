#include "app/items/ItemClassIDs.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/cmd/ICommand.h"
#include "host/items/IFrameContentData.h"
#include "host/items/IItemHiddenData.h"
#include "host/items/IItemStateUtils.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/layout/ISelection.h"
#include "host/layout/ITextStyles.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/cmddata/ILayoutSnapshotCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutConstraintsCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Frames follow their constraints and can be hidden; pages keep their layout snapshots; the
// session holds the selection that the layout hooks act on.
QUIRE_BOSS_TABLE("65-snapshots",
    {
        {kFrameItemBoss, kInvalidClass,
            {
                {ILayoutConstraints::kIID, kLayoutConstraintsImpl},
                {IItemHiddenData::kIID, kItemHiddenDataImpl},
                {IFrameContentData::kIID, kFrameContentDataImpl},
            }},
        {kPageObjectBoss, kInvalidClass, {{ILayoutSnapshotData::kIID, kLayoutSnapshotDataImpl}}},
        // The base text size that scales snapshot keys comes from the paragraph styles.
        {kDocWorkspaceBoss, kInvalidClass, {{IStyleNameTable::kIID, kStyleNameTableImpl}}},
        {kParagraphStyleBoss, kInvalidClass,
            {
                {ITextAttributes::kIID, kTextAttributesImpl},
                {IBasedOnStyle::kIID, kBasedOnStyleImpl},
            }},
        {kTextAttrPointSizeBoss, kInvalidClass, {{ITextAttrRealNumber::kIID, kTextAttrRealNumberImpl}}},
        {kUtilsBoss, kInvalidClass,
            {
                {IItemStateUtils::kIID, kItemStateUtilsImpl},
                {ISelectionUtils::kIID, kSelectionUtilsImpl},
                {IInvalidationUtils::kIID, kInvalidationUtilsImpl},
            }},
        // The session is the active context and holds the selection.
        {kSessionBoss, kInvalidClass,
            {
                {IActiveContext::kIID, kActiveContextImpl},
                {ISelectionManager::kIID, kSelectionManagerImpl},
                {ISelectionChangeState::kIID, kSelectionChangeStateImpl},
                {IPageSelectionSuite::kIID, kPageSelectionSuiteImpl},
            }},
        {kSetLayoutConstraintsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetLayoutConstraintsCmdImpl},
                {ISetLayoutConstraintsCmdData::kIID, kSetLayoutConstraintsCmdDataImpl},
            }},
        {kSnapshotLayoutCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSnapshotLayoutCmdImpl},
                {ILayoutSnapshotCmdData::kIID, kLayoutSnapshotCmdDataImpl},
            }},
        {kDeleteLayoutSnapshotCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDeleteLayoutSnapshotCmdImpl},
                {ILayoutSnapshotCmdData::kIID, kLayoutSnapshotCmdDataImpl},
            }},
        {kDeleteAllLayoutSnapshotsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kDeleteAllLayoutSnapshotsCmdImpl},
                {ILayoutSnapshotCmdData::kIID, kLayoutSnapshotCmdDataImpl},
            }},
        {kEnableSnapshotBlendingCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kEnableSnapshotBlendingCmdImpl},
                {IEnableSnapshotBlendingCmdData::kIID, kEnableSnapshotBlendingCmdDataImpl},
            }},
    });
