#pragma once
// Scripts that save, open and draw real files: the document files of the SQLite adapter and the
// drawing of the Cairo adapter, with `folder` naming a scratch folder the scripts write into.

#include "adapters/cairo/CairoFileDrawing.h"
#include "adapters/sqlite/SQLiteDocumentFiles.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptFixture.h"

#include <memory>
#include <string>

class FileScriptTest : public ScriptTest {
protected:
    explicit FileScriptTest(const std::string& stem)
        : fFolder(stem)
    {
    }

    void SetUp() override
    {
        ScriptTest::SetUp();
        fFiles = CreateSQLiteDocumentFiles();
        fDrawing = MakeCairoFileDrawing();
        AppServices::SetDocumentFiles(fFiles.get());
        AppServices::SetFileDrawing(fDrawing.get());
        ExpectRuns("folder = " + Quoted(fFolder.Path().string()));
    }
    void TearDown() override
    {
        ScriptTest::TearDown();
        AppServices::SetDocumentFiles(nullptr);
        AppServices::SetFileDrawing(nullptr);
    }

    ScratchFolder fFolder;
    std::unique_ptr<IDocumentFiles> fFiles;
    std::unique_ptr<IFileDrawing> fDrawing;
};
