// The application's list of document presets: what the style-list editor needs to know about
// presets, copying one preset's settings into another, and the export of one preset.

#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IStringValueData.h"
#include "host/document/IWorkspaceNode.h"
#include "host/files/FileTypeRegistry.h"
#include "host/locale/WLocaleSetting.h"
#include "host/om/IObjectModel.h"
#include "host/styles/CGenStyleListMgr.h"
#include "host/styles/IKeyTree.h"
#include "host/styles/IStyleListCmdData.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IAutoTextFramePrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ids/PresetIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/presets/PresetSupport.h"

namespace {

/// The units the export names for horizontal and vertical lengths.
constexpr int32 kHorizontalUnitID = 0x683;
constexpr int32 kVerticalUnitID = 0x684;

// Wraps a literal for use as a tree key, a tree value or a string key, with the same second
// argument each time.
VokString Key(const char* key)
{
    return VokString(key, false);
}

/// The keys of one group of four edges: top and bottom, then left and right on single pages
/// or inside and outside on facing ones.
struct EdgeKeys {
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
    const char* inside;
    const char* outside;
};
constexpr EdgeKeys kMarginKeys{
    "kTopMargin", "kBottomMargin", "kLeftMargin", "kRightMargin", "kInsideMargin", "kOutsideMargin"};
constexpr EdgeKeys kBleedKeys{
    "kTopBleed", "kBottomBleed", "kLeftBleed", "kRightBleed", "kInsideBleed", "kOutsideBleed"};
constexpr EdgeKeys kSlugKeys{
    "kTopSlug", "kBottomSlug", "kLeftSlug", "kRightSlug", "kInsideSlug", "kOutsideSlug"};

// Adds what is particular to document presets to the generic style list. Changes go through
// commands: this class names the classes for add, rename and delete, and creates the edit command
// itself. Those commands call back into the list, for instance to CopyStyleData when a preset is
// added or edited.
class DocStyleListMgr final : public CGenStyleListMgr {
public:
    explicit DocStyleListMgr(Boss* boss)
        : CGenStyleListMgr(boss)
    {
    }

    // The first preset can never be deleted; for the others the base class decides.
    // DocDeleteStyleCmd itself checks only the index range, so this rule has to be asked for
    // before that command is used.
    bool16 CanDeleteNthStyle(int32 index) const override
    {
        return index != 0 && CGenStyleListMgr::CanDeleteNthStyle(index);
    }

    // Looks up the string key for a numbered text of the editor. For example, 3 gives
    // "DocGSEUIRenameStyleTitle", while 1, 4 and 5 have no entry, return false and leave the
    // output as it was.
    bool16 GetStringKey(int32 which, VokString* out) const override
    {
        static constexpr std::pair<int32, const char*> kKeys[]
            = {{0, "DocGSEUIDialogTitle"}, {2, "DocGSEUINewStyleNameTitle"}, {3, "DocGSEUIRenameStyleTitle"},
                {6, "DocGSEUIImportTitle"}, {7, "DocGSEUIExportTitle"}, {8, "DocGSEUIExportFileClassName"},
                {9, "DocGSEUIExportDefaultFileName"}, {10, "DocGSEUIAlertCannotLoadStyles"}};
        for (auto [n, key] : kKeys)
            if (n == which) {
                // The output may be null, so a caller can simply ask whether a key exists.
                if (out)
                    *out = Key(key);
                return true;
            }
        return false;
    }

    /// A preset's own name, or the name the list shows for it: the default preset is found by
    /// its shown name too.
    int32 GetStyleIndexByName(const VokString& name) const override
    {
        // Own names are tried first, so a preset really called by a name wins over one that is
        // merely shown under it.
        if (const int32 own = CGenStyleListMgr::GetStyleIndexByName(name); own >= 0)
            return own;
        // Compares the text alone. If several presets are shown under the same name, the lowest
        // index is returned, and -1 if there is none.
        for (int32 i = 0; i < GetNumStyles(); ++i)
            if (Presets::ListedName(GetNthStyleName(i)).GetText() == name.GetText())
                return i;
        return -1;
    }

    ClassID GetEditorKindID() const override { return kDocStyleEditorKind; }

