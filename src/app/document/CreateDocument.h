#pragma once
// Making a new document through the create-document command, and opening a saved one; both
// tell the document's responders (the created and the opened signal).

#include "app/document/DocumentFiles.h"
#include "host/document/INewDocOptions.h"

#include <memory>
#include <string>

/// Runs the create-document command; nullptr, with the global error set, when the options are
/// refused or a responder fails.
std::unique_ptr<IDataBase> CreateDocument(const NewDocOptionValues& options, std::string name = "Untitled");

/// Tells the opened document's responders, which may repair it through commands; adds no
/// undo step and leaves the document unmodified.
void SendDocumentOpenedSignal(IDataBase* db);

/// Opens the file through files and sends the opened signal about the document.
std::unique_ptr<IDataBase> OpenDocument(
    const IDocumentFiles& files, const std::filesystem::path& path, DocumentFileResult& result);
