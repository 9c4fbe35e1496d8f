#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/PrefsClassIDs.h"
#include "app/resources/TextClassIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/ITargetRefData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/text/IDocumentTextRecompose.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IFrameEdgePrefs.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/ISnapToPrefs.h"
#include "module/interfaces/ITransformPanelPrefs.h"
#include "module/interfaces/cmddata/IAutoTextFramePrefsCmdData.h"
#include "module/interfaces/cmddata/IBaselineGridPrefsCmdData.h"
#include "module/interfaces/cmddata/IFrameEdgePrefsCmdData.h"
#include "module/interfaces/cmddata/IGridPrefsCmdData.h"
#include "module/interfaces/cmddata/IGuidePrefsCmdData.h"
#include "module/interfaces/cmddata/ISnapToPrefsCmdData.h"
#include "module/interfaces/cmddata/ITransformPanelPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"

// The grid, guide, snap-to, frame edge, auto text frame and transform panel preferences, after
// the workspace's swatch list and flags (table 20).
QUIRE_BOSS_TABLE("31-prefs",
    {
        {kSessionWorkspaceBoss, kInvalidClass,
            {
                {IGridPrefs::kIID, kSessionGridPrefsImpl},
                {IGuidePrefs::kIID, kSessionGuidePrefsImpl},
                {IBaselineGridPrefs::kIID, kSessionBaselineGridPrefsImpl},
                {ISnapToPrefs::kIID, kSessionSnapToPrefsImpl},
                {IFrameEdgePrefs::kIID, kSessionFrameEdgePrefsImpl},
                {IAutoTextFramePrefs::kIID, kSessionAutoTextFramePrefsImpl},
                {ITransformPanelPrefs::kIID, kSessionTransformPanelPrefsImpl},
                {IID_ISHOWLAYOUTGRIDDATA, kLayoutGridShownDataImpl},
            }},
        {kDocWorkspaceBoss, kInvalidClass,
            {
                {IGridPrefs::kIID, kDocGridPrefsImpl},
                {IGuidePrefs::kIID, kDocGuidePrefsImpl},
                {IBaselineGridPrefs::kIID, kDocBaselineGridPrefsImpl},
                {ISnapToPrefs::kIID, kDocSnapToPrefsImpl},
                {IFrameEdgePrefs::kIID, kDocFrameEdgePrefsImpl},
                {IAutoTextFramePrefs::kIID, kDocAutoTextFramePrefsImpl},
                {IID_ISHOWLAYOUTGRIDDATA, kLayoutGridShownDataImpl},
            }},
        {kDocBoss, kInvalidClass, {{IDocumentTextRecompose::kIID, kDocumentTextRecomposeImpl}}},
        {kSetGridPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetGridPrefsCmdImpl},
                {IGridPrefsCmdData::kIID, kGridPrefsCmdDataImpl},
            }},
        {kSetGuidePrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetGuidePrefsCmdImpl},
                {IGuidePrefsCmdData::kIID, kGuidePrefsCmdDataImpl},
            }},
        {kSetBaselineGridPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetBaselineGridPrefsCmdImpl},
                {IBaselineGridPrefsCmdData::kIID, kBaselineGridPrefsCmdDataImpl},
            }},
        {kSetSnapToPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetSnapToPrefsCmdImpl},
                {ISnapToPrefsCmdData::kIID, kSnapToPrefsCmdDataImpl},
            }},
        {kSetFrameEdgePrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetFrameEdgePrefsCmdImpl},
                {IFrameEdgePrefsCmdData::kIID, kFrameEdgePrefsCmdDataImpl},
            }},
        {kSetAutoTextFramePrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetAutoTextFramePrefsCmdImpl},
                {IAutoTextFramePrefsCmdData::kIID, kAutoTextFramePrefsCmdDataImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
        {kSetTransformPanelPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetTransformPanelPrefsCmdImpl},
                {ITransformPanelPrefsCmdData::kIID, kTransformPanelPrefsCmdDataImpl},
            }},
    });
