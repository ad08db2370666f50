// A trace of the program's start-up for finding where its time goes: with the environment
// variable MORVEX_STARTUP_TRACE=1 each step writes one line to standard error, "startup-trace"
// followed by the milliseconds since the process started, the processor time the process has
// used so far and the step's name. Off by default; a step then costs one test of a flag.
#pragma once

#include <QByteArray>
#include <functional>

namespace morvex {

// Reads MORVEX_STARTUP_TRACE once ("1" switches the trace on); the program body calls it first.
void ReadStartupTraceSetting();
bool StartupTraceEnabled();

// Writes the step's line while the trace is on.
void TraceStartupStep(const char* step);

// Where the lines go: standard error unless replaced (tests); an empty sink restores it.
void SetStartupTraceSink(std::function<void(const QByteArray& line)> sink);

// Milliseconds since the process started (the kernel's start time, in its clock ticks, against
// the boot-time clock).
double MillisecondsSinceProcessStart();

} // namespace morvex

class QWidget;

namespace morvex {

// While the trace is on, right after the window's show: traces the window's first expose by the window system (mapped
// and visible) and its first paint, each once, under the given names.
void TraceFirstExposeAndPaint(QWidget& window, const char* exposedStep, const char* paintedStep);

} // namespace morvex
