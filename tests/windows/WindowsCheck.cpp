// The Windows library at work: the application loads quire_pages.dll from beside this program
// the way it loads any module, makes a document, inserts a page and takes it back. One line per
// step; the exit status is 0 only when every step held.

#include "app/document/CreateDocument.h"
#include "app/session/Application.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/files/FileUtils.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/platform/Platform.h"
#include "host/utils/IPageStructureUtils.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int gFailed = 0;

void Step(bool held, const std::string& what)
{
    std::printf("%s %s\n", held ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!held)
        ++gFailed;
}

/// The sides of the document's pages in page order: L, U or R for each.
std::string Sides(IDataBase* db)
{
    InterfacePtr<IPageList> pages(db, db->GetRootUID());
    if (!pages)
        return "?";
    std::string sides;
    for (int32 i = 0; i < pages->CountPages(); ++i)
        switch (pages->GetPageSide(pages->GetPageUIDAt(i))) {
        case kLeftPage:
            sides += 'L';
            break;
        case kRightPage:
            sides += 'R';
            break;
        default:
            sides += 'U';
        }
    return sides;
}

void ExpectPages(IDataBase* db, const std::string& sides, const char* when)
{
    const std::string now = Sides(db);
    Step(now == sides, std::string(when) + ": " + std::to_string(now.size()) + " pages, sides " + now);
}

ErrorCode InsertPageAtEnd(IDataBase* db)
{
    InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
    if (!spreads || spreads->CountSpreads() == 0)
        return kGenericFailure;
    const UID last = spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1);
    return RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IPageCmdData>(&cmd)->Set({db, last}, 1, -1, nullptr, nullptr, kVokPageSizeDefault);
        // Fill the last spread up to its pages per spread, then start a new one.
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(kTrue);
    });
}

/// Names with characters outside the system's code page, as a user's folder or a translated
/// folder name may have: they reach the file system whole.
void CheckNamesOutsideTheCodePage()
{
    const std::wstring appData = L"C:\\users\\Jos\u00e9\\\u65e5\u672c";
    _wputenv((L"APPDATA=" + appData).c_str());
    Step(Platform::UserSettingsFolder() == std::filesystem::path(appData),
        "the user's settings folder keeps the whole name of APPDATA");
    std::filesystem::path folder(appData);
    FileUtils::AppendPath(folder,
        VokString("Gr\xc3\xb6\xc3\x9f"
                  "en \xe6\x97\xa5"));
    Step(folder == std::filesystem::path(appData) / L"Gr\u00f6\u00dfen \u65e5",
        "a folder name given as text is appended whole");
}

int Check()
{
    CheckNamesOutsideTheCodePage();
    static const int kHere = 0;
    const std::filesystem::path module = Platform::ModuleFileOf(&kHere).parent_path() / "quire_pages.dll";
    std::unique_ptr<Application> app = Application::Start({.modulePath = module});
    Step(true, "loaded and registered " + module.string());

    IPlugIn* plugIn = app->GetPageModule();
    Step(plugIn->GetPluginIdentity() == kPageModelPluginID
            && TheObjectModel().GetImplementationPlugin(kSpreadListImpl) == kPageModelPluginID,
        "the module's classes are registered under its plug-in ID");
    QivFile resources;
    plugIn->GetResourceLocation(&resources);
    std::error_code error;
    Step(std::filesystem::equivalent(resources.GetPath(), module, error),
        "the module's resource file is its own file: " + resources.GetPath().string());

    std::unique_ptr<IDataBase> db = CreateDocument(NewDocOptionValues());
    Step(db != nullptr, "made a document");
    if (db) {
        ExpectPages(db.get(), "R", "the new document");
        const ErrorCode inserted = InsertPageAtEnd(db.get());
        Step(inserted == kNoError && UndoHistory::CanUndo(),
            "inserted a page (error " + std::to_string(inserted) + ")");
        ExpectPages(db.get(), "RL", "after the insertion");
        Step(UndoHistory::Undo(), "undid the insertion");
        ExpectPages(db.get(), "R", "after undo");
        UndoHistory::Clear();
        db.reset();
    }
    app.reset();
    return gFailed == 0 ? 0 : 1;
}

} // namespace

int main()
{
    try {
        const int status = Check();
        std::printf("%s\n", status == 0 ? "all steps held" : "some steps failed");
        return status;
    } catch (const std::exception& e) {
        std::printf("FAIL %s\n", e.what());
        return 1;
    }
}
