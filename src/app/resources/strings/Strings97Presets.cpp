/*
 * Supplies the names, command names, dialog titles and alert of document presets. Commands and
 * dialogs have separate keys even where the words agree: DocAddStyleCmd and
 * DocGSEUINewStyleNameTitle both read "New Document Preset", so a change to one leaves the other.
 */
#include "app/resources/StringTables.h"

QUIRE_TRANSLATIONS({
    {"kPrSt_DefaultName", "[Default]"},
    {"GenStlEdtCustomName", "Custom"},
    {"DocAddStyleCmd", "New Document Preset"},
    {"DocDeleteStyleCmd", "Delete Document Preset"},
    {"DocEditStyleCmd", "Edit Document Preset"},
    {"DocSetStyleNameCmd", "Rename Document Preset"},
    {"DocSetDefaultStyleNameCmd", "Set Default Document Preset"},
    {"DocGSEUIDialogTitle", "Document Presets"},
    {"DocGSEUINewStyleNameTitle", "New Document Preset"},
    {"DocGSEUIRenameStyleTitle", "Rename Document Preset"},
    {"DocGSEUIImportTitle", "Load Document Presets"},
    {"DocGSEUIExportTitle", "Save Document Presets"},
    {"DocGSEUIExportFileClassName", "Document Presets"},
    {"DocGSEUIExportDefaultFileName", "Document Presets.dcst"},
    {"DocGSEUIAlertCannotLoadStyles", "The document presets cannot be loaded."},
});
