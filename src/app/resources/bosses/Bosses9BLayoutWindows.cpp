#include "app/resources/BossTables.h"
#include "app/views/LayoutWindowIDs.h"
#include "host/cmd/ICommand.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IDocViewStateUtils.h"
#include "host/views/ILayoutViewState.h"
#include "host/views/ILayoutWindowFinder.h"
#include "host/views/IZoomViewCmdData.h"
#include "host/views/ViewIDs.h"

// The layout windows open on documents, what a view keeps of its page, and its zoom command.
QUIRE_BOSS_TABLE("9B-layoutwindows",
    {
        {kUtilsBoss, kInvalidClass,
            {
                {ILayoutWindowFinder::kIID, kLayoutWindowFinderImpl},
                {IDocViewStateUtils::kIID, kDocViewStateUtilsImpl},
            }},
        {kLayoutViewBoss, kInvalidClass, {{ILayoutViewState::kIID, kLayoutViewStateImpl}}},
        {kZoomViewCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kZoomViewCmdImpl},
                {IZoomViewCmdData::kIID, kZoomViewCmdDataImpl},
            }},
    });
