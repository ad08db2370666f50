// Filling, reading and writing the option records of settings_records.h. The settings file is
// the program's name with ".ini" beside the program, section "Settings"; other sections of the
// same file (the search histories) are left exactly as they are. The file is read once a run
// (settings_file.h): every open of it after the first gives the ini already read. Every failure
// is reported in a plain message box and never stops the program.
#pragma once

#include "core/ini_file.h"
#include "core/settings_file.h"
#include "core/settings_records.h"

#include <QString>
#include <memory>

namespace morvex {

// Calls fn(record) for every option record, in file order.
template <class Fn>
void ForEachSetting(Fn&& fn)
{
#define MORVEX_SETTINGS_VISIT(key, def) fn(key);
    MORVEX_SETTINGS_TABLE(MORVEX_SETTINGS_VISIT, MORVEX_SETTINGS_VISIT, MORVEX_SETTINGS_VISIT)
#undef MORVEX_SETTINGS_VISIT
}

// Every record gets its section, key and default, and Value := Default; except that the skin
// name starts empty and the visuals screen is shown by default when the main window's effect
// canvas shows the plug-in effect. A run's settings begin here: the next open of the settings
// file reads it again.
void SetDefaultSettings();

// Gives the ini object of FileName (OpenSettingsIni); on failure Ini stays unset and the user
// is told.
void OpenIniFile(std::shared_ptr<IniFile>& Ini, const QString& FileName);
// Lets the ini object go, writing pending changes to its file.
void CloseIniFile(std::shared_ptr<IniFile>& Ini);

// Value := the file's value, or Default when the key is absent. Integers must be decimal and
// Booleans are True only when they begin with "1"; anything else unreadable gives Default.
void ReadStringSetting(IniFile* Ini, SettingsVariableStringRecord& Record);
void ReadIntegerSetting(IniFile* Ini, SettingsVariableIntegerRecord& Record);
void ReadBooleanSetting(IniFile* Ini, SettingsVariableBooleanRecord& Record);
// Writes Value under the record's section and key (Booleans as 1 or 0).
void WriteStringSetting(IniFile* Ini, const SettingsVariableStringRecord& Record);
void WriteIntegerSetting(IniFile* Ini, const SettingsVariableIntegerRecord& Record);
void WriteBooleanSetting(IniFile* Ini, const SettingsVariableBooleanRecord& Record);

void LoadSettingsFromINIFile(std::shared_ptr<IniFile>& Ini, const QString& FileName);
void SaveSettingsToINIFile(std::shared_ptr<IniFile>& Ini, const QString& FileName);
void LoadDefaultSettingsFile();
void SaveDefaultSettingsFile();

// Whether the settings file asks for the splash window, read alone before the settings are
// (start-up shows the splash window before the settings file is loaded).
bool ReadShowSplashScreenSetting();

} // namespace morvex
