// The module's answers to the duplicate-spread signal: each copies one kind of thing that the
// pages (and spreads) carry, from each source to the spread it was duplicated onto.
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPageItemListUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/IScript.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/sections/ISectionUtils.h"
#include "host/signals/CResponder.h"
#include "host/signals/ISignalMgr.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/ISpreadLinkUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IDuplicateSpreadSignalData.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IOptionalPageData.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadFacade.h"
#include "module/interfaces/cmddata/IEnableSnapshotBlendingCmdData.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/DuplicateSignalIDs.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <algorithm>
#include <string>

namespace {

/// The most candidates tried for a free section prefix: the prefix, then "prefix 2" up to this.
constexpr int32 kLastPrefixCandidate = 100;

/// Calls visit (source, new spread) for each pair of the signal; nothing without its data.
template <class Visit> void ForEachPair(ISignalMgr* mgr, Visit&& visit)
{
    InterfacePtr<IDuplicateSpreadSignalData> data(mgr, IDuplicateSpreadSignalData::kIID);
    if (!data)
        return;
    // Both lists are copied out of the signal data before the first visit, so the loop keeps its
    // own lists while the visitors run commands.
    const UIDList sources = *data->GetSourceSpreads();
    const UIDList spreads = *data->GetNewSpreads();
    // The shorter list sets the number of pairs: three sources and two new spreads give two
    // visits, and the third source is left out.
    const int32 n = std::min(sources.Length(), spreads.Length());
    for (int32 i = 0; i < n; ++i)
        visit(sources.GetRef(i), spreads.GetRef(i), *data);
}

/// Page index of spread, in the spread's database; an empty reference when it has none.
UIDRef PageOf(const UIDRef& spread, int32 index)
{
    // Without ISpread the result still carries the database and only its UID is kInvalidUID, so a
    // caller has to test the UID, not the database. The index is passed on unchecked.
    InterfacePtr<ISpread> s(spread);
    return {spread.GetDataBase(), s ? s->GetPageUIDAt(index) : kInvalidUID};
}

/// The pairs (source page, new page) of a pair of the signal: page by page for a spread, the
/// page onto the new spread's first page otherwise.
template <class Visit> void ForEachPagePair(const UIDRef& source, const UIDRef& spread, Visit&& visit)
{
    // A source that has no ISpread is taken to be a page itself. It is then visited as it stands,
    // against page 0 of the new spread.
    InterfacePtr<ISpread> from(source);
    if (!from) {
        visit(source, PageOf(spread, 0));
        return;
    }
    // The source spread's page count drives the loop; page k of the source goes with page k of the
    // new spread.
    for (int32 k = 0; k < from->CountPages(); ++k)
        visit(PageOf(source, k), PageOf(spread, k));
}

InterfacePtr<IDocumentNode> DocumentOf(const UIDRef& object)
{
    return InterfacePtr<IDocumentNode>(QueryDocumentNode(object.GetDataBase()));
}

bool SameObject(const UIDRef& a, const UIDRef& b)
{
    return a == b;
}

/// Runs cls on [page] with fill; answers the command's error.
template <class Data, class Fill> ErrorCode RunOnPage(ClassID cls, const UIDRef& page, Fill&& fill)
{
    return RunCommand(cls, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(page));
        if (auto* data = CmdUtils::DataOf<Data>(&cmd))
            fill(*data);
    });
}

// Sections, layout policies, the optional flag and the blending of layout snapshots.

/// A prefix no section of the document uses yet: prefix, else "prefix 2" to "prefix 100";
/// the last candidate when all are taken.
VokString FreePrefix(IDataBase* document, const VokString& prefix)
{
    // Without the section utilities the loop never starts and the prefix comes back as it was
    // given, unchecked.
    auto sections = QueryUtils<ISectionUtils>();
    VokString candidate = prefix;
    // The bare prefix is tested first, while n is 2. With "A" and "A 2" taken, the tests run "A",
    // "A 2", "A 3" and "A 3" is returned. If "A 99" is taken too, "A 100" is built, n becomes 101
    // and the loop ends whether or not "A 100" is free.
    for (int32 n = 2;
         sections && !sections->IsPrefixFree(document, candidate, VokString()) && n <= kLastPrefixCandidate;
         ++n)
        candidate = VokString(prefix.GetText() + " " + std::to_string(n));
    return candidate;
}

