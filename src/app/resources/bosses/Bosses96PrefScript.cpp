#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/PrefsScriptClassIDs.h"
#include "app/views/RulerPrefsIDs.h"
#include "host/cmd/ICommand.h"
#include "host/data/DataImplIDs.h"
#include "host/data/ITargetRefData.h"
#include "host/prefs/IHostFlagPrefs.h"
#include "host/scripting/IScriptProvider.h"
#include "host/utils/IShuffleGateUtils.h"
#include "host/views/IRulerPrefs.h"
#include "host/views/IViewPrefs.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"

// The providers of the preference objects of the application and of documents, and the ruler
// preferences and measurement units that the view preferences reach.
QUIRE_BOSS_TABLE("96-prefscript",
    {
        {kDocPrefsScriptProviderBoss, kInvalidClass, {{IScriptProvider::kIID, kDocPrefsScriptProviderImpl}}},
        {kGridPrefsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kGridPrefsScriptProviderImpl}}},
        {kGuidePrefsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kGuidePrefsScriptProviderImpl}}},
        {kMarginPrefsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kMarginPrefsScriptProviderImpl}}},
        {kPasteboardPrefsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kPasteboardPrefsScriptProviderImpl}}},
        {kViewPrefsScriptProviderBoss, kInvalidClass,
            {{IScriptProvider::kIID, kViewPrefsScriptProviderImpl}}},

        {kDocBoss, kInvalidClass, {{IDocFeatureGateData::kIID, kDocFeatureGateDataImpl}}},
        {kDocWorkspaceBoss, kInvalidClass,
            {
                {IRulersShownPrefs::kIID, kRulersShownPrefsImpl},
                {IRulerCoordinatesPrefs::kIID, kRulerCoordinatesPrefsImpl},
                {IOprbPrefs::kIID, kOprbPrefsImpl},
                {ISuolPrefs::kIID, kSuolPrefsImpl},
            }},
        {kSessionWorkspaceBoss, kInvalidClass,
            {
                {IRulersShownPrefs::kIID, kRulersShownPrefsImpl},
                {IRulerCoordinatesPrefs::kIID, kRulerCoordinatesPrefsImpl},
                {IOprbPrefs::kIID, kOprbPrefsImpl},
                {ISuolPrefs::kIID, kSuolPrefsImpl},
            }},
        {kSetRulersShownCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetRulersShownCmdImpl}, {IRulersShownCmdData::kIID, kRulersShownCmdDataImpl}}},
        {kSetRulerCoordinatesCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetRulerCoordinatesCmdImpl},
                {IRulerCoordinatesCmdData::kIID, kRulerCoordinatesCmdDataImpl}}},
        {kSetOprbPrefsCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kSetOprbPrefsCmdImpl},
                {IOprbPrefs::kIID, kOprbCmdValueImpl},
                {ITargetRefData::kIID, kTargetRefDataImpl},
            }},
        {kSetSuolPrefsCmdBoss, kInvalidClass,
            {{ICommand::kIID, kSetSuolPrefsCmdImpl}, {ISuolPrefsCmdData::kIID, kSuolPrefsCmdDataImpl}}},
    });
