#include "host/subject/ModelMessages.h"

#include <utility>

namespace {
ModelMessages::Receiver& TheReceiver()
{
    static ModelMessages::Receiver receiver;
    return receiver;
}
} // namespace

ModelMessages::Receiver ModelMessages::SetReceiver(Receiver receiver)
{
    return std::exchange(TheReceiver(), std::move(receiver));
}

void ModelMessages::Send(const UIDRef& object, ModelMessageID message)
{
    if (!object.GetDataBase() || object.GetUID() == kInvalidUID)
        return;
    // A copy, so that a receiver may replace itself while it hears the message.
    if (Receiver receiver = TheReceiver())
        receiver(object, message);
}
