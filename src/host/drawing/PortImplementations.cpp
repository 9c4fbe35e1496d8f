// The implementations every port boss shares, and the recording port.

#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IRecordingPort.h"
#include "host/drawing/IScreenPort.h"
#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"

#include <map>

namespace {

// Reads the state of the port on the same boss.
class PortGraphicsState final : public CVokUnknown<IGraphicsState> {
public:
    explicit PortGraphicsState(Boss* boss)
        : CVokUnknown<IGraphicsState>(boss)
    {
    }

    VokMatrix GetMatrix() const override { return State().matrix; }
    VokReal GetLineWidth() const override { return State().lineWidth; }

private:
    // The port lives as long as its boss, and so as long as this.
    const IGraphicsPort* Port() const { return InterfacePtr<IGraphicsPort>(this, IGraphicsPort::kIID).get(); }
    const PortState& State() const { return Port()->GetCurrentState(); }
};

class DrawOptions final : public CVokUnknown<IDrawOptions> {
public:
    explicit DrawOptions(Boss* boss)
        : CVokUnknown<IDrawOptions>(boss)
    {
    }

    int32 GetOption(DrawOptionID option, int32 defaultValue) const override
    {
        auto it = fOptions.find(option);
        return it == fOptions.end() ? defaultValue : it->second;
    }
    void SetOption(DrawOptionID option, int32 value) override { fOptions[option] = value; }
    void ClearOption(DrawOptionID option) override { fOptions.erase(option); }
    bool16 GetPageShadowsEnabled() const override { return fPageShadows; }
    void SetPageShadowsEnabled(bool16 enabled) override { fPageShadows = enabled; }

private:
    std::map<DrawOptionID, int32> fOptions;
    bool16 fPageShadows = kTrue;
};

class ScreenPort final : public CVokUnknown<IScreenPort> {
public:
    explicit ScreenPort(Boss* boss)
        : CVokUnknown<IScreenPort>(boss)
    {
    }
};

class RecordingPort final : public CGraphicsPort {
public:
    explicit RecordingPort(Boss* boss)
        : CGraphicsPort(boss)
    {
    }

    const std::vector<PortCall>& Calls() const { return fCalls; }
    void ClearCalls() { fCalls.clear(); }

private:
    bool IsRecording() const override { return true; }
    void Note(PortCall&& call) override { fCalls.push_back(std::move(call)); }

    std::vector<PortCall> fCalls;
};

class RecordingPortRecord final : public CVokUnknown<IRecordingPort> {
public:
    explicit RecordingPortRecord(Boss* boss)
        : CVokUnknown<IRecordingPort>(boss)
    {
    }
    const std::vector<PortCall>& GetCalls() const override { return Port().Calls(); }
    void ClearCalls() override { Port().ClearCalls(); }

private:
    RecordingPort& Port() const
    {
        InterfacePtr<IGraphicsPort> port(this, IGraphicsPort::kIID);
        return *static_cast<RecordingPort*>(port.get());
    }
};

} // namespace

HOST_IMPLEMENTATION(PortGraphicsState, kPortGraphicsStateImpl);
HOST_IMPLEMENTATION(DrawOptions, kDrawOptionsImpl);
HOST_IMPLEMENTATION(ScreenPort, kScreenPortImpl);
HOST_IMPLEMENTATION(RecordingPort, kRecordingPortImpl);
HOST_IMPLEMENTATION(RecordingPortRecord, kRecordingPortRecordImpl);
