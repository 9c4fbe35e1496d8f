#include "app/resources/BossTables.h"
#include "app/resources/PrefsScriptClassIDs.h"
#include "host/scripting/IScriptProvider.h"
#include "module/interfaces/ids/PrefsScriptIDs.h"

// The providers of the preference objects of the application and of documents.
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
    });
