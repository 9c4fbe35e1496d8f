/*
 * Lets scripts list, create and read the sections of a document. The provider counts and fetches
 * sections through the ISectionCollection found on the parent, and wraps each one as a script
 * object whose type is the section type. Creation checks every parameter first, then adds the
 * section to the collection and sets its numbering with a command. Reading goes through the
 * ISectionInfo on the section itself, and whatever the provider does not handle goes on to
 * RepresentScriptProvider.
 */
#include "app/resources/ScriptClassIDs.h"
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/scriptobjects/ScriptRequests.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScript.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/utils/UtilsBoss.h"

#include <array>

namespace {

namespace Code = AppScriptCode;

/// The numbering styles in the order of NumberingStyle.
constexpr std::array kStyleCodes{Code::kStyleArabic, Code::kStyleUpperRoman, Code::kStyleLowerRoman,
    Code::kStyleUpperLetters, Code::kStyleLowerLetters, Code::kStyleKanji, Code::kStyleThreeDigits,
    Code::kStyleFourDigits};

using AppScript::Fail;
using AppScript::Given;

/// A section as scripts see it; its parent is the document.
class SectionScript final : public COwnedScript {
public:
    using COwnedScript::COwnedScript;

    ScriptID GetObjectTypeID() const override { return ScriptObjectType::kSection; }
};

/// The document's sections in page order: their first page, numbering and prefix.
class SectionScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    int32 GetNumObjects(const IScriptRequestData*, IScript* parent) override
    {
        // A parent without a section collection counts as having no sections rather than as an
        // error.
        InterfacePtr<ISectionCollection> sections{parent};
        return sections ? sections->CountSections() : 0;
    }
    ErrorCode AppendNthObject(const IScriptRequestData*, IScript* parent, int32 n, ScriptList& out) override
    {
        InterfacePtr<ISectionCollection> sections{parent};
        InterfacePtr<ISectionInfo> section(sections ? sections->QuerySectionAt(n) : nullptr);
        // One entry is appended for each call, an empty reference when there is no section at n.
        out.push_back(section ? InterfacePtr<IScript>(section) : InterfacePtr<IScript>());
        return kNoError;
    }

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        // Only creation on a document is handled here; the base class answers every other method
        // and every other kind of target.
        if (method != ScriptMethod::kCreate || target->GetObjectTypeID() != ScriptObjectType::kDocument)
            return RepresentScriptProvider::HandleMethod(method, request, target);
        IDataBase* db = target->GetDataBase(request->GetContext());
        InterfacePtr<ISectionCollection> sections{target};
        if (!sections)
            return kScriptMissingObjectError;
        ScriptData value;
        InterfacePtr<IScript> page;
        // The order of the tests matters: page is checked for null before its type and database
        // are asked for. The last test refuses a page of another document, since the new section
        // is looked up in db by UID.
        if (request->GetRequestValue(Code::kSectionPage, value) != kNoError
            || value.GetObject(page) != kNoError || !page
            || page->GetObjectTypeID() != ScriptObjectType::kPage
            || page->GetDataBase(request->GetContext()) != db)
            return Fail(
                request, kScriptBadParameterError, Code::kSectionPage, "give the page the section starts at");
        // Without a start number the section numbers on from the one before. Giving 12 sets start
        // to 12 and continues to kFalse, whereas 0 is refused as out of range. A nil value counts
        // as not given.
        int32 start = 1;
        bool16 continues = kTrue;
        if (Given(request, Code::kSectionStart, value)) {
            if (ErrorCode e = value.GetInt32(start); e != kNoError)
                return Fail(request, e, Code::kSectionStart);
            if (start < 1 || start > kMaxSectionStartNumber)
                return Fail(request, kScriptBadValueError, Code::kSectionStart,
                    "a start number lies in 1 to " + std::to_string(kMaxSectionStartNumber));
            continues = kFalse;
        }
        VokString prefix;
        // Given clears value before it reads, so nothing is left over from the start number. A
        // missing prefix leaves the string empty, which later turns the section flag off.
        if (Given(request, Code::kSectionPrefix, value) && value.GetString(prefix) != kNoError)
            return Fail(request, kScriptBadParameterError, Code::kSectionPrefix);
        NumberingStyle style = NumberingStyle::kArabic;
        if (Given(request, Code::kSectionStyle, value)) {
            ScriptID code;
            if (ErrorCode e = value.GetEnumeration(code); e != kNoError)
                return Fail(request, e, Code::kSectionStyle);
            // The position in the table is the style itself: kStyleLowerRoman matches at index 2
            // and becomes NumberingStyle(2). AccessProperty uses the same table the other way
            // round.
            for (std::size_t i = 0; i < kStyleCodes.size(); ++i)
                if (kStyleCodes[i] == code)
                    style = NumberingStyle(i);
        }
        // The section has to exist before the command below is built, because the command
        // addresses it by its UID.
        const UID section = sections->AddSection(::GetUID(page.get()));
        InterfacePtr<ISectionInfo> info
            = section != kInvalidUID ? InterfacePtr<ISectionInfo>(db, section) : InterfacePtr<ISectionInfo>();
        // An invalid UID from AddSection ends up here as a null info, and is reported as a page
        // that already starts a section.
        if (!info)
            return Fail(
                request, kScriptBadValueError, Code::kSectionPage, "a section starts at that page already");
        info->SetSectionPrefix(prefix);
        const ErrorCode error = RunCommand(kChangeSectionCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(db, {section}));
            ISectionCmdData* data = CmdUtils::DataOf<ISectionCmdData>(&cmd);
            data->Set(UIDRef(db, section), ::GetUID(page.get()), start, VokString(), VokString(), style,
                continues, 0);
            data->SetSectionFlag(prefix.IsEmpty() ? kFalse : kTrue);
        });
        if (error != kNoError)
            return error;
        // The new section is returned only once the command has succeeded.
        value.SetObject(InterfacePtr<IScript>(db, section));
        request->AddReturnValue(target, method, value);
        return kNoError;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override
    {
        InterfacePtr<ISectionInfo> info{target};
        const bool own = property == Code::kSectionPage || property == Code::kSectionStart
            || property == Code::kSectionPrefix || property == Code::kSectionStyle;
        // A target that carries no ISectionInfo goes to the base class even when the code is one
        // of the four.
        if (!own || !info)
            return RepresentScriptProvider::AccessProperty(property, request, target);
        // All four properties can only be read; their values are given when the section is
        // created.
        if (!request->IsGetAccess())
            return Fail(request, kScriptReadOnlyPropertyError, property);
        ScriptData value;
        if (property == Code::kSectionPage) {
            const UID page = info->GetFirstPageUID();
            IDataBase* db = target->GetDataBase(request->GetContext());
            value.SetObject(page != kInvalidUID ? InterfacePtr<IScript>(db, page) : InterfacePtr<IScript>());
        } else if (property == Code::kSectionStart) {
            // A section that numbers on from the one before starts at the number its first page
            // carries, not at the number it keeps for when it stops numbering on.
            IDataBase* db = target->GetDataBase(request->GetContext());
            // The target is a section here, not the document, so the collection is reached through
            // the root object of the database.
            InterfacePtr<ISectionCollection> sections(db, db ? db->GetRootUID() : kInvalidUID);
            const int32 number = sections && info->ContinuesNumbering()
                ? sections->GetPageNumber(info->GetFirstPageUID())
                : 0;
            // A section that numbers on, keeps start number 1 and has a first page numbered 5
            // answers 5. One that does not number on gets 0 from the step above and answers its
            // own start number, as it also does when the page lookup yields nothing positive.
            value.SetInt32(number > 0 ? number : info->GetStartNumber());
        } else if (property == Code::kSectionPrefix) {
            VokString prefix;
            info->GetSectionPrefix(prefix);
            value.SetString(prefix);
        } else
            value.SetEnumeration(kStyleCodes[std::size_t(info->GetNumberingValue())]);
        request->AddReturnValue(target, property, value);
        return kNoError;
    }
};

} // namespace

// Each class is bound to its own ID from ScriptObjectIDs.h: the section object with the persistent
// form of the macro, the provider with the plain one.
HOST_PERSIST_IMPLEMENTATION(SectionScript, kSectionScriptImpl);
HOST_IMPLEMENTATION(SectionScriptProvider, kSectionScriptProviderImpl);