/// The page-shuffle setting of a document off while it lives, back as it was afterwards.
class ShuffleSuspender {
public:
    explicit ShuffleSuspender(IDataBase* db)
        : fDocument(QueryDocumentNode(db))
    {
        // With no document or no preferences fPrefs stays empty, and both the constructor and the
        // destructor then leave the setting alone.
        fPrefs = fDocument ? QueryPreferences<IPageLayoutPrefs>(fDocument.get())
                           : InterfacePtr<IPageLayoutPrefs>();
        if (fPrefs) {
            // The old value has to be read before the setting is switched off, because the
            // destructor writes this value back.
            fAllowed = fPrefs->GetAllowPageShuffle();
            fPrefs->SetAllowPageShuffle(kFalse);
        }
    }
    ~ShuffleSuspender()
    {
        if (fPrefs)
            fPrefs->SetAllowPageShuffle(fAllowed);
    }
    // A copy would write the saved value back a second time, possibly while the other object still
    // needs the setting off.
    ShuffleSuspender(const ShuffleSuspender&) = delete;
    ShuffleSuspender& operator=(const ShuffleSuspender&) = delete;

private:
    InterfacePtr<IDocumentNode> fDocument;
    InterfacePtr<IPageLayoutPrefs> fPrefs;
    bool16 fAllowed = kTrue;
};

/// Gives page index of spread a section like the one that starts on page, if one does.
ErrorCode CopySection(const UIDRef& page, const UIDRef& spread, int32 index)
{
    // The flag is read from the source page's document, also when the new spread lies in another
    // one.
    auto links = QueryUtils<ISpreadLinkUtils>();
    InterfacePtr<IDocumentNode> document = DocumentOf(page);
    const bool16 linked = links && document ? links->GetDocumentFlag(document.get()) : kFalse;
    // Within one document a section is copied only when that document's flag is set; between two
    // documents the flag does not stop the copy here. A target that is not a spread gets nothing,
    // and that counts as success.
    if (!InterfacePtr<ISpread>(spread) || (page.GetDataBase() == spread.GetDataBase() && !linked))
        return kNoError;

    IDataBase* db = page.GetDataBase();
    InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
    // The source document's sections are searched for one whose first page is this page. A page in
    // the middle of a section matches none, so its copy gets no section of its own.
    for (int32 k = 0; sections && k < sections->CountSections(); ++k) {
        InterfacePtr<ISectionInfo> section(sections->QuerySectionAt(k));
        if (!section || section->GetFirstPageUID() != page.GetUID() || section->CountSectionPages(kFalse) < 1)
            continue;
        VokString name;
        VokString marker;
        VokString prefix;
        section->GetSectionName(name);
        section->GetSectionMarker(marker);
        section->GetSectionPrefix(prefix);
        const bool prefixed = !prefix.GetText().empty();
        // With the flag set, a section that has a prefix is not copied, even into another
        // document. A prefix therefore reaches FreePrefix only when the flag is off, which after
        // the test at the top means that the target is another document.
        if (linked && prefixed)
            continue;
        IDataBase* target = spread.GetDataBase();
        // The prefix is checked against the target document, where the new section will live. An
        // empty prefix stays empty and is not numbered.
        if (prefixed)
            prefix = FreePrefix(target, prefix);

        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSectionCmdBoss));
        auto* data = CmdUtils::DataOf<ISectionCmdData>(cmd.get());
        if (!data)
            return kNoError;
        // This has to be a named local: it lives until the function returns, so the setting is
        // still off while ProcessCommand runs and is put back on success and on failure alike.
        ShuffleSuspender noShuffle(target);
        const bool16 continues = section->ContinuesNumbering();
        // A section that continues the numbering is given 1 as its start number along with the
        // continues flag; one that starts at 5 by itself is given 5. The section goes on the
        // target's root, and its first page is the new spread's page at index.
        data->Set({target, target->GetRootUID()}, PageOf(spread, index).GetUID(),
            continues ? 1 : section->GetStartNumber(), name, marker, section->GetNumberingValue(), continues,
            0);
        data->SetSectionFlag(section->GetSectionFlag());
        data->SetSectionPrefix(prefix);
        return CmdUtils::ProcessCommand(cmd.get());
    }
    return kNoError;
}

