#include "app/masters/MasterIDs.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/sections/SectionIDs.h"
#include "host/items/IPageItemRefresh.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/sections/IPageNumberingPrefs.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ids/PageAttributeIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

// Sections and masters of documents, what every page keeps of its own, and the application's
// choice of page numbering.
QUIRE_BOSS_TABLE("40-pages",
    {
        {kDocBoss, kInvalidClass,
            {
                {ISectionCollection::kIID, kSectionCollectionImpl},
                {IDocMasterSpreads::kIID, kDocMasterSpreadsImpl},
            }},
        {kSectionBoss, kInvalidClass, {{ISectionInfo::kIID, kSectionInfoImpl}}},
        {kSessionWorkspaceBoss, kInvalidClass, {{IPageNumberingPrefs::kIID, kPageNumberingPrefsImpl}}},
        {kMasterSpreadBoss, kSpreadObjectBoss, {{IMasterSpreadNaming::kIID, kMasterSpreadNamingImpl}}},
        {kPageObjectBoss, kInvalidClass,
            {
                {IPageMasterInfo::kIID, kPageMasterInfoImpl},
                {IPageItemRefresh::kIID, kPagePageItemRefreshImpl},
                {IMargins::kIID, kPageMarginsImpl},
                {IColumns::kIID, kPageColumnsImpl},
            }},
        {kUtilsBoss, kInvalidClass, {{IPageStructureUtils::kIID, kPageStructureUtilsImpl}}},
    });
