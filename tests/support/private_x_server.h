// Test cases that need a real X server: the suite runs without a display, so one ordinary test
// starts a private Xvfb and runs some cases of its own program again on it, with the xcb
// platform; those cases skip on any other platform (OnX()).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace morvex::test {

// Whether this program runs on an X server.
bool OnX();

// The pixels of Window (a native window) as the X server holds them.
QImage WindowPixels(const QWidget& Window);

// Another client paints the whole of Window (a native window) white and the server has done
// so on return: what a program sends to the window afterwards shows against it.
void PaintWindowWhite(const QWidget& Window);

// Runs the event loop for Milliseconds, so that the server's answers and exposes arrive.
void PumpEvents(int Milliseconds);
// Processes the main thread's events until `done` or `timeoutMs` passed; gives `done()`. The
// limit only ends a hang: a shared, loaded machine may take seconds for a few sanitized frames.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 60000);

// Whether the X server has the shared-memory extension.
bool ServerSharesMemory();

// Runs the cases Filter (a --gtest_filter) of this program on a private Xvfb started with
// ServerOptions as well; success when exactly Cases of them ran and passed, none skipped.
::testing::AssertionResult PassOnAPrivateXServer(const QString& Filter, int Cases,
                                                 const QStringList& ServerOptions = {});

} // namespace morvex::test