// A page without ILayoutObject has no policy to give, which counts as success, so the caller goes
// on to the next attribute.
ErrorCode CopyLayoutPolicy(const UIDRef& page, const UIDRef& newPage)
{
    InterfacePtr<ILayoutObject> layout(page);
    if (!layout)
        return kNoError;
    return RunOnPage<ISetLayoutPolicyCmdData>(kSetLayoutPolicyCmdBoss, newPage,
        [&](ISetLayoutPolicyCmdData& data) { data.SetLayoutPolicy(layout->GetLayoutPolicy()); });
}

/// A copy of an optional page is optional too, so that a page moved into another document
/// (copied there, then deleted here) keeps the flag.
ErrorCode CopyOptionalFlag(const UIDRef& page, const UIDRef& newPage)
{
    InterfacePtr<IOptionalPageData> flag(page);
    InterfacePtr<IOptionalPageData> newFlag(newPage);
    // When both pages already agree no command is run; a missing interface on either page also
    // ends here without an error.
    if (!flag || !newFlag || flag->Get() == newFlag->Get())
        return kNoError;
    // IOptionalPageData is used on both pages and on the command. The data filled here belongs to
    // the command, so the new page changes only through the command.
    return RunOnPage<IOptionalPageData>(
        kSetOptionalPageCmdBoss, newPage, [&](IOptionalPageData& data) { data.Set(flag->Get()); });
}

/// How the copy blends its layout snapshots is how the page blends its own.
ErrorCode CopySnapshotBlending(const UIDRef& page, const UIDRef& newPage)
{
    InterfacePtr<ILayoutSnapshotData> snapshots(page);
    InterfacePtr<ILayoutSnapshotData> newSnapshots(newPage);
    // Equal modes need no command, as with the optional flag.
    if (!snapshots || !newSnapshots || snapshots->GetBlendingMode() == newSnapshots->GetBlendingMode())
        return kNoError;
    return RunOnPage<IEnableSnapshotBlendingCmdData>(kEnableSnapshotBlendingCmdBoss, newPage,
        [&](IEnableSnapshotBlendingCmdData& data) { data.SetBlendingMode(snapshots->GetBlendingMode()); });
}

// Copies sections, layout policy, optional flag and snapshot blending, page by page in that order.
// Respond has no result, so an error is not passed on; it only cuts short the work on the current
// pair.
class DuplicateSpreadResponder final : public CResponder {
public:
    explicit DuplicateSpreadResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        auto lists = QueryUtils<IPageItemListUtils>();
        if (!lists)
            return;
        ForEachPair(mgr, [&](const UIDRef& source, const UIDRef& spread, const IDuplicateSpreadSignalData&) {
            const UIDList sourcePages = lists->ListItems(UIDList(source));
            const UIDList newPages = lists->ListItems(UIDList(spread));
            // The result starts afresh for each pair, so a failure in one spread does not keep the
            // next pair from being copied.
            ErrorCode result = kNoError;
            for (int32 j = 0; j < sourcePages.Length() && j < newPages.Length() && result == kNoError; ++j) {
                // Here j is both the place in the two lists and the page index in the new spread,
                // so the lists have to follow the spread's own page order.
                result = CopySection(sourcePages.GetRef(j), spread, j);
                if (result == kNoError)
                    result = CopyLayoutPolicy(sourcePages.GetRef(j), newPages.GetRef(j));
                if (result == kNoError)
                    result = CopyOptionalFlag(sourcePages.GetRef(j), newPages.GetRef(j));
                if (result == kNoError)
                    result = CopySnapshotBlending(sourcePages.GetRef(j), newPages.GetRef(j));
            }
        });
    }
};

// Margins, gutter and columns.

