/*
 * The call log of the test DSP and general plug-ins: one line per call, appended to a file in
 * the folder the player hands to Init, so a test can read the calls in their order even after
 * the library is gone. Only main-thread calls write to it.
 */
#ifndef VXTEST_CALL_LOG_H
#define VXTEST_CALL_LOG_H

#include <stdarg.h>
#include <stdio.h>

static char g_logPath[4096];

/* Logs go to Folder + fileName from now on. */
static void OpenCallLog(const char *folder, const char *fileName)
{
    snprintf(g_logPath, sizeof g_logPath, "%s%s", folder ? folder : "", fileName);
}

static __attribute__((format(printf, 1, 2))) void LogCall(const char *format, ...)
{
    if (!*g_logPath)
        return;
    FILE *f = fopen(g_logPath, "a");
    if (!f)
        return;
    va_list args;
    va_start(args, format);
    vfprintf(f, format, args);
    va_end(args);
    fputc('\n', f);
    fclose(f);
}

#endif /* VXTEST_CALL_LOG_H */
