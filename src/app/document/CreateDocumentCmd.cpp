// The create-document command: it checks the options, makes the document's database (root,
// workspace, swatches, layers) and its first section, then sends the created signal. It adds
// no undo step: making a document is not in the application's history.

#include "app/document/CreateDocument.h"
#include "app/document/NewDocument.h"
#include "app/resources/AppClassIDs.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/scriptobjects/OpenDocuments.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/convert/ConversionServices.h"
#include "host/convert/IConversionSignalData.h"
#include "host/db/Transaction.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"

#include <cmath>

namespace {

class NewDocOptions final : public CVokUnknown<INewDocOptions> {
public:
    explicit NewDocOptions(Boss* boss)
        : CVokUnknown<INewDocOptions>(boss)
    {
    }
    void SetValues(const NewDocOptionValues& values) override { fValues = values; }
    const NewDocOptionValues& GetValues() const override { return fValues; }

private:
    NewDocOptionValues fValues;
};

// Execute builds the document and keeps it in fDocument. CreateDocument takes it from there after
// a successful run; the destructor deals with one that nobody took.
class CreateDocumentCmd final : public Command {
public:
    explicit CreateDocumentCmd(Boss* boss)
        : Command(boss)
    {
        SetUndoability(UndoMode::kNoStep);
    }

