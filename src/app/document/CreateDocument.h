#pragma once
// Making a new document through the create-document command, and opening a saved one; both
// tell the document's responders (the created and the opened signal).

#include "app/document/DocumentFiles.h"
#include "host/document/INewDocOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// A setting of new-document options that no document may hold.
enum class NewDocSetting {
    kPageWidth,
    kPageHeight,
    kPageCount,
    kStartPageNumber,
    kPagesPerSpread,
    kIntent,
    kPixelScale,
    kMarginTop,
    kMarginBottom,
    kMarginLeft,
    kMarginRight,
    kColumnCount,
    kColumnGutter,
    kColumnDirection,
    kBleed,
    kSlug,
};

/// The first setting of the options that the create-document command refuses, checked as
/// a document checks the same value when it is set on it: the page size between the page
/// limits and large enough for its margins plus the smallest page, 1 to the page limit pages,
/// first page 1 to 999,999, 1 to 216 columns, a gutter of 0 to 1,440 pt, margins, bleed and
/// slug of 0 or more, and top plus bottom margins leaving at least 1 pt of the page's height
/// (the page as the document gets it, turned when the orientation says so).
std::optional<NewDocSetting> RefusedNewDocSetting(const NewDocOptionValues& options);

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
