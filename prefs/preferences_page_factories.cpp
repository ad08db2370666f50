// The notebook's page table; see preferences_page_factories.h.
#include "prefs/preferences_page_factories.h"

#include "prefs/audio_library_page.h"
#include "prefs/dsp_plugins_page.h"
#include "prefs/encoder_preferences_page.h"
#include "prefs/extensions_page.h"
#include "prefs/freedb_preferences_page.h"
#include "prefs/gen_plugins_page.h"
#include "prefs/general_options_page.h"
#include "prefs/information_page.h"
#include "prefs/information_texts.h"
#include "prefs/input_plugins_page.h"
#include "prefs/skins_page.h"
#include "prefs/utilities_page.h"
#include "prefs/vis_plugins_page.h"

#include "core/program_paths.h"

namespace morvex {

namespace {

// Pages are owned by their parent, the notebook.
template <class Page>
QWidget* Make(QWidget* Parent)
{
    return new Page(Parent);
}

template <QString (*Text)()>
QWidget* FixedText(QWidget* Parent)
{
    return new InformationPage([] { return Text().split(u'\n'); }, Parent);
}

QWidget* WhatsNew(QWidget* Parent)
{
    return new InformationPage([] { return WhatsNewLines(ProgramFolder()); }, Parent);
}

} // namespace

const std::array<PreferencesPageFactory, PreferencesPageCount>& PreferencesPageFactories()
{
    static const std::array<PreferencesPageFactory, PreferencesPageCount> factories{
        &FixedText<&AboutText>,        // 0 "About"
        &WhatsNew,                     // 1 "What's New"
        &FixedText<&CreditsText>,      // 2 "Credits"
        &FixedText<&FAQText>,          // 3 "FAQ"
        &Make<SkinsPage>,              // 4 "Skins"
        &Make<InputPluginsPage>,       // 5 "Input Plugins"
        &Make<VisPluginsPage>,         // 6 "VIS Plugins"
        &Make<DSPPluginsPage>,         // 7 "DSP Plugins"
        &Make<GenPluginsPage>,         // 8 "Generic Plugins"
        &Make<GeneralOptionsPage>,     // 9 "General Options"
        &Make<AudioLibraryPage>,       // 10 "Audio Library Options"
        &Make<EncoderPreferencesPage>, // 11 "Encoders Options": encoders and recording
        &Make<FreedbPreferencesPage>,  // 12 "freedb Options"
        &Make<UtilitiesPage>,          // 13 "Utilities"
        &Make<ExtensionsPage>,         // 14 "Extensions"
        &FixedText<&HelpText>,         // 15 "Help"
    };
    return factories;
}

} // namespace morvex
