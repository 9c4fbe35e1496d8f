#include "host/progress/TaskProgressBar.h"

namespace {
IProgressObserver* gObserver = nullptr;

void Publish(const ProgressRecord& bar)
{
    if (gObserver)
        gObserver->Changed(bar);
}
} // namespace

TaskProgressBar::TaskProgressBar(const VokString& title, int32 steps, int32, int32, void*, int32)
{
    fRecord.title = title;
    fRecord.totalSteps = steps;
    Publish(fRecord);
}

TaskProgressBar::~TaskProgressBar()
{
    fRecord.finished = true;
    Publish(fRecord);
}

void TaskProgressBar::DoTask(const VokString&, int32 steps)
{
    fRecord.doneSteps += steps;
    Publish(fRecord);
}

void StreamProgress::Changed(const ProgressRecord& bar)
{
    VokString title = bar.title;
    title.Translate();
    fOut << "\r" << title.GetText() << " " << bar.doneSteps << "/" << bar.totalSteps;
    if (bar.finished)
        fOut << "\n";
    fOut.flush();
}

namespace Progress {
void SetObserver(IProgressObserver* observer)
{
    gObserver = observer;
}
} // namespace Progress
