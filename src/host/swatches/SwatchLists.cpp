/*
 * Looks the swatch list up as a preference and hands its reference to the caller.
 */
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "host/swatches/ISwatchList.h"
#include "host/swatches/ISwatchUtils.h"

ISwatchList* QueryWorkspaceSwatchList(const IDocumentNode* document)
{
    return QueryPreferences<ISwatchList>(document).forget();
}