    void Execute() override
    {
        auto& options = Data<INewDocOptions>();
        NewDocOptionValues values = options.GetValues();
        NewDocOptionsAdjustment::Apply(values);
        // Written back so that the check, the start page number and the created signal all use the
        // adjusted values.
        options.SetValues(values);
        if (RefusedNewDocSetting(options.GetValues())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        std::unique_ptr<IDataBase> db = MakeDocumentDataBase(fName);
        if (!db) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        const UID root = db->GetRootUID();
        InterfacePtr<ISectionCollection> sections(db.get(), root);
        // A section is added only when the new database has none, so the start number below has a
        // section to go to.
        if (sections && sections->CountSections() == 0)
            sections->AddSection(kInvalidUID);
        if (InterfacePtr<ISectionInfo> first(sections ? sections->QuerySectionAt(0) : nullptr); first) {
            first->SetContinuesNumbering(kFalse);
            first->SetStartNumber(options.GetStartPageNumber());
        }
        // The command owns the document before responders hear of it, so a failing responder
        // leaves it with an owner.
        fDocument = std::move(db);
        SendCreatedSignal(UIDRef(fDocument.get(), root), options);
        // The item list marks success. After a responder's error it is not set here, and a
        // document without it is destroyed with the command instead of being added to
        // OpenDocuments.
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            SetItemList(UIDList(UIDRef(fDocument.get(), root)));
    }

    // A document that a command made for another command (its item list names it) is not
    // claimed by CreateDocument: the application keeps it open.
    ~CreateDocumentCmd() override
    {
        // CreateDocument moves fDocument out, which leaves it null here, so a document it returned
        // is not added as well.
        if (fDocument && !GetItemList().IsEmpty())
            OpenDocuments::Add(std::move(fDocument));
    }

    VokString CreateName() override { return VokString("New Document"); }

    std::string fName = "Untitled";
    std::unique_ptr<IDataBase> fDocument;

private:
    static void SendCreatedSignal(const UIDRef& document, const INewDocOptions& options)
    {
        InterfacePtr<ISignalMgr> mgr(
            static_cast<ISignalMgr*>(CreateObject(kDocSignalMgrBoss, ISignalMgr::kIID)));
        InterfacePtr<IDocSignalData> data(mgr.get(), IDocSignalData::kIID);
        // Without a signal manager the document is still made; just the signal is left out, and no
        // error is set here.
        if (!mgr || !data)
            return;
        data->Set(&options, QivFile(), document, 0);
        mgr->Send(kDocumentCreatedSignal);
    }
};

} // namespace

namespace {
// The innermost living adjustment; each one links to the one it covers through fOuter.
NewDocOptionsAdjustment* gAdjustment = nullptr;

// Accepts zero, and a value below it by no more than kRealTolerance, so rounding does not refuse a
// margin of 0. Infinity passes the comparison, hence the isfinite test.
bool IsLength(VokReal v)
{
    return std::isfinite(v) && v >= -kRealTolerance;
}

bool IsWithin(VokReal v, VokReal low, VokReal high)
{
    return std::isfinite(v) && v >= low - kRealTolerance && v <= high + kRealTolerance;
}
} // namespace

// The first failing check decides the answer: a negative top margin together with 0 columns gives
// kMarginTop. Margins are checked before the page because the sums further down need them finite.
std::optional<NewDocSetting> RefusedNewDocSetting(const NewDocOptionValues& o)
{
    using S = NewDocSetting;
    InterfacePtr<IPageStructureUtils> limits = QueryUtils<IPageStructureUtils>();
    // Without the limits the page cannot be checked, so the options are refused under the page
    // width.
    if (!limits)
        return S::kPageWidth;
    // The page as the document gets it: turned when the orientation says so.
    const VokPageSize size = o.wideOrientation != (o.pageSize.OutputIsWide() ? kTrue : kFalse)
        ? o.pageSize.Rotated()
        : o.pageSize;
    const VokRect& m = o.margins;
    if (!IsLength(m.top))
        return S::kMarginTop;
    if (!IsLength(m.bottom))
        return S::kMarginBottom;
    if (!IsLength(m.left))
        return S::kMarginLeft;
    if (!IsLength(m.right))
        return S::kMarginRight;
    // The limits apply to the page after turning, so kPageWidth is about the output width, which
    // need not be the side the caller thinks of as the width.
    if (!IsWithin(size.OutputWidth(), limits->GetMinPageWidth(), limits->GetMaxPageWidth()))
        return S::kPageWidth;
    if (!IsWithin(size.OutputHeight(), limits->GetMinPageHeight(), limits->GetMaxPageHeight()))
        return S::kPageHeight;
    // A document's margins leave at least a point of its page's height, and its page is at
    // least its two side margins plus the smallest page wide.
    if (m.top + m.bottom + kMinSpaceInsideMargins > size.OutputHeight() + kRealTolerance)
        return m.bottom > m.top ? S::kMarginBottom : S::kMarginTop;
    // With side margins of 36 each and a smallest page width of 12, the page must be 84 wide; 80
    // is refused. The page width is reported here, not a margin.
    if (m.left + m.right + limits->GetMinPageWidth() > size.OutputWidth() + kRealTolerance)
        return S::kPageWidth;
    if (!(std::isfinite(o.horizontalPixelScale) && std::isfinite(o.verticalPixelScale)
            && o.horizontalPixelScale > 0 && o.verticalPixelScale > 0))
        return S::kPixelScale;
    if (o.pageCount < 1 || o.pageCount > limits->GetPublicationPageLimit())
        return S::kPageCount;
    if (o.pagesPerSpread < 1 || o.pagesPerSpread > limits->GetSpreadPageLimit())
        return S::kPagesPerSpread;
    if (o.startPageNumber < 1 || o.startPageNumber > kMaxSectionStartNumber)
        return S::kStartPageNumber;
    if (o.intent < IPageSetupPrefs::kPrintIntent || o.intent > IPageSetupPrefs::kOvelIntent)
        return S::kIntent;
    if (o.columnCount < 1 || o.columnCount > kMaxColumnCount)
        return S::kColumnCount;
    if (!IsWithin(o.columnGutter, 0, kMaxColumnGutter))
        return S::kColumnGutter;
    if (o.columnDirection != kColumnsAcross && o.columnDirection != kColumnsDown)
        return S::kColumnDirection;
    if (!IsBleedBox(o.bleed))
        return S::kBleed;
    if (!IsBleedBox(o.slug))
        return S::kSlug;
    return std::nullopt;
}

NewDocOptionsAdjustment::NewDocOptionsAdjustment(std::function<void(NewDocOptionValues&)> adjust)
    : fAdjust(std::move(adjust))
    , fOuter(gAdjustment)
{
    // Adjustments nest like a stack. They must end in the reverse order of their creation, since
    // the destructor puts fOuter back without checking which one is in force.
    gAdjustment = this;
}

NewDocOptionsAdjustment::~NewDocOptionsAdjustment()
{
    gAdjustment = fOuter;
}

void NewDocOptionsAdjustment::Apply(NewDocOptionValues& options)
{
    // A used inner adjustment still hides the outer one: nothing is applied until the inner one is
    // destroyed.
    if (!gAdjustment || !gAdjustment->fAdjust)
        return;
    // Taken out and cleared before the call, so a create-document command started by adjust itself
    // does not apply it again. The explicit nullptr is needed because a moved-from std::function
    // has no specified state.
    auto adjust = std::move(gAdjustment->fAdjust);
    gAdjustment->fAdjust = nullptr;
    adjust(options);
}

std::unique_ptr<IDataBase> CreateDocument(const NewDocOptionValues& options, std::string name)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateDocumentCmdBoss));
    // The concrete type is needed because the name and the finished document are members of the
    // command, not part of an interface.
    auto* command = dynamic_cast<CreateDocumentCmd*>(cmd.get());
    auto* data = CmdUtils::DataOf<INewDocOptions>(cmd.get());
    if (!command || !data) {
        ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
        return nullptr;
    }
    data->SetValues(options);
    command->fName = std::move(name);
    // On failure a document already made stays with the command and is not handed out.
    if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
        return nullptr;
    return std::move(command->fDocument);
}

