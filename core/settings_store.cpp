// The settings store; see settings_store.h.
//
// Reading goes through the table in file order. A few values are corrected right after they
// are read (an empty recordings folder, a recording rate or channel count of 0 or less), and
// whether the visuals screen is shown depends, for a file without that key, on the two effect
// canvases read before it.
#include "core/settings_store.h"

#include "core/program_paths.h"
#include "core/ui_service.h"

namespace morvex {

namespace {

QString SectionAndKey(const QString& section, const QString& key)
{
    return section + u',' + key;
}

void ReadSetting(IniFile* ini, SettingsVariableStringRecord& r)
{
    ReadStringSetting(ini, r);
}
void ReadSetting(IniFile* ini, SettingsVariableIntegerRecord& r)
{
    ReadIntegerSetting(ini, r);
}
void ReadSetting(IniFile* ini, SettingsVariableBooleanRecord& r)
{
    ReadBooleanSetting(ini, r);
}
void WriteSetting(IniFile* ini, const SettingsVariableStringRecord& r)
{
    WriteStringSetting(ini, r);
}
void WriteSetting(IniFile* ini, const SettingsVariableIntegerRecord& r)
{
    WriteIntegerSetting(ini, r);
}
void WriteSetting(IniFile* ini, const SettingsVariableBooleanRecord& r)
{
    WriteBooleanSetting(ini, r);
}

// The visuals screen: shown when the file says so, or - for a file without the key - when
// either effect canvas shows the plug-in effect.
void ReadVisualsScreenState(IniFile* ini)
{
    Options_VisExVisibleState.Default = Options_DeckCurrentVisualEffect.Value == veSONIQUEVisualEffect;
    ReadBooleanSetting(ini, Options_VisExVisibleState);
    if (!Options_VisExVisibleState.Value) {
        Options_VisExVisibleState.Default = Options_EQCurrentVisualEffect.Value == veSONIQUEVisualEffect;
        ReadBooleanSetting(ini, Options_VisExVisibleState);
    }
}

void ApplyLoadCorrections(const void* record)
{
    if (record == &Options_RecordingOutputDir) {
        if (Options_RecordingOutputDir.Value.isEmpty())
            Options_RecordingOutputDir.Value = ProgramFolder() + QStringLiteral("recordedfiles");
    } else if (record == &Options_RecordingSamplingRate) {
        if (Options_RecordingSamplingRate.Value <= 0)
            Options_RecordingSamplingRate.Value = 44100;
    } else if (record == &Options_RecordingChannels) {
        if (Options_RecordingChannels.Value <= 0)
            Options_RecordingChannels.Value = 2;
    }
}

} // namespace

void SetDefaultSettings()
{
#define MORVEX_SETTINGS_DEFAULT_S(key, def) \
    key = {SettingsSectionName, QStringLiteral(#key), QStringLiteral(def), QStringLiteral(def)};
#define MORVEX_SETTINGS_DEFAULT_N(key, def) key = {SettingsSectionName, QStringLiteral(#key), def, def};
    MORVEX_SETTINGS_TABLE(MORVEX_SETTINGS_DEFAULT_S, MORVEX_SETTINGS_DEFAULT_N, MORVEX_SETTINGS_DEFAULT_N)
#undef MORVEX_SETTINGS_DEFAULT_S
#undef MORVEX_SETTINGS_DEFAULT_N
    // The skin loader treats an empty name as "nothing loaded yet".
    Options_SkinToBeLoaded.Value.clear();
    Options_VisExVisibleState.Default = Options_DeckCurrentVisualEffect.Value == veSONIQUEVisualEffect;
    Options_VisExVisibleState.Value = Options_VisExVisibleState.Default;
    ForgetSettingsFile();
}

void OpenIniFile(std::shared_ptr<IniFile>& Ini, const QString& FileName)
{
    Ini.reset();
    try {
        Ini = OpenSettingsIni(FileName);
        return;
    } catch (...) {
    }
    // Only a fault while reading gets here (a file that cannot be read gives an ini that
    // never writes over it): every read and write that follows fails on the unset object.
    ShowMessage(QStringLiteral("Open_File Error: ") + FileName);
}

void CloseIniFile(std::shared_ptr<IniFile>& Ini)
{
    if (!Ini)
        return;
    const QString fileName = Ini->FileName();
    bool written = false;
    try {
        written = Ini->UpdateFile();
    } catch (...) {
    }
    Ini.reset();
    if (!written)
        ShowMessage(QStringLiteral("Close_File Error: ") + fileName);
}

void ReadStringSetting(IniFile* Ini, SettingsVariableStringRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Read String Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    Record.Value = Ini->ReadString(Record.Section, Record.Key, Record.Default);
}

void ReadIntegerSetting(IniFile* Ini, SettingsVariableIntegerRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Read Integer Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    const auto text = Ini->Value(Record.Section, Record.Key);
    bool ok = false;
    const int32_t value = text ? text->trimmed().toInt(&ok, 10) : 0;
    Record.Value = ok ? value : Record.Default;
}

void ReadBooleanSetting(IniFile* Ini, SettingsVariableBooleanRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Read Boolean Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    Record.Value = Ini->ReadBool(Record.Section, Record.Key, Record.Default);
}

void WriteStringSetting(IniFile* Ini, const SettingsVariableStringRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Write String Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    // The ini class drops CR and LF from values, so no option can add lines to the file.
    Ini->WriteString(Record.Section, Record.Key, Record.Value);
}

void WriteIntegerSetting(IniFile* Ini, const SettingsVariableIntegerRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Write Integer Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    Ini->WriteInteger(Record.Section, Record.Key, Record.Value);
}

void WriteBooleanSetting(IniFile* Ini, const SettingsVariableBooleanRecord& Record)
{
    if (!Ini) {
        ShowMessage(QStringLiteral("Write Boolean Error: ") + SectionAndKey(Record.Section, Record.Key));
        return;
    }
    Ini->WriteBool(Record.Section, Record.Key, Record.Value);
}

void LoadSettingsFromINIFile(std::shared_ptr<IniFile>& Ini, const QString& FileName)
{
    OpenIniFile(Ini, FileName);
    ForEachSetting([&](auto& record) {
        if (static_cast<const void*>(&record) == &Options_VisExVisibleState)
            ReadVisualsScreenState(Ini.get());
        else
            ReadSetting(Ini.get(), record);
        ApplyLoadCorrections(&record);
    });
    CloseIniFile(Ini);
}

void SaveSettingsToINIFile(std::shared_ptr<IniFile>& Ini, const QString& FileName)
{
    try {
        OpenIniFile(Ini, FileName);
        ForEachSetting([&](const auto& record) { WriteSetting(Ini.get(), record); });
        CloseIniFile(Ini);
    } catch (...) {
        Ini.reset();
        ShowMessage(QStringLiteral("Saving ") + FileName + QStringLiteral(" Failed..."));
    }
}

void LoadDefaultSettingsFile()
{
    std::shared_ptr<IniFile> ini;
    LoadSettingsFromINIFile(ini, SettingsFileName());
}

void SaveDefaultSettingsFile()
{
    std::shared_ptr<IniFile> ini;
    SaveSettingsToINIFile(ini, SettingsFileName());
}

bool ReadShowSplashScreenSetting()
{
    std::shared_ptr<IniFile> ini;
    OpenIniFile(ini, SettingsFileName());
    ReadBooleanSetting(ini.get(), Options_ShowSplashScreen);
    CloseIniFile(ini);
    return Options_ShowSplashScreen.Value;
}

} // namespace morvex
