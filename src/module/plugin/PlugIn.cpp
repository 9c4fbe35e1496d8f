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

namespace {
/// Records the file of the loaded library that holds the address as the plug-in's resource file.
void RecordModuleFile(const void* inModule)
{
    PlugInResourceFileInfo()
        = WBaseResourceAccess::ResourceFileInfo(QivFile(Platform::ModuleFileOf(inModule)));
}
} // namespace

// The module's entry point, run when the library is loaded into a process: it records the
// module's own file. On Windows the system passes the module's handle, which is the address the
// module is loaded at.
#ifdef _WIN32
#include <windows.h>
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        RecordModuleFile(module);
    return TRUE;
}
#else
__attribute__((constructor(65535))) static void AttachModule()
{
    RecordModuleFile(reinterpret_cast<const void*>(&GetPlugIn));
}
#endif