bool SamePageSize(const UIDRef& a, const UIDRef& b)
{
    // Within one database the sizes are not compared at all. Between documents it is the page size
    // in each document's preferences that counts, not that of the single pages.
    if (a.GetDataBase() == b.GetDataBase())
        return true;
    InterfacePtr<IDocumentNode> first = DocumentOf(a);
    InterfacePtr<IDocumentNode> second = DocumentOf(b);
    auto one = first ? QueryPreferences<IPageSetupPrefs>(first.get()) : InterfacePtr<IPageSetupPrefs>();
    auto two = second ? QueryPreferences<IPageSetupPrefs>(second.get()) : InterfacePtr<IPageSetupPrefs>();
    // If either document or its preferences cannot be had the answer is false, and the caller then
    // copies no margins or columns.
    return one && two && one->GetPageSize() == two->GetPageSize();
}

/// Within one document the override flags go along; into another the copies are the page's own.
ErrorCode CopyMargins(const UIDRef& page, const UIDRef& newPage, bool sameDb)
{
    InterfacePtr<IMargins> margins(page);
    if (!margins)
        return kNoError;
    VokReal left = 0, top = 0, right = 0, bottom = 0;
    // The last argument and the override flag change together. A page that does not override its
    // master keeps that state in the same document; in another document the flag is kTrue, so the
    // values stand on the new page itself.
    margins->GetMarginValues(&left, &top, &right, &bottom, sameDb ? kFalse : kTrue);
    const bool16 overrides = sameDb ? margins->GetOverridesMaster() : kTrue;
    return RunOnPage<IPageMarginsCmdData>(kSetPageMarginsCmdBoss, newPage,
        [&](IPageMarginsCmdData& data) { data.Set(left, top, right, bottom, overrides); });
}

ErrorCode CopyColumns(const UIDRef& page, const UIDRef& newPage, bool sameDb)
{
    InterfacePtr<IColumns> columns(page);
    if (!columns)
        return kNoError;
    std::vector<VokReal> edges;
    VokReal gutter = 0;
    int32 direction = 0;
    bool16 custom = kFalse;
    bool16 overrides = kFalse;
    columns->GetColumnSettings(sameDb ? kFalse : kTrue, &edges, &gutter, &direction, &custom, &overrides);
    // The flag just read counts only within one document; custom is passed on unchanged in both
    // cases.
    const bool16 columnOverrides = sameDb ? overrides : kTrue;
    // Gutter and columns are set by two commands, the gutter first. If the gutter fails the
    // columns are not tried; if the columns fail the new gutter stays set as far as this function
    // goes.
    const ErrorCode gutterResult = RunOnPage<IColumnGutterCmdData>(
        kSetColumnGutterCmdBoss, newPage, [&](IColumnGutterCmdData& data) { data.Set(gutter); });
    if (gutterResult != kNoError)
        return gutterResult;
    return RunOnPage<IPageColumnsCmdData>(kSetPageColumnsCmdBoss, newPage,
        [&](IPageColumnsCmdData& data) { data.Set(edges, direction, columnOverrides, custom); });
}

// Copies margins and columns, and is the one responder here that heeds the signal's flag: when the
// sender has cleared it, or the page sizes differ, the pair is skipped.
class DuplicateSpreadMarColResponder final : public CResponder {
public:
    explicit DuplicateSpreadMarColResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        ForEachPair(
            mgr, [&](const UIDRef& source, const UIDRef& spread, const IDuplicateSpreadSignalData& data) {
                if (!*data.GetFlag() || !SamePageSize(source, spread))
                    return;
                const bool sameDb = source.GetDataBase() == spread.GetDataBase();
                InterfacePtr<ISpread> from(source);
                // A source that is a single page goes to the new spread's first page, and its
                // columns follow only if its margins went through.
                if (!from) {
                    const UIDRef page = PageOf(spread, 0);
                    if (CopyMargins(source, page, sameDb) == kNoError)
                        CopyColumns(source, page, sameDb);
                    return;
                }
                // All margins first, then all columns; the first failure ends this pair.
                for (int32 k = 0; k < from->CountPages(); ++k)
                    if (CopyMargins(PageOf(source, k), PageOf(spread, k), sameDb) != kNoError)
                        return;
                for (int32 k = 0; k < from->CountPages(); ++k)
                    if (CopyColumns(PageOf(source, k), PageOf(spread, k), sameDb) != kNoError)
                        return;
            });
    }
};

