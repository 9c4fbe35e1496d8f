#pragma once
// Saving a document database to a file and opening one again. The application and the
// program reach the file format only through this interface; an adapter implements it.

#include "host/db/IDataBase.h"
#include "host/om/VersionID.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// One object's stored data on its way from a file into the object, before it is read.
struct StoredStream {
    UID uid;
    ClassID cls;
    ImplementationID impl;
    /// The version the file records for the plug-in of impl.
    VersionID format;
    std::vector<uint8> data;
    /// The version the file records for every plug-in, ascending by plug-in.
    std::span<const VersionID> documentFormats;
};

/// The stored data of one object by implementation, on its way from a file into the object.
using StoredObjectStreams = std::map<ImplementationID, std::vector<uint8>>;

/// Brings data that an older version of its plug-in wrote to the program's present format.
class IDocumentConverter {
public:
    /// The conversion of one file's streams; it may keep what it looks up for all of them.
    class FileConversion {
    public:
        virtual ~FileConversion() = default;
        /// Whether the streams of a file that records these formats may need converting; when
        /// not, they are read as they are stored, without Convert and ConvertObject. By default
        /// they may.
        virtual bool Converts(std::span<const VersionID> /*documentFormats*/) { return true; }
        /// Runs over every stored stream of the file. It may rewrite the data and renumber the
        /// implementation; false, with a message for the user, when it cannot.
        virtual bool Convert(StoredStream& stream, std::string& error) = 0;
        /// Runs over every object once all its streams are converted, with the version the
        /// file records for every plug-in. It may fold the data of an implementation that the
        /// object's class no longer has into another of its implementations. By default it
        /// leaves the streams as they are.
        virtual bool ConvertObject(ClassID /*cls*/, StoredObjectStreams& /*streams*/,
            std::span<const VersionID> /*documentFormats*/, std::string& /*error*/)
        {
            return true;
        }
    };

    virtual ~IDocumentConverter() = default;
    /// Made for each file being opened, before its first stream is converted.
    virtual std::unique_ptr<FileConversion> BeginFile() const = 0;
};

/// What a file may hold and how old data is brought up to date.
struct DocumentFormat {
    /// The version of every plug-in whose data the program reads and writes.
    std::vector<VersionID> versions;
    /// Not owned; nullptr opens only data in its present format.
    const IDocumentConverter* converter = nullptr;

    /// nullptr when the program has no data of that plug-in.
    const VersionID* Find(PluginID plugin) const;
};

/// The present formats of the host, the page module and the preset editor, with the program's
/// converter.
DocumentFormat ProgramDocumentFormat();

/// The answer of a save or an open: an empty error on success, else a sentence for the user.
struct DocumentFileResult {
    DocumentFileResult() = default;
    DocumentFileResult(std::string message)
        : error(std::move(message))
    {
    }

    std::string error;
    /// After an open: the recorded format of each plug-in whose data was older than the program's.
    std::vector<VersionID> olderFormats;
    explicit operator bool() const { return error.empty(); }
};

class IDocumentFiles {
public:
    virtual ~IDocumentFiles() = default;

    /// Writes every live object of db to path. The file at path is replaced only by a complete
    /// new one: on any failure it is left as it was and no other file stays behind. The
    /// modified flag of db is the caller's to clear.
    virtual DocumentFileResult Save(const IDataBase& db, const std::filesystem::path& path) const = 0;

    /// A new database holding the document at path, handed out only once every row of the
    /// file has been read and checked; nullptr and the reason otherwise. The file is never changed.
    virtual std::unique_ptr<IDataBase> Open(
        const std::filesystem::path& path, DocumentFileResult& result) const = 0;
};
