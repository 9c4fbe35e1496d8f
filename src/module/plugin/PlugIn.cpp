#include "module/plugin/PlugIn.h"

#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/platform/Platform.h"
#include "host/session/ISession.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/plugin/WResourceAccess.h"

#ifdef _WIN32
#define QUIRE_EXPORT extern "C" __declspec(dllexport)
#else
#define QUIRE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

WBaseResourceAccess::ResourceFileInfo& PlugInResourceFileInfo()
{
    static WBaseResourceAccess::ResourceFileInfo info;
    return info;
}

QivFile* PlugIn::GetResourceLocation(QivFile* out) const
{
    if (out)
        *out = WResourceAccess(PlugInResourceFileInfo()).GetResourceFile();
    return out;
}

void PlugIn::RegisterWithHost(const PluginID& plugin)
{
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IObjectModel> model(session, IObjectModel::kIID);
    if (!model)
        return;
    for (const ImplementationRegistration* r = ImplementationRegistrationList(); r; r = r->next)
        model->AddImplementation(
            plugin, r->id, r->create, r->destroy, r->size, r->readWrite, r->reserved1, r->reserved2);
}

namespace {
// Constructed last of the module's globals: this file is linked after every other.
PlugIn gPlugIn;
} // namespace

QUIRE_EXPORT IPlugIn* GetPlugIn()
{
    return &gPlugIn;
}

// The module's entry point: record the module's own file as the plug-in's resource file.
#ifdef _WIN32
#include <windows.h>
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t name[MAX_PATH] = {};
        const DWORD n = GetModuleFileNameW(module, name, MAX_PATH);
        PlugInResourceFileInfo()
            = WBaseResourceAccess::ResourceFileInfo(QivFile(std::filesystem::path(std::wstring(name, n))));
    }
    return TRUE;
}
#else
__attribute__((constructor(65535))) static void AttachModule()
{
    PlugInResourceFileInfo() = WBaseResourceAccess::ResourceFileInfo(
        QivFile(Platform::ModuleFileOf(reinterpret_cast<const void*>(&GetPlugIn))));
}
#endif