void SendDocumentOpenedSignal(IDataBase* db)
{
    InterfacePtr<ISignalMgr> mgr(static_cast<ISignalMgr*>(CreateObject(kDocSignalMgrBoss, ISignalMgr::kIID)));
    InterfacePtr<IDocSignalData> data(mgr.get(), IDocSignalData::kIID);
    if (!db || !mgr || !data)
        return;
    {
        // Opening a document is not in the application's history.
        TransactionScope scope(VokString("Open Document"), UndoMode::kNoStep);
        // The options pointer is null because an opened document has no new-document options; the
        // created signal passes them.
        data->Set(nullptr, QivFile(), UIDRef(db, db->GetRootUID()), 0);
        mgr->Send(kDocumentOpenedSignal);
    }
    // Comes after the scope has closed, so repairs that responders made inside it do not leave the
    // document marked as modified.
    db->SetModified(false);
}

// The order matters: the root's class is checked first, then converted data is repaired, then
// responders run, and validation comes last. Each early return destroys the database.
std::unique_ptr<IDataBase> OpenDocument(
    const IDocumentFiles& files, const std::filesystem::path& path, DocumentFileResult& result)
{
    std::unique_ptr<IDataBase> db = files.Open(path, result);
    if (!db)
        return db;
    // Everything that follows takes the root for the document.
    if (db->GetClass(db->GetRootUID()) != kDocBoss) {
        result.error = "cannot open " + path.string() + ": its root object "
            + std::to_string(db->GetRootUID().Get()) + " is not a document";
        return nullptr;
    }
    // Converted data is repaired once the document's objects can be instantiated.
    ConversionServices::SendPhase2Signal(
        UIDRef(db.get(), db->GetRootUID()), result.olderFormats, ProgramDocumentFormat().versions);
    SendDocumentOpenedSignal(db.get());
    // Counted after both signals, so what their receivers have repaired no longer counts as a
    // problem. A single remaining one refuses the document.
    if (const int32 problems = ConversionServices::ValidateOpenedDocument(db.get()); problems > 0) {
        result.error = "cannot open " + path.string() + ": its check found " + std::to_string(problems)
            + (problems == 1 ? " problem" : " problems");
        return nullptr;
    }
    return db;
}

HOST_IMPLEMENTATION(NewDocOptions, kNewDocOptionsImpl);
HOST_IMPLEMENTATION(CreateDocumentCmd, kCreateDocumentCmdImpl);
