#pragma once
// Making a new document through the create-document command, and opening a saved one; both
// tell the document's responders (the created and the opened signal).

#include "app/document/DocumentFiles.h"
#include "host/document/INewDocOptions.h"

#include <functional>
#include <memory>
#include <string>

/// Runs the create-document command; nullptr, with the global error set, when the options are
/// refused or a responder fails.
std::unique_ptr<IDataBase> CreateDocument(const NewDocOptionValues& options, std::string name = "Untitled");

/// While one lives, the next create-document command to run passes its options through adjust
/// before it checks them, whoever filled them: a script's own names then override what a
/// command that makes a document from a preset filled in.
class NewDocOptionsAdjustment {
public:
    explicit NewDocOptionsAdjustment(std::function<void(NewDocOptionValues&)> adjust);
    ~NewDocOptionsAdjustment();
    NewDocOptionsAdjustment(const NewDocOptionsAdjustment&) = delete;
    NewDocOptionsAdjustment& operator=(const NewDocOptionsAdjustment&) = delete;

    /// Applies the adjustment in force, once; nothing when there is none.
    static void Apply(NewDocOptionValues& options);

private:
    std::function<void(NewDocOptionValues&)> fAdjust;
    NewDocOptionsAdjustment* fOuter;
};

/// Tells the opened document's responders, which may repair it through commands; adds no
/// undo step and leaves the document unmodified.
void SendDocumentOpenedSignal(IDataBase* db);

/// Opens the file through files and sends the opened signal about the document.
std::unique_ptr<IDataBase> OpenDocument(
    const IDocumentFiles& files, const std::filesystem::path& path, DocumentFileResult& result);