// Colour labels and script labels.

/// Labels go between objects that carry script labels, never onto the object itself.
bool Labelled(const UIDRef& from, const UIDRef& to)
{
    return InterfacePtr<IScript>(from) && InterfacePtr<IScript>(to) && !SameObject(from, to);
}

/// The source's label, or the swatch at the same place of the destination's swatch list.
void CopyColorLabel(const UIDRef& from, const UIDRef& to)
{
    auto facade = QueryUtils<Facade::ISpreadFacade>();
    auto swatches = QueryUtils<ISwatchUtils>();
    if (!facade || !swatches || !Labelled(from, to))
        return;
    const UID label = facade->GetPageColorLabel(from);
    // A source without a label also clears the label of the copy, so the copy does not keep one it
    // had before.
    if (label == kInvalidUID) {
        facade->SetPageColorLabel(UIDList(to), {to.GetDataBase(), kInvalidUID});
        return;
    }
    InterfacePtr<IDocumentNode> fromDocument = DocumentOf(from);
    InterfacePtr<IDocumentNode> toDocument = DocumentOf(to);
    // A swatch UID has meaning only in its own database, so the label is carried over by its
    // index. A label at index 7 becomes whatever swatch is at index 7 in the destination; a label
    // not found in the list gives -1 and becomes kFollowMasterColorUID.
    const int32 index = swatches->FindSwatchIndex(label, fromDocument.get());
    const UID swatch
        = index == -1 ? kFollowMasterColorUID : swatches->GetSwatchByIndex(index, toDocument.get());
    facade->SetPageColorLabel(UIDList(to), {to.GetDataBase(), swatch});
}

// Labels pages only: the spread itself gets no colour label, and a pair whose target is not a
// spread is passed over.
class DuplicateSpreadColorLabelResponder final : public CResponder {
public:
    explicit DuplicateSpreadColorLabelResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        ForEachPair(mgr, [&](const UIDRef& source, const UIDRef& spread, const IDuplicateSpreadSignalData&) {
            if (InterfacePtr<ISpread>(spread))
                ForEachPagePair(source, spread, CopyColorLabel);
        });
    }
};

void CopyScriptLabels(const UIDRef& from, const UIDRef& to)
{
    if (!Labelled(from, to))
        return;
    // The whole set of tags is handed over as read, with no choice among them.
    ScriptLabelTags tags;
    InterfacePtr<IScript>(from)->GetTags(tags);
    InterfacePtr<IScript>(to)->SetTags(tags);
}

// Copies script labels for the spread itself as well as for its pages, unlike the colour labels.
class DuplicateSpreadScriptLabelResponder final : public CResponder {
public:
    explicit DuplicateSpreadScriptLabelResponder(Boss* boss)
        : CResponder(boss)
    {
    }

    void Respond(ISignalMgr* mgr) override
    {
        ForEachPair(mgr, [&](const UIDRef& source, const UIDRef& spread, const IDuplicateSpreadSignalData&) {
            if (!InterfacePtr<ISpread>(spread))
                return;
            // Only a source that is a spread labels the new spread. The labels of a single source
            // page go to the new spread's first page through ForEachPagePair below.
            if (InterfacePtr<ISpread>(source))
                CopyScriptLabels(source, spread);
            ForEachPagePair(source, spread, CopyScriptLabels);
        });
    }
};

} // namespace

// The four responders are registered separately; they share no state here, and none reads what
// another has set.
REGISTER_IMPLEMENTATION(DuplicateSpreadResponder, kDuplicateSpreadResponderImpl);
REGISTER_IMPLEMENTATION(DuplicateSpreadMarColResponder, kDuplicateSpreadMarColResponderImpl);
REGISTER_IMPLEMENTATION(DuplicateSpreadColorLabelResponder, kDuplicateSpreadColorLabelResponderImpl);
REGISTER_IMPLEMENTATION(DuplicateSpreadScriptLabelResponder, kDuplicateSpreadScriptLabelResponderImpl);
