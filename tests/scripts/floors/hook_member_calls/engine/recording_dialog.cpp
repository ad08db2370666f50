// The engine empties its own hook through member functions and swaps.
#include "engine/engine_hooks.h"

void ForgetRecordingDialog()
{
    std::function<void()> none;
    EngineHooks.ShowRecordingDialog.swap(none);
    EngineHooks.ShowRecordingDialog.operator=(nullptr);
    none.swap(EngineHooks.ShowRecordingDialog);
    using std::swap;
    swap(EngineHooks.ShowRecordingDialog, none);
}