    // Either output may be null, so a caller can ask for just one of the two values.
    void GetFileCreatorAndType(uint32* creator, uint32* type) const override
    {
        if (creator)
            *creator = FileTypeRegistry::GetCurrentFileCreator(kDocPresetFileType);
        if (type)
            *type = FileTypeRegistry::GetCurrentFileType(kDocPresetFileType);
    }
    void GetFileMagicByte(char* out) const override
    {
        if (out)
            *out = FileTypeRegistry::GetCurrentMagicByte(kDocPresetFileType);
    }
    void GetFileExtension(VokString* out) const override
    {
        if (out)
            *out = FileTypeRegistry::GetCurrentFileExtension(kDocPresetFileType);
    }

    // Runs DocEditStyleCmd on one preset of this list. A bad index, missing command data or a
    // failed command gives 0; otherwise the command's result is returned, which that command sets
    // to 1 once its dialog is confirmed.
    int32 EditNthStyle(int32 index, bool16 isNew) override
    {
        if (!IsIndex(index))
            return 0;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDocEditStyleCmdBoss));
        auto* data = CmdUtils::DataOf<IStyleListCmdData>(cmd.get());
        auto* flag = CmdUtils::DataOf<IBoolData>(cmd.get());
        if (!data || !flag)
            return 0;
        data->SetIndex(index);
        // The command finds the list again through this reference, so it has to be set before the
        // command is processed, as do the index and the flag.
        data->SetSourceListRef(ListRef());
        flag->Set(isNew);
        if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
            return 0;
        return data->GetResult();
    }

    // Copies all settings but not the name, which callers set themselves. DocEditStyleCmd replaces
    // a preset with such a copy, so a new setting must be added here too, or it would be lost on
    // each confirmed edit. Each group is copied only if both presets have its interface; otherwise
    // the target keeps its own values for that group.
    void CopyStyleData(const UIDRef& from, const UIDRef& to) override
    {
        InterfacePtr<IPageSetupPrefs> fromSetup(from), toSetup(to);
        InterfacePtr<IColumnPrefs> fromColumns(from), toColumns(to);
        InterfacePtr<IMarginPrefs> fromMargins(from), toMargins(to);
        InterfacePtr<IAutoTextFramePrefs> fromText(from), toText(to);
        // This flag is fetched under its own interface ID, since IBoolData by itself does not say
        // which flag is meant.
        InterfacePtr<IBoolData> fromGrid(from, IID_ISHOWLAYOUTGRIDDATA), toGrid(to, IID_ISHOWLAYOUTGRIDDATA);
        if (fromSetup && toSetup) {
            toSetup->SetBinding(fromSetup->GetBinding());
            toSetup->SetPageSize(fromSetup->GetPageSize());
            // The setter takes both scales at once, though they are read one by one.
            toSetup->SetPixelScale(
                {fromSetup->GetHorizontalPixelScale(), fromSetup->GetVerticalPixelScale()});
            toSetup->SetWideOrientation(fromSetup->GetWideOrientation());
            toSetup->SetPageCount(fromSetup->GetPageCount());
            toSetup->SetPagesPerSpread(fromSetup->GetPagesPerSpread());
            toSetup->SetBindingOption(fromSetup->GetBindingOption());
            toSetup->SetBleed(fromSetup->GetBleed());
            toSetup->SetUniformBleed(fromSetup->GetUniformBleed());
            toSetup->SetSlug(fromSetup->GetSlug());
            toSetup->SetUniformSlug(fromSetup->GetUniformSlug());
            toSetup->SetStartPageNumber(fromSetup->GetStartPageNumber());
            toSetup->SetIntent(fromSetup->GetIntent());
        }
        if (fromMargins && toMargins) {
            VokReal l, t, r, b;
            fromMargins->GetMargins(&l, &t, &r, &b);
            toMargins->SetMargins(l, t, r, b);
            toMargins->SetShown(fromMargins->GetShown());
        }
        if (fromColumns && toColumns) {
            toColumns->SetColumnCount(fromColumns->GetColumnCount());
            toColumns->SetGutter(fromColumns->GetGutter());
            toColumns->SetDirection(fromColumns->GetDirection());
        }
        if (fromText && toText)
            toText->SetMasterTextFrame(fromText->GetMasterTextFrame());
        if (fromGrid && toGrid)
            toGrid->Set(fromGrid->Get());
    }

    // Builds the key tree for one preset: its name at the root, followed by groups for page,
    // columns, margins, bleed and slug. The tree can come back null if it could not be created, or
    // without content if the preset cannot be exported, so callers should not take a non-null tree
    // as proof of success.
    IKeyTree* MakeExportTree(int32 index) override
    {
        // Decided once for the whole export, so the gutter's unit and the additional column keys
        // below cannot disagree.
        fExportUsesFeatureSetOne = Presets::IsFeatureSetOne() ? kTrue : kFalse;
        auto* tree = static_cast<IKeyTree*>(CreateObject(kKeyTreeBoss, IKeyTree::kIID));
        InterfacePtr<IKeyTreeWriterUtils> writer = QueryUtils<IKeyTreeWriterUtils>();
        // A negative index or a missing writer gives back the tree as it was created, with nothing
        // written to it.
        if (!tree || !writer || index < 0)
            return tree;
        const UIDRef preset = GetNthStyleRef(index);
        InterfacePtr<IStringValueData> name(preset);
        InterfacePtr<IPageSetupPrefs> setup(preset);
        InterfacePtr<IMarginPrefs> margins(preset);
        InterfacePtr<IColumnPrefs> columns(preset);
        InterfacePtr<IAutoTextFramePrefs> textFrame(preset);
        InterfacePtr<IBoolData> grid(preset, IID_ISHOWLAYOUTGRIDDATA);
        // Page setup, margins and columns are required, and the test comes before the first write,
        // so no half-filled tree results. Name, text frame and grid are optional and have
        // fallbacks below.
        if (!setup || !margins || !columns)
            return tree;
        IKeyTreeNode* root = tree->GetRootNode();
        IKeyTreeWriterUtils& w = *writer;

        VokString styleName = name ? name->Get() : VokString();
        // Three cases: an empty name is written as the custom-name key, the default preset's name
        // is marked translatable, and any other name, say "Flyer", is marked not translatable so
        // that it stays as the user typed it.
        if (styleName.IsEmpty())
            styleName = Key("GenStlEdtCustomName");
        else if (!(styleName == Presets::DefaultPresetName()))
            styleName.SetTranslatable(false);
        else
            styleName.SetTranslatable(true);
        w.WriteString(root, Key("kStyle"), styleName, kTrue);

        // Chooses the names of the horizontal edges for all three edge groups at the end.
        const bool single = setup->GetPagesPerSpread() == 1;
        const VokPageSize size = setup->GetPageSize();
        IKeyTreeNode* page = Group(root, "kPageInfo");
        const int32 intent = setup->GetIntent();
        // Intent 0 is written as print and 1 as web; every other number falls into the last key.
        w.WriteString(page, Key("kDocumentIntent"),
            Key(intent == 0       ? "kPrintIntent"
                    : intent == 1 ? "kWebIntent"
                                  : "kOvelIntent"),
            kTrue);
        w.WriteInt32(page, Key("kNumberOfPages"), setup->GetPageCount(), kTrue);
        w.WriteInt32(page, Key("kStartPageNumber"), setup->GetStartPageNumber(), kTrue);
        w.WriteBool(page, Key("kFacingPages"), setup->GetPagesPerSpread() > 1, kTrue);
        w.WriteBool(page, Key("kMasterTextFrame"), textFrame && textFrame->GetMasterTextFrame(), kTrue);
        w.WriteMeasurement(page, Key("kWidth"), size.OutputWidth(), kHorizontalUnitID, kTrue);
        w.WriteMeasurement(page, Key("kHeight"), size.OutputHeight(), kVerticalUnitID, kTrue);
        // Turns the scale into pixels per inch, from 72 points to the inch: a scale of 1.0 gives
        // 72 and 0.5 gives 144. Only the horizontal scale is used.
        w.WriteReal(
            page, Key("kPPIInfo"), 72.0 / setup->GetHorizontalPixelScale(), -1, kFalse, kFalse, kTrue);
        const uint8 featureSet = WLocaleSetting::GetLocale().featureSet;
        // The binding is left out altogether for these two feature sets, so a reader of the tree
        // cannot count on the key. Where it is written, 0 means left to right and anything else
        // right to left.
        if (featureSet != 0 && featureSet != 0xFE)
            w.WriteString(page, Key("kPageBinding"),
                Key(setup->GetBinding() == 0 ? "kLRBinding" : "kRLBinding"), kTrue);

        IKeyTreeNode* cols = Group(root, "kColumnInfo");
        const bool vertical = columns->GetDirection() == 1;
        w.WriteInt32(cols, Key("kNumberOfColumns"), columns->GetColumnCount(), kTrue);
        // The gutter is measured across the columns, so it takes the vertical unit for vertical
        // columns, but only if the direction is exported too. In all other cases it takes the
        // horizontal unit.
        w.WriteMeasurement(cols, Key("kGutter"), columns->GetGutter(),
            fExportUsesFeatureSetOne && vertical ? kVerticalUnitID : kHorizontalUnitID, kTrue);
        // Direction and layout grid appear only under this feature set; a preset without grid data
        // is written as not showing the grid.
        if (fExportUsesFeatureSetOne) {
            w.WriteString(cols, Key("kDirection"), Key(vertical ? "kVerticalDir" : "kHorizontalDir"), kTrue);
            w.WriteBool(cols, Key("kShowLayoutGrid"), grid && grid->Get(), kTrue);
        }

        VokReal l, t, r, b;
        margins->GetMargins(&l, &t, &r, &b);
        // GetMargins delivers separate values in the order left, top, right, bottom; they are
        // packed into a rectangle so that margins can share WriteEdges with bleed and slug.
        WriteEdges(w, Group(root, "kMarginInfo"), kMarginKeys, {l, t, r, b}, single);
        WriteEdges(w, Group(root, "kBleedInfo"), kBleedKeys, setup->GetBleed(), single);
        WriteEdges(w, Group(root, "kSlugInfo"), kSlugKeys, setup->GetSlug(), single);
        return tree;
    }

    VokString GetNewStyleNamePattern() const override { return VokString("Document Style ^1", false); }
    // These three classes are the commands in DocStyleCmds.cpp. The edit command is absent because
    // EditNthStyle creates it directly.
    ClassID GetAddStyleCmdClassID() const override { return kDocAddStyleCmdBoss; }
    ClassID GetRenameStyleCmdClassID() const override { return kDocSetStyleNameCmdBoss; }
    ClassID GetDeleteStyleCmdClassID() const override { return kDocDeleteStyleCmdBoss; }
    ClassID GetStyleClassID() const override { return kDocStyleBoss; }
    VokIID GetListInterfaceID() const override { return IGenStlEdtListMgr::kIID; }

