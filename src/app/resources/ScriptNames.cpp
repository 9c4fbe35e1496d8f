/*
 * Ties the words a script writes to the codes, value types and provider classes behind them. The
 * name table lists, for an object type, its properties, methods, parameters, elements and
 * preference objects; the provider table leads from a type to the class that answers for it; the
 * kind table says what sort of value a code takes. Small word lists for enumerated values are
 * declared first because the name rows refer to them. The three tables are handed to ScriptNames
 * during static initialization, so the file has effect without a function of its own being called.
 */
#include "app/scripting/ScriptNames.h"

#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "host/scripting/ScriptingIDs.h"

namespace {

using K = ScriptNameKind;
namespace T = ScriptObjectType;
// For a method called on one object, such as delete on a page. Methods carry this flag, kColl or
// both, since the same word may make sense on an object, on a collection or on either.
constexpr uint32 kObj = ScriptNameFlag::kOnObject;
// For a method called on a collection, as in documents:add. The add rows all use it, because the
// object to be made does not exist yet and so cannot receive the call.
constexpr uint32 kColl = ScriptNameFlag::kOnCollection;
// Page and spread use this for move and duplicate. The matching rows of master spreads carry kObj
// alone, so do not widen or copy one set from the other without looking at what the provider
// accepts.
constexpr uint32 kBoth = kObj | kColl;
// Methods that make, open, write or close documents run outside any transaction: they are not
// in the application's history.
constexpr uint32 kObjNoStep = kObj | ScriptNameFlag::kNoTransaction;
// For an enumeration whose listed words are not the full set of values. The color_label row of
// pages is the one that uses it: its list holds just "none" and "master".
constexpr uint32 kOpenEnum = ScriptNameFlag::kOpenEnumeration;
// Set on the page properties side, bounds, numbering, section and prefixed_section. It belongs in
// the last field of a row, so a row without words still needs an empty {} in the enumeration field
// before it.
constexpr uint32 kRead = ScriptNameFlag::kReadOnly;
// A type with a provider but no object-type row, so scripts have no word for it. The draw methods
// of spreads and master spreads name it in their fifth field, which leads them to the drawing
// provider; draw on a document leaves that field empty.
constexpr ScriptID kDrawing = AppScriptCode::kDrawingType;

// Words for the "at" parameter, which is listed under kAnyObjectType and so need not be repeated
// for each type. The codes are the host's own constants instead of literals, which keeps both
// sides in step.
constexpr ScriptEnumName kLocations[] = {{"beginning", ScriptLocation::kBeginning},
    {"end", ScriptLocation::kEnd}, {"before", ScriptLocation::kBefore}, {"after", ScriptLocation::kAfter}};
// For the "binding" parameter of pages. Its words overlap with kPageSides but its codes differ:
// "left" is 'left' here and 'lfth' there, so the two lists cannot be merged.
constexpr ScriptEnumName kPageBinding[] = {{"left", FourCC("left")}, {"right", FourCC("rght")}};
// For the read-only "side" of a page, with a third word, "single", that kPageBinding does not
// have. A code read from this property is therefore not one that the "binding" parameter lists.
constexpr ScriptEnumName kPageSides[]
    = {{"left", FourCC("lfth")}, {"single", FourCC("usex")}, {"right", FourCC("rgth")}};
// The word "master" is a colour choice here and has its own code, 'PCfm'. It has nothing to do
// with the object type or the page property of the same name, which live in other rows.
constexpr ScriptEnumName kColorLabels[] = {{"none", FourCC("nada")}, {"master", FourCC("PCfm")}};
// For layout_policy of pages. The code of "off" ends in a space, which is part of it: a
// four-character code needs all four, so trimming the literal to three would give a different
// value or none.
constexpr ScriptEnumName kLayoutPolicies[] = {{"off", FourCC("OFF ")}, {"recenter", FourCC("LPRc")},
    {"object_based", FourCC("LPOB")}, {"scale", FourCC("LPSc")}, {"guide_based", FourCC("LPGB")},
    {"follow_master", FourCC("LPUM")}, {"keep", FourCC("LPPr")}};
// For snapshot_blending of pages, whose property code is 'SnBl'. The four codes share the letters
// 'Sn' with it, but each is a separate value and is compared whole.
constexpr ScriptEnumName kBlending[] = {{"ignore", FourCC("SnIg")}, {"nearest", FourCC("SnNe")},
    {"linear", FourCC("SnLi")}, {"full", FourCC("SnFu")}};
// For the "orientation" of a set-up, so it reaches document preferences, presets and the
// parameters of documents:add through one macro. A guide also has an "orientation", but that row
// takes kDirections: "portrait" is not a word for a guide.
constexpr ScriptEnumName kOrientations[] = {{"portrait", FourCC("high")}, {"landscape", FourCC("wide")}};
// For the set-up's "binding", code 'pbin'. The "binding" parameter of pages is another matter,
// with code 'BinD' and the words of kPageBinding, so the word alone does not tell which list
// applies; the object type does.
constexpr ScriptEnumName kBindings[]
    = {{"left_to_right", FourCC("ltrb")}, {"right_to_left", FourCC("rtlb")}, {"default", FourCC("Dflt")}};
// For the set-up's "intent", code 'RCin'. As it is used inside QUIRE_SETUP_NAMES, a word added
// here is at once offered by document preferences, presets and documents:add.
constexpr ScriptEnumName kIntents[]
    = {{"print", FourCC("intp")}, {"web", FourCC("intw")}, {"digital", FourCC("intd")}};
// Shared by the column_direction of document preferences, margins and documents:add, and by the
// orientation of guides. A word added for one of these four rows would be offered by the others
// too.
constexpr ScriptEnumName kDirections[] = {{"horizontal", FourCC("horz")}, {"vertical", FourCC("vert")}};
// For baseline_relative_to of the grid preferences. The words are those of this one property:
// "page" and "margin" here are choices, not the page object or a margins object.
constexpr ScriptEnumName kRelativeTo[] = {{"page", FourCC("ENgt")}, {"margin", FourCC("ENgm")}};
// For ruler_origin of the view preferences. "page" has the code 'RCPo' here and 'ENgt' in
// kRelativeTo, so equal words in two lists do not mean equal codes.
constexpr ScriptEnumName kRulerOrigins[]
    = {{"spread", FourCC("RCSo")}, {"page", FourCC("RCPo")}, {"spine", FourCC("RCSp")}};
// Shared by the seven unit properties of the view preferences, from horizontal_unit to line_unit.
// They differ in their property codes alone, so each takes any of these words, "custom" included,
// as far as this table goes.
constexpr ScriptEnumName kUnits[] = {{"points", FourCC("zpoi")}, {"picas", FourCC("zpic")},
    {"inches", FourCC("zinc")}, {"millimeters", FourCC("zmil")}, {"centimeters", FourCC("zcen")},
    {"pixels", FourCC("zpix")}, {"custom", FourCC("zcst")}};
// For the "mode" parameter that goes with draw on spreads and master spreads. Documents have a
// draw method as well, but no "mode" row, so the words are not offered there.
constexpr ScriptEnumName kDrawModes[] = {{"normal", FourCC("DMno")}, {"preview", FourCC("DMpv")},
    {"bleed", FourCC("DMbl")}, {"slug", FourCC("DMsl")}};
// The words speak of start and end instead of left or top, so that one list serves both
// horizontal_constraint and vertical_constraint of frames.
constexpr ScriptEnumName kConstraints[]
    = {{"pin_start", FourCC("LCps")}, {"fixed_size", FourCC("LCfs")}, {"pin_end", FourCC("LCpe")}};
// Used by the numbering of a page, which is read-only, and by the style of a section, which is not
// flagged so. Sharing the list means that a style read from a page has the same word when given to
// a section.
constexpr ScriptEnumName kNumberingStyles[] = {{"arabic", FourCC("Marb")}, {"upper_roman", FourCC("MRmu")},
    {"lower_roman", FourCC("MRml")}, {"upper_letters", FourCC("MLru")}, {"lower_letters", FourCC("MLrl")},
    {"kanji", FourCC("MKji")}, {"three_digits", FourCC("MDlz")}, {"four_digits", FourCC("MTlz")}};

// The set-up names of the document preferences; a preset takes them for the same codes, and
// documents:add as its parameters.
#define QUIRE_SETUP_NAMES(type, kind)                                                                        \
    {type, "page_size", FourCC("psiz"), kind}, {type, "page_width", FourCC("pwdt"), kind},                   \
        {type, "page_height", FourCC("phgt"), kind},                                                         \
        {type, "orientation", FourCC("pori"), kind, {}, kOrientations},                                      \
        {type, "facing_pages", FourCC("ppsd"), kind},                                                        \
        {type, "binding", FourCC("pbin"), kind, {}, kBindings}, {type, "page_count", FourCC("nump"), kind},  \
        {type, "start_page_number", FourCC("spno"), kind},                                                   \
        {type, "intent", FourCC("RCin"), kind, {}, kIntents}, {type, "bleed_uniform", FourCC("bldu"), kind}, \
        {type, "bleed_top", FourCC("bldt"), kind}, {type, "bleed_bottom", FourCC("bldb"), kind},             \
        {type, "bleed_inside", FourCC("bldi"), kind}, {type, "bleed_outside", FourCC("bldo"), kind},         \
        {type, "slug_uniform", FourCC("slgu"), kind}, {type, "slug_top", FourCC("slgt"), kind},              \
        {type, "slug_bottom", FourCC("slgb"), kind}, {type, "slug_inside", FourCC("slgi"), kind},            \
    {                                                                                                        \
        type, "slug_outside", FourCC("slgo"), kind                                                           \
    }

// The preference objects under the application and a document.
#define QUIRE_PREFERENCE_OBJECTS(type)                                                                       \
    {type, "setup", T::kDocumentPrefs, K::kSingleton, T::kDocumentPrefs},                                    \
        {type, "margins", T::kMarginPrefs, K::kSingleton, T::kMarginPrefs},                                  \
        {type, "guide_prefs", T::kGuidePrefs, K::kSingleton, T::kGuidePrefs},                                \
        {type, "grid_prefs", T::kGridPrefs, K::kSingleton, T::kGridPrefs},                                   \
        {type, "pasteboard_prefs", T::kPasteboardPrefs, K::kSingleton, T::kPasteboardPrefs},                 \
    {                                                                                                        \
        type, "view_prefs", T::kViewPrefs, K::kSingleton, T::kViewPrefs                                      \
    }

// Each row gives the owning type, the word, its code and its kind; then, where needed, a related
// type, a word list and flags. The related type is that of the elements or preference object, or
// the one whose provider answers: delete on a master spread names kSpread. One code may have
// several words: 'mart' is "top" on margins but "margin_top" on presets and documents:add. One
// word may also have several kinds, as "label" is a property of any object and a parameter for
// making a frame. The macros expand without a trailing comma, so each use supplies it.
const ScriptName kNames[] = {
    // Object types.
    {T::kApplication, "app", T::kApplication, K::kObjectType},
    {T::kDocument, "document", T::kDocument, K::kObjectType},
    {T::kPage, "page", T::kPage, K::kObjectType},
    {T::kSpread, "spread", T::kSpread, K::kObjectType},
    {T::kMasterSpread, "master", T::kMasterSpread, K::kObjectType},
    {T::kPreset, "preset", T::kPreset, K::kObjectType},
    {T::kDocumentPrefs, "setup", T::kDocumentPrefs, K::kObjectType},
    {T::kMarginPrefs, "margins", T::kMarginPrefs, K::kObjectType},
    {T::kGuidePrefs, "guide_prefs", T::kGuidePrefs, K::kObjectType},
    {T::kGridPrefs, "grid_prefs", T::kGridPrefs, K::kObjectType},
    {T::kPasteboardPrefs, "pasteboard_prefs", T::kPasteboardPrefs, K::kObjectType},
    {T::kViewPrefs, "view_prefs", T::kViewPrefs, K::kObjectType},
    {T::kSection, "section", T::kSection, K::kObjectType},
    {T::kFrame, "frame", T::kFrame, K::kObjectType},
    {T::kGuide, "guide", T::kGuide, K::kObjectType},

    // What every object has.
    {kAnyObjectType, "id", ScriptProperty::kID, K::kProperty},
    {kAnyObjectType, "parent", ScriptProperty::kParent, K::kProperty},
    {kAnyObjectType, "label", ScriptProperty::kLabel, K::kProperty},
    {kAnyObjectType, "at", ScriptLocation::kLocationParameter, K::kParameter, {}, kLocations},
    {kAnyObjectType, "reference", ScriptLocation::kReferenceParameter, K::kParameter},

    // Answered by the module.
    {T::kPage, "index", ScriptProperty::kIndex, K::kProperty},
    {T::kPage, "document_index", FourCC("DCof"), K::kProperty},
    {T::kPage, "name", FourCC("pnam"), K::kProperty},
    {T::kPage, "side", FourCC("PgSd"), K::kProperty, {}, kPageSides, kRead},
    {T::kPage, "bounds", FourCC("pbnd"), K::kProperty, {}, {}, kRead},
    {T::kPage, "geometric_bounds", FourCC("gbnd"), K::kProperty},
    {T::kPage, "transform", FourCC("ITra"), K::kProperty},
    {T::kPage, "resolution", FourCC("pppi"), K::kProperty},
    {T::kPage, "color_label", FourCC("pgcl"), K::kProperty, {}, kColorLabels, kOpenEnum},
    {T::kPage, "optional", FourCC("OpPg"), K::kProperty},
    {T::kPage, "layout_policy", FourCC("LPol"), K::kProperty, {}, kLayoutPolicies},
    {T::kPage, "snapshot_blending", FourCC("SnBl"), K::kProperty, {}, kBlending},
    {T::kPage, "applied_style", FourCC("pgTs"), K::kProperty},
    {T::kPage, "numbering", FourCC("PgDt"), K::kProperty, {}, kNumberingStyles, kRead},
    {T::kPage, "section", FourCC("SnAd"), K::kProperty, {}, {}, kRead},
    {T::kPage, "prefixed_section", FourCC("SnNl"), K::kProperty, {}, {}, kRead},
    {T::kPage, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},
    {T::kPage, "delete", ScriptMethod::kDelete, K::kMethod, {}, {}, kObj},
    {T::kPage, "move", ScriptMethod::kMove, K::kMethod, {}, {}, kBoth},
    {T::kPage, "duplicate", ScriptMethod::kDuplicate, K::kMethod, {}, {}, kBoth},
    {T::kPage, "take_snapshot", FourCC("LSnw"), K::kMethod, {}, {}, kObj},
    {T::kPage, "delete_snapshot", FourCC("LSde"), K::kMethod, {}, {}, kObj},
    {T::kPage, "delete_all_snapshots", FourCC("LSda"), K::kMethod, {}, {}, kObj},
    {T::kPage, "binding", FourCC("BinD"), K::kParameter, {}, kPageBinding},

    {T::kSpread, "pages", T::kPage, K::kElements, T::kPage},
    {T::kSpread, "index", ScriptProperty::kIndex, K::kProperty},
    {T::kSpread, "page_count", FourCC("PagC"), K::kProperty},
    {T::kSpread, "binding_location", FourCC("BnLc"), K::kProperty},
    {T::kSpread, "island", FourCC("ilnd"), K::kProperty},
    {T::kSpread, "allow_shuffle", FourCC("Shfl"), K::kProperty},
    {T::kSpread, "transform", FourCC("ITra"), K::kProperty},
    {T::kSpread, "show_master_items", FourCC("smsi"), K::kProperty},
    {T::kSpread, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},
    {T::kSpread, "delete", ScriptMethod::kDelete, K::kMethod, {}, {}, kObj},
    {T::kSpread, "move", ScriptMethod::kMove, K::kMethod, {}, {}, kBoth},
    {T::kSpread, "duplicate", ScriptMethod::kDuplicate, K::kMethod, {}, {}, kBoth},

    QUIRE_SETUP_NAMES(T::kDocumentPrefs, K::kProperty),
    {T::kDocumentPrefs, "allow_shuffle", FourCC("Shfl"), K::kProperty},
    {T::kDocumentPrefs, "reshuffle_spreads", FourCC("PrSl"), K::kProperty},
    {T::kDocumentPrefs, "master_text_frame", FourCC("MsTx"), K::kProperty},
    {T::kDocumentPrefs, "primary_text_frame", FourCC("PrTx"), K::kProperty},
    {T::kDocumentPrefs, "column_color", FourCC("cclr"), K::kProperty},
    {T::kDocumentPrefs, "column_direction", FourCC("cold"), K::kProperty, {}, kDirections},
    {T::kDocumentPrefs, "column_guides_locked", FourCC("clok"), K::kProperty},
    {T::kDocumentPrefs, "margin_color", FourCC("mclr"), K::kProperty},
    {T::kDocumentPrefs, "oprb", FourCC("oprb"), K::kProperty},
    {T::kDocumentPrefs, "suol", FourCC("suol"), K::kProperty},

    {T::kMarginPrefs, "top", FourCC("mart"), K::kProperty},
    {T::kMarginPrefs, "bottom", FourCC("marb"), K::kProperty},
    {T::kMarginPrefs, "left", FourCC("marl"), K::kProperty},
    {T::kMarginPrefs, "right", FourCC("marr"), K::kProperty},
    {T::kMarginPrefs, "column_count", FourCC("colc"), K::kProperty},
    {T::kMarginPrefs, "column_gutter", FourCC("colg"), K::kProperty},
    {T::kMarginPrefs, "column_direction", FourCC("cold"), K::kProperty, {}, kDirections},
    {T::kMarginPrefs, "column_positions", FourCC("cpos"), K::kProperty},
    {T::kMarginPrefs, "custom_columns", FourCC("hccl"), K::kProperty},

    {T::kGuidePrefs, "in_back", FourCC("gdib"), K::kProperty},
    {T::kGuidePrefs, "shown", FourCC("gdsh"), K::kProperty},
    {T::kGuidePrefs, "locked", FourCC("gdlk"), K::kProperty},
    {T::kGuidePrefs, "view_threshold", FourCC("gvth"), K::kProperty},
    {T::kGuidePrefs, "color", FourCC("gudc"), K::kProperty},
    {T::kGuidePrefs, "snap", FourCC("gdto"), K::kProperty},

    {T::kGridPrefs, "shown", FourCC("gsho"), K::kProperty},
    {T::kGridPrefs, "in_back", FourCC("GrDb"), K::kProperty},
    {T::kGridPrefs, "horizontal_spacing", FourCC("Hgdv"), K::kProperty},
    {T::kGridPrefs, "vertical_spacing", FourCC("Vgdv"), K::kProperty},
    {T::kGridPrefs, "horizontal_subdivisions", FourCC("Hgsd"), K::kProperty},
    {T::kGridPrefs, "vertical_subdivisions", FourCC("Vgsd"), K::kProperty},
    {T::kGridPrefs, "color", FourCC("grdc"), K::kProperty},
    {T::kGridPrefs, "snap", FourCC("grto"), K::kProperty},
    {T::kGridPrefs, "baseline_shown", FourCC("blsn"), K::kProperty},
    {T::kGridPrefs, "baseline_increment", FourCC("bldv"), K::kProperty},
    {T::kGridPrefs, "baseline_start", FourCC("blst"), K::kProperty},
    {T::kGridPrefs, "baseline_view_threshold", FourCC("blvl"), K::kProperty},
    {T::kGridPrefs, "baseline_relative_to", FourCC("grlo"), K::kProperty, {}, kRelativeTo},
    {T::kGridPrefs, "baseline_color", FourCC("blcl"), K::kProperty},

    {T::kPasteboardPrefs, "color", FourCC("PBcr"), K::kProperty},
    {T::kPasteboardPrefs, "background_color", FourCC("PBbk"), K::kProperty},
    {T::kPasteboardPrefs, "bleed_color", FourCC("PBbc"), K::kProperty},
    {T::kPasteboardPrefs, "slug_color", FourCC("PBsc"), K::kProperty},
    {T::kPasteboardPrefs, "flag", FourCC("PMtc"), K::kProperty},
    {T::kPasteboardPrefs, "vertical_margin", FourCC("PBbr"), K::kProperty},
    {T::kPasteboardPrefs, "margins", FourCC("PBmg"), K::kProperty},

    {T::kViewPrefs, "horizontal_unit", FourCC("hunt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "vertical_unit", FourCC("vunt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "type_unit", FourCC("tunt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "text_size_unit", FourCC("tsnt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "print_unit", FourCC("pdnt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "stroke_unit", FourCC("sunt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "line_unit", FourCC("lunt"), K::kProperty, {}, kUnits},
    {T::kViewPrefs, "horizontal_increment", FourCC("hrcp"), K::kProperty},
    {T::kViewPrefs, "vertical_increment", FourCC("vecp"), K::kProperty},
    {T::kViewPrefs, "key_increment", FourCC("keyn"), K::kProperty},
    {T::kViewPrefs, "points_per_inch", FourCC("ptin"), K::kProperty},
    {T::kViewPrefs, "ruler_origin", FourCC("RCtp"), K::kProperty, {}, kRulerOrigins},
    {T::kViewPrefs, "rulers_shown", FourCC("srul"), K::kProperty},
    {T::kViewPrefs, "frame_edges_shown", FourCC("sfre"), K::kProperty},
    {T::kViewPrefs, "snap_zone", FourCC("sntz"), K::kProperty},

    {T::kPreset, "name", FourCC("pnam"), K::kProperty},
    QUIRE_SETUP_NAMES(T::kPreset, K::kProperty),
    {T::kPreset, "margin_top", FourCC("mart"), K::kProperty},
    {T::kPreset, "margin_bottom", FourCC("marb"), K::kProperty},
    {T::kPreset, "margin_left", FourCC("marl"), K::kProperty},
    {T::kPreset, "margin_right", FourCC("marr"), K::kProperty},
    {T::kPreset, "column_count", FourCC("colc"), K::kProperty},
    {T::kPreset, "column_gutter", FourCC("colg"), K::kProperty},
    {T::kPreset, "master_text_frame", FourCC("MsTx"), K::kProperty},
    {T::kPreset, "primary_text_frame", FourCC("PrTx"), K::kProperty},
    {T::kPreset, "delete", ScriptMethod::kDelete, K::kMethod, {}, {}, kObj},
    {T::kPreset, "duplicate", ScriptMethod::kDuplicate, K::kMethod, {}, {}, kObj},
    {T::kPreset, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},

    // Answered by the application.
    {T::kApplication, "documents", T::kDocument, K::kElements, T::kDocument},
    {T::kApplication, "presets", T::kPreset, K::kElements, T::kPreset},
    {T::kApplication, "page_sizes", ApplicationScriptProperty::kPageSizes, K::kProperty},
    QUIRE_PREFERENCE_OBJECTS(T::kApplication),
    {T::kApplication, "open", AppScriptCode::kOpen, K::kMethod, T::kDocument, {}, kObjNoStep},
    {T::kApplication, "undo", ApplicationScriptMethod::kUndo, K::kMethod, {}, {},
        kObj | ScriptNameFlag::kNoTransaction},
    {T::kApplication, "redo", ApplicationScriptMethod::kRedo, K::kMethod, {}, {},
        kObj | ScriptNameFlag::kNoTransaction},
    {T::kApplication, "save_defaults", ApplicationScriptMethod::kSaveDefaults, K::kMethod, {}, {},
        kObjNoStep},

    // What documents:add takes, and nothing else of the set-up or margins.
    {T::kDocument, "preset", AppScriptCode::kPreset, K::kParameter},
    QUIRE_SETUP_NAMES(T::kDocument, K::kParameter),
    {T::kDocument, "margin_top", FourCC("mart"), K::kParameter},
    {T::kDocument, "margin_bottom", FourCC("marb"), K::kParameter},
    {T::kDocument, "margin_left", FourCC("marl"), K::kParameter},
    {T::kDocument, "margin_right", FourCC("marr"), K::kParameter},
    {T::kDocument, "column_count", FourCC("colc"), K::kParameter},
    {T::kDocument, "column_gutter", FourCC("colg"), K::kParameter},
    {T::kDocument, "column_direction", FourCC("cold"), K::kParameter, {}, kDirections},
    {T::kDocument, "master_text_frame", FourCC("MsTx"), K::kParameter},
    {T::kDocument, "primary_text_frame", FourCC("PrTx"), K::kParameter},
    {T::kDocument, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl | ScriptNameFlag::kNoTransaction},
    {T::kDocument, "pages", T::kPage, K::kElements, T::kPage},
    {T::kDocument, "spreads", T::kSpread, K::kElements, T::kSpread},
    {T::kDocument, "masters", T::kMasterSpread, K::kElements, T::kMasterSpread},
    {T::kDocument, "sections", T::kSection, K::kElements, T::kSection},
    QUIRE_PREFERENCE_OBJECTS(T::kDocument),
    {T::kDocument, "save", AppScriptCode::kSave, K::kMethod, {}, {}, kObjNoStep},
    {T::kDocument, "close", AppScriptCode::kClose, K::kMethod, {}, {}, kObjNoStep},
    {T::kDocument, "draw", AppScriptCode::kDraw, K::kMethod, {}, {}, kObjNoStep},
    {T::kDocument, "pages_in", AppScriptCode::kPagesIn, K::kMethod, {}, {}, kObj},
    {T::kDocument, "page_range", AppScriptCode::kPageRange, K::kMethod, {}, {}, kObj},

    {T::kSpread, "draw", AppScriptCode::kDraw, K::kMethod, kDrawing, {}, kObjNoStep},
    {T::kSpread, "zoom", FourCC("DRzm"), K::kParameter},
    {T::kSpread, "mode", FourCC("DRmd"), K::kParameter, {}, kDrawModes},
    {T::kSpread, "output", FourCC("DRou"), K::kParameter},
    {T::kMasterSpread, "name", FourCC("pnam"), K::kProperty},
    {T::kMasterSpread, "index", ScriptProperty::kIndex, K::kProperty},
    {T::kMasterSpread, "transform", FourCC("ITra"), K::kProperty},
    {T::kMasterSpread, "binding_location", FourCC("BnLc"), K::kProperty},
    {T::kMasterSpread, "island", FourCC("ilnd"), K::kProperty},
    {T::kMasterSpread, "allow_shuffle", FourCC("Shfl"), K::kProperty},
    {T::kMasterSpread, "show_master_items", FourCC("smsi"), K::kProperty},
    {T::kMasterSpread, "page_count", FourCC("PagC"), K::kProperty},
    {T::kMasterSpread, "pages", T::kPage, K::kElements, T::kPage},
    {T::kMasterSpread, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},
    // The spread provider deletes, moves and duplicates master spreads too.
    {T::kMasterSpread, "delete", ScriptMethod::kDelete, K::kMethod, T::kSpread, {}, kObj},
    {T::kMasterSpread, "move", ScriptMethod::kMove, K::kMethod, T::kSpread, {}, kObj},
    {T::kMasterSpread, "duplicate", ScriptMethod::kDuplicate, K::kMethod, T::kSpread, {}, kObj},
    {T::kMasterSpread, "draw", AppScriptCode::kDraw, K::kMethod, kDrawing, {}, kObjNoStep},
    {T::kMasterSpread, "zoom", FourCC("DRzm"), K::kParameter},
    {T::kMasterSpread, "mode", FourCC("DRmd"), K::kParameter, {}, kDrawModes},
    {T::kMasterSpread, "output", FourCC("DRou"), K::kParameter},

    {T::kSection, "page", FourCC("spag"), K::kProperty},
    {T::kSection, "start_number", FourCC("snum"), K::kProperty},
    {T::kSection, "prefix", FourCC("spfx"), K::kProperty},
    {T::kSection, "style", FourCC("ssty"), K::kProperty, {}, kNumberingStyles},
    {T::kSection, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},

    {T::kPage, "master", AppScriptCode::kMaster, K::kProperty, AppScriptCode::kPageItemsType},
    {T::kPage, "frames", T::kFrame, K::kElements, T::kFrame},
    {T::kPage, "guides", T::kGuide, K::kElements, T::kGuide},
    QUIRE_PREFERENCE_OBJECTS(T::kPage),

    {T::kFrame, "bounds", FourCC("fbnd"), K::kProperty},
    {T::kFrame, "page", FourCC("fpag"), K::kProperty},
    {T::kFrame, "locked", FourCC("lckd"), K::kProperty},
    {T::kFrame, "horizontal_constraint", FourCC("hcon"), K::kProperty, {}, kConstraints},
    {T::kFrame, "vertical_constraint", FourCC("vcon"), K::kProperty, {}, kConstraints},
    {T::kFrame, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},
    {T::kFrame, "label", ScriptProperty::kLabel, K::kParameter},

    {T::kGuide, "orientation", FourCC("gori"), K::kProperty, {}, kDirections},
    {T::kGuide, "position", FourCC("gpos"), K::kProperty},
    {T::kGuide, "add", ScriptMethod::kCreate, K::kMethod, {}, {}, kColl},
};

#undef QUIRE_SETUP_NAMES
#undef QUIRE_PREFERENCE_OBJECTS

// Leads from an object type to the boss class of its script provider. For example, move on a
// master spread names kSpread in its row, and kSpread leads here to kSpreadScriptProviderBoss; add
// on master spreads names no other type, and kMasterSpread has kMasterScriptProviderBoss. The last
// two rows are for types that scripts cannot name: they serve draw on spreads and the "master"
// property of pages. A new related type in the name table that is not an object type needs its own
// row here, as these two have.
const ScriptProviderName kProviders[] = {
    {T::kApplication, kApplicationScriptProviderBoss},
    {T::kDocument, kDocumentScriptProviderBoss},
    {T::kSpread, kSpreadScriptProviderBoss},
    {T::kMasterSpread, kMasterScriptProviderBoss},
    {T::kPage, kPageScriptProviderBoss},
    {T::kSection, kSectionScriptProviderBoss},
    {T::kFrame, kFrameScriptProviderBoss},
    {T::kGuide, kGuideScriptProviderBoss},
    {kDrawing, kDrawingScriptProviderBoss},
    {AppScriptCode::kPageItemsType, kPageItemsScriptProviderBoss},
};

// What each code takes, for the messages that tell a script what to give. Enumerations say it
// through their names.
using V = ScriptValueKind;
// Keyed by code alone, with no object type. One row therefore covers each use of a code: 'mart' is
// a length for margins, presets and documents:add alike, and a script that gives margin_top to
// documents:add is led through 'mart' to kLength. The price is that a code cannot take one kind on
// one type and a different kind on another; such a property needs a new code. Codes with a word
// list, such as 'pori' or 'cold', are left out on purpose, and some others, such as the parent and
// the section of a page, have no row either.
constexpr ScriptValueKindName kValueKinds[] = {
    {ScriptProperty::kID, V::kInteger},
    {ScriptProperty::kLabel, V::kText},
    {ScriptLocation::kReferenceParameter, V::kReference},
    {ScriptProperty::kIndex, V::kInteger},
    {FourCC("DCof"), V::kInteger},
    {FourCC("pnam"), V::kText},
    {FourCC("pbnd"), V::kRectangle},
    {FourCC("gbnd"), V::kRectangle},
    {FourCC("ITra"), V::kMatrix},
    {FourCC("pppi"), V::kNumber},
    {FourCC("OpPg"), V::kBoolean},
    {FourCC("PagC"), V::kInteger},
    {FourCC("BnLc"), V::kInteger},
    {FourCC("ilnd"), V::kBoolean},
    {FourCC("Shfl"), V::kBoolean},
    {FourCC("smsi"), V::kBoolean},
    // Set-up.
    {FourCC("psiz"), V::kPageSize},
    {FourCC("pwdt"), V::kLength},
    {FourCC("phgt"), V::kLength},
    {FourCC("ppsd"), V::kBoolean},
    {FourCC("nump"), V::kInteger},
    {FourCC("spno"), V::kInteger},
    {FourCC("bldu"), V::kBoolean},
    {FourCC("bldt"), V::kLength},
    {FourCC("bldb"), V::kLength},
    {FourCC("bldi"), V::kLength},
    {FourCC("bldo"), V::kLength},
    {FourCC("slgu"), V::kBoolean},
    {FourCC("slgt"), V::kLength},
    {FourCC("slgb"), V::kLength},
    {FourCC("slgi"), V::kLength},
    {FourCC("slgo"), V::kLength},
    {FourCC("PrSl"), V::kBoolean},
    {FourCC("MsTx"), V::kBoolean},
    {FourCC("PrTx"), V::kBoolean},
    {FourCC("cclr"), V::kColour},
    {FourCC("clok"), V::kBoolean},
    {FourCC("mclr"), V::kColour},
    {FourCC("oprb"), V::kBoolean},
    {FourCC("suol"), V::kBoolean},
    // Margins and columns.
    {FourCC("mart"), V::kLength},
    {FourCC("marb"), V::kLength},
    {FourCC("marl"), V::kLength},
    {FourCC("marr"), V::kLength},
    {FourCC("colc"), V::kInteger},
    {FourCC("colg"), V::kLength},
    {FourCC("cpos"), V::kLengths},
    {FourCC("hccl"), V::kBoolean},
    // Guides, grids, pasteboard and view.
    {FourCC("gdib"), V::kBoolean},
    {FourCC("gdsh"), V::kBoolean},
    {FourCC("gdlk"), V::kBoolean},
    {FourCC("gvth"), V::kNumber},
    {FourCC("gudc"), V::kColour},
    {FourCC("gdto"), V::kBoolean},
    {FourCC("gsho"), V::kBoolean},
    {FourCC("GrDb"), V::kBoolean},
    {FourCC("Hgdv"), V::kLength},
    {FourCC("Vgdv"), V::kLength},
    {FourCC("Hgsd"), V::kInteger},
    {FourCC("Vgsd"), V::kInteger},
    {FourCC("grdc"), V::kColour},
    {FourCC("grto"), V::kBoolean},
    {FourCC("blsn"), V::kBoolean},
    {FourCC("bldv"), V::kLength},
    {FourCC("blst"), V::kLength},
    {FourCC("blvl"), V::kNumber},
    {FourCC("blcl"), V::kColour},
    {FourCC("PBcr"), V::kColour},
    {FourCC("PBbk"), V::kColour},
    {FourCC("PBbc"), V::kColour},
    {FourCC("PBsc"), V::kColour},
    {FourCC("PMtc"), V::kBoolean},
    {FourCC("PBbr"), V::kLength},
    {FourCC("PBmg"), V::kLengths},
    {FourCC("hrcp"), V::kNumber},
    {FourCC("vecp"), V::kNumber},
    {FourCC("keyn"), V::kLength},
    {FourCC("ptin"), V::kNumber},
    {FourCC("srul"), V::kBoolean},
    {FourCC("sfre"), V::kBoolean},
    {FourCC("sntz"), V::kInteger},
    // What the application answers.
    {AppScriptCode::kPreset, V::kPresetName},
    {AppScriptCode::kOpen, V::kPath},
    {AppScriptCode::kSave, V::kPath},
    {AppScriptCode::kDraw, V::kPath},
    {AppScriptCode::kPagesIn, V::kPageRange},
    {AppScriptCode::kPageRange, V::kPages},
    {AppScriptCode::kZoom, V::kNumber},
    {AppScriptCode::kOutput, V::kBoolean},
    {AppScriptCode::kMaster, V::kMaster},
    {FourCC("spag"), V::kPage},
    {FourCC("snum"), V::kInteger},
    {FourCC("spfx"), V::kText},
    {FourCC("fbnd"), V::kRectangle},
    {FourCC("fpag"), V::kPage},
    {FourCC("lckd"), V::kBoolean},
    {FourCC("gpos"), V::kLength},
};

// The variable exists so that its initializer makes the call; its value is not read here, hence
// maybe_unused. It has to stay below kNames: within one file, initializers that run at start-up go
// from top to bottom, so a call placed higher could see a table not yet filled. The order against
// other files is not fixed by the language, so code that runs in their static initializers must
// not count on these names being there.
[[maybe_unused]] const bool kNamesAdded = ScriptNames::Add(kNames);
// A separate call, since the rows have another shape: a type and a class ID. The class IDs are
// plain numbers, so nothing here needs the boss classes to be defined yet.
[[maybe_unused]] const bool kProvidersAdded = ScriptNames::AddProviders(kProviders);
// The last of the three calls. The tables have static storage and live until the program ends, so
// their rows remain readable after the calls return.
[[maybe_unused]] const bool kKindsAdded = ScriptNames::AddValueKinds(kValueKinds);

} // namespace
