/*
 * Answers the script method that draws an object into a file and hands every other method to the
 * base provider. The request is read in full, the path first and then the optional zoom, mode and
 * output, before the drawing service is asked for, so a bad argument is reported whether or not
 * this program can draw. The service answers with an error text, and an empty one means success.
 */
#include "app/scriptobjects/ScriptObjectIDs.h"
#include "app/scriptobjects/ScriptRequests.h"
#include "app/session/AppServices.h"
#include "app/views/FileDrawing.h"
#include "host/om/Boss.h"
#include "host/om/HostImplementations.h"
#include "host/scripting/CScriptProvider.h"
#include "host/scripting/ScriptErrors.h"
#include "host/scripting/ScriptingIDs.h"

#include <cmath>
#include <string>

namespace {

namespace Code = AppScriptCode;

using AppScript::Fail;
using AppScript::Given;

/// Draws a spread or master spread into a picture or document file.
class DrawingScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override
    {
        if (method != Code::kDraw)
            return CScriptProvider::HandleMethod(method, request, target);
        std::string path;
        if (ErrorCode e = AppScript::ReadPath(request, method, path); e != kNoError)
            return e;
        ScriptData value;
        DrawFileOptions options;
        if (Given(request, Code::kZoom, value)) {
            if (ErrorCode e = value.GetVokReal(options.zoom); e != kNoError)
                return Fail(request, e, Code::kZoom, {});
            // Negated rather than written as zoom <= 0, so that a value which compares false with
            // everything, such as a NaN, is refused too.
            if (!(options.zoom > 0))
                return Fail(request, kScriptBadValueError, Code::kZoom, "the zoom must be above 0");
        }
        if (Given(request, Code::kMode, value)) {
            ScriptID mode;
            if (ErrorCode e = value.GetEnumeration(mode); e != kNoError)
                return Fail(request, e, Code::kMode, {});
            // A code other than these three selects the normal mode and reports no error.
            options.mode = mode == Code::kModePreview ? DrawFileOptions::Mode::kPreview
                : mode == Code::kModeBleed            ? DrawFileOptions::Mode::kBleed
                : mode == Code::kModeSlug             ? DrawFileOptions::Mode::kSlug
                                                      : DrawFileOptions::Mode::kNormal;
        }
        if (Given(request, Code::kOutput, value)) {
            bool16 output = kFalse;
            if (ErrorCode e = value.GetBoolean(output); e != kNoError)
                return Fail(request, e, Code::kOutput, {});
            options.output = output != kFalse;
        }
        // Null in a program that comes without a drawing service, which is reported to the script
        // as an ordinary failure.
        const IFileDrawing* drawing = AppServices::FileDrawing();
        if (!drawing)
            return Fail(request, kGenericFailure, method, "this program cannot draw files");
        if (std::string error = drawing->DrawSpread(GetUIDRef(target), path, options); !error.empty())
            return Fail(request, kGenericFailure, method, error);
        return kNoError;
    }
};

} // namespace

HOST_IMPLEMENTATION(DrawingScriptProvider, kDrawingScriptProviderImpl);