private:
    // Adds a group node without a value, directly under the root.
    static IKeyTreeNode* Group(IKeyTreeNode* root, const char* key)
    {
        return root->AddChild(Key(key), VokString(), IKeyTreeNode::kGroup, kFalse, kTrue);
    }

    // Writes one group of four edges. Only the key names depend on the page layout, not the
    // values: with two pages per spread, a left margin of 36 is written under kInsideMargin, and
    // with one page under kLeftMargin.
    static void WriteEdges(
        IKeyTreeWriterUtils& w, IKeyTreeNode* group, const EdgeKeys& keys, const VokRect& e, bool single)
    {
        w.WriteMeasurement(group, Key(keys.top), e.top, kVerticalUnitID, kTrue);
        w.WriteMeasurement(group, Key(keys.bottom), e.bottom, kVerticalUnitID, kTrue);
        w.WriteMeasurement(group, Key(single ? keys.left : keys.inside), e.left, kHorizontalUnitID, kTrue);
        w.WriteMeasurement(group, Key(single ? keys.right : keys.outside), e.right, kHorizontalUnitID, kTrue);
    }

    // Set at the start of each MakeExportTree call and read only during it; between exports it
    // just holds the last answer.
    bool16 fExportUsesFeatureSetOne = kFalse;
};

} // namespace

REGISTER_PERSIST_IMPLEMENTATION(DocStyleListMgr, kDocStyleListMgrImpl);
