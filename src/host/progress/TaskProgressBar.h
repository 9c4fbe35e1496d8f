#pragma once
// Progress of long work. The host has no window to show it in: an observer that the program
// installs (standard error, when that is a terminal) sees each bar.

#include "host/base/Types.h"
#include "host/base/VokString.h"

#include <ostream>

/// One bar as it stands: its title key, its steps, and how far it has got.
struct ProgressRecord {
    VokString title;
    int32 totalSteps = 0;
    int32 doneSteps = 0;
    bool finished = false;
};

/// Told of every bar: when it opens, at each task and when it closes.
class IProgressObserver {
public:
    virtual ~IProgressObserver() = default;
    virtual void Changed(const ProgressRecord& bar) = 0;
};

/// Shows each bar as one line on a stream, rewritten in place at each change: the translated
/// title and the steps done of all, ended by a new line when the bar closes.
class StreamProgress final : public IProgressObserver {
public:
    explicit StreamProgress(std::ostream& out)
        : fOut(out)
    {
    }
    void Changed(const ProgressRecord& bar) override;

private:
    std::ostream& fOut;
};

/// A bar for the life of the object; closes on every way out of the work.
class TaskProgressBar {
public:
    /// The title is a string key that the host translates; the further arguments (a range
    /// start, a step size, a parent window and flags) have no meaning without a window.
    TaskProgressBar(const VokString& title, int32 steps, int32 rangeStart = 0, int32 stepSize = 1,
        void* parentWindow = nullptr, int32 flags = 0);
    ~TaskProgressBar();
    TaskProgressBar(const TaskProgressBar&) = delete;
    TaskProgressBar& operator=(const TaskProgressBar&) = delete;

    /// Advances the bar by steps; text names the task, empty for none.
    void DoTask(const VokString& text, int32 steps);

private:
    ProgressRecord fRecord;
};

namespace Progress {
/// Replaces the observer; nullptr for none. The caller keeps it alive while it is set.
void SetObserver(IProgressObserver* observer);
} // namespace Progress
