#pragma once
// What the preset code shares: the key that names the default preset, the application's
// preset list, and the mapping from a preset to new-document options.

#include "host/base/VokString.h"
#include "host/document/INewDocOptions.h"
#include "host/om/InterfacePtr.h"
#include "host/styles/IGenStlEdtListMgr.h"

class IPageSetupPrefs;

namespace Presets {
/// "kPrSt_DefaultName", untranslated: the name of the first preset of every list.
const VokString& DefaultPresetName();
/// The name the preset list shows for a preset's own name: the default name's text in the
/// locale, any other name as it is.
VokString ListedName(VokString name);
/// The preset list of the workspace (the application's for kInvalidUID); nullptr when it has none.
InterfacePtr<IGenStlEdtListMgr> QueryList(const UIDRef& workspace);
/// The application's preset list.
InterfacePtr<IGenStlEdtListMgr> QueryApplicationList();
/// The application's workspace.
UIDRef ApplicationWorkspace();
/// Whether the locale's feature set is 1.
bool IsFeatureSetOne();
} // namespace Presets

/// Fills the options from the preset that carries setup (its margins, columns and master text
/// frame flag come from the same object). The column direction is kept only under feature
/// set 1; pixel scale, first page number and intent are not the mapping's.
void PresetToNewDocOptions(const IPageSetupPrefs* setup, INewDocOptions& options);
