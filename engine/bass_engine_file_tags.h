// File tags and module texts through the audio layer: the tag record of a stream file, and a
// tracker module's name, message, instrument and sample names.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <QStringList>

namespace morvex {

// Only files of a stream type are read; anything else, or a file that does not open, gives a
// record with only FileName set.
void BASSAPI_ReadFileTags(const QString& FileName, TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags);

// Only modules are read; the lists get "1 <name>", "2 <name>", ... appended. A file that is not
// a module, or does not load, changes nothing.
void BASSAPI_GetModuleInfo(const QString& FileName, QString& ModuleName, QString& ModuleMessage,
                           QStringList& Instruments, QStringList& Samples);

} // namespace morvex
