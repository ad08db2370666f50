// The environment shared by the fuzz targets; see fuzz_target.h.
#include "fuzz/fuzz_target.h"

#include "core/application.h"
#include "platform/bass/bass.h"
#include "platform/bass/null_device_clock.h"
#include "plugins/input_plugin_host.h"
#include "skin/default_skin_registration.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_window_layout.h"
#include "skin/window_snapping.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace morvex::fuzz {

// A function-local static, so a TargetRegistration in another file's static initialiser finds the
// vector already constructed, whatever order the files are initialised in.
std::vector<Target>& Targets()
{
    static std::vector<Target> targets;
    return targets;
}

namespace {

test::TempProgramFolder& ProgramFolder()
{
    // Created on the first call and kept for the whole process; every scratch folder, list file
    // and settings file of the targets lies inside it.
    static test::TempProgramFolder folder;
    return folder;
}

test::UiRecorder& Recorder()
{
    static test::UiRecorder recorder;
    return recorder;
}

} // namespace

void InitialiseEnvironment()
{
    // Each variable is set only when the caller left it empty, so a value given from outside wins;
    // both are set before the application object is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // The test suite's replay runs inside a test program that has its application already.
    if (!QCoreApplication::instance()) {
        // Static because the application object keeps referring to argc and argv for as long as it
        // lives, which here is until the process ends.
        static int argc = 1;
        static char name[] = "morvex4-fuzz";
        static char* argv[] = {name, nullptr};
        static Application app(argc, argv);
    }
    // Called here so the program folder and the recorder exist before the first target runs, not
    // halfway through one.
    ProgramFolder();
    Recorder();
}

QString ScratchFolder(const QString& name)
{
    const QString folder = ProgramFolder().File(name) + u'/';
    // Creates missing parent folders too; an existing folder is left as it is.
    QDir().mkpath(folder);
    return folder;
}

void WriteFileIn(const QString& folder, const QString& name, const uint8_t* data, size_t size)
{
    QFile file(folder + name);
    // A file that cannot be opened is skipped without a report; zero bytes leave an empty file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

QString WriteInput(const QString& name, const uint8_t* data, size_t size)
{
    // Every input goes to the same "input" folder, so a run overwrites the previous run's file of
    // the same name.
    const QString folder = ScratchFolder(QStringLiteral("input"));
    WriteFileIn(folder, name, data, size);
    return folder + name;
}

void ForgetMessages()
{
    Recorder()->messages.clear();
}

void WriteListFile(const QString& name, const uint8_t* data, size_t size)
{
    QDir folder(ProgramFolder().Path());
    // Hidden files are matched too, so no kept copy from an earlier run can make
    // KeptWholeOrNotAtAll judge this run.
    for (const QString& kept : folder.entryList({name + QStringLiteral(".damaged*")}, QDir::Files | QDir::Hidden))
        folder.remove(kept);
    WriteFileIn(ProgramFolder().Path(), name, data, size);
}

bool KeptWholeOrNotAtAll(const QString& name, const uint8_t* data, size_t size)
{
    QFile kept(ProgramFolder().File(name + QStringLiteral(".damaged")));
    if (!kept.exists())
        return true;
    // A copy that exists but cannot be opened counts as false, the same as a copy whose bytes
    // differ from the input.
    return kept.open(QIODevice::ReadOnly)
           && kept.readAll() == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void EnsureBuiltInSkin()
{
    static const bool registered = [] {
        RegisterDefaultSkinResources();
        return true;
    }();
    (void)registered;
}

void WalkSkinLayout()
{
    // Windows 0 to 5 in turn; at scales 1, 2 and 7 a client width of 100 is tried as 100, 200 and
    // 700, rounded to the resize steps first.
    for (int w = 0; w < 6; ++w) {
        const auto window = static_cast<SkinWindowIndex>(w);
        const SkinWindowLayout layout = SkinLayoutOfWindow(window);
        const ResizeRules rules{layout.clientWidth, layout.clientHeight, layout.stepX, layout.stepY};
        for (int scale : {1, 2, 7}) {
            int width = layout.clientWidth * scale;
            int height = layout.clientHeight * scale;
            RoundSizeToSteps(width, height, rules);
            SkinListRect(window, SkinInnerArea(window, width, height));
        }
    }
}

void EnsureAudioLayer()
{
    static const bool started = [] {
        // The manual clock is chosen before BASS_Init; a failed start is not tried again.
        bass::SetNullDeviceManualClock(true);
        return BASS_Init(0, 44100, 0, nullptr, nullptr);
    }();
    (void)started;
}

InstalledInputPlugin::InstalledInputPlugin(Tvxinput_plugin_structure* plugin)
{
    auto record = std::make_unique<tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure>();
    record->Plugin = plugin;
    record->Loaded = true;
    // Inserted at position Count, the end of the loaded part, while the table owns the record.
    InputPluginTable.Entries.insert(InputPluginTable.Entries.begin() + InputPluginTable.Count, std::move(record));
    ++InputPluginTable.Count;
}

InstalledInputPlugin::~InstalledInputPlugin()
{
    --InputPluginTable.Count;
    // Erases the slot at the decremented Count, the one the constructor filled, provided objects
    // are destroyed in reverse order of creation.
    InputPluginTable.Entries.erase(InputPluginTable.Entries.begin() + InputPluginTable.Count);
}

} // namespace morvex::fuzz
