/*
 * Connects the page module to model messages in two steps: the table gives every listener a boss
 * with its own IM2MMessageListener, and the declaration at the end hands those class IDs to M2M.
 * The other entries add state and helpers to existing classes. The option flag of the session
 * workspace has an interface of its own, separate from the one on document workspaces.
 */
#include "app/layout/ListenerClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/layout/ILayoutGrid.h"
#include "host/m2m/IM2MMessageListener.h"
#include "host/m2m/M2M.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// The page module's model listeners, one boss each, the workspace options they switch, and
// the layout grid facilities they call.
QUIRE_BOSS_TABLE("94-listeners",
    {
        {kPageSizeM2MListenerBoss, kInvalidClass, {{IM2MMessageListener::kIID, kPageSizeM2MListenerImpl}}},
        {kSpreadGeometryM2MListenerBoss, kInvalidClass,
            {{IM2MMessageListener::kIID, kSpreadGeometryM2MListenerImpl}}},
        {kSpreadHierarchyM2MListenerBoss, kInvalidClass,
            {{IM2MMessageListener::kIID, kSpreadHierarchyM2MListenerImpl}}},
        {kLayoutViewComposerM2MListenerBoss, kInvalidClass,
            {{IM2MMessageListener::kIID, kLayoutViewComposerM2MListenerImpl}}},
        {kDocWorkspaceBoss, kInvalidClass,
            {
                {IWorkspaceModeData::kIID, kWorkspaceModeDataImpl},
                {IWorkspaceOptionData::kIID, kWorkspaceOptionDataImpl},
                {IOptionFlag::kIID, kOptionFlagImpl},
            }},
        {kSessionWorkspaceBoss, kInvalidClass, {{ISessionOptionFlag::kIID, kSessionOptionFlagImpl}}},
        {kPageObjectBoss, kInvalidClass, {{ILayoutGridRefresh::kIID, kLayoutGridRefreshImpl}}},
        {kUtilsBoss, kInvalidClass, {{ILayoutGridUtils::kIID, kLayoutGridUtilsImpl}}},
    });

// The list must name the same four listener bosses as the table, so a new listener has to be added
// in both places. The variable is there to make the call run during static initialisation; nothing
// reads its value.
[[maybe_unused]] static const bool kListenerClasses = M2M::DeclareListenerClasses({kPageSizeM2MListenerBoss,
    kSpreadGeometryM2MListenerBoss, kSpreadHierarchyM2MListenerBoss, kLayoutViewComposerM2MListenerBoss});
