// The information pages' texts; see information_texts.h.
#include "prefs/information_texts.h"

#include "core/program_identity.h"

#include <QFile>

namespace morvex {

QString InformationCaption()
{
    // The group captions, and the first line of the About and Credits texts, are built from this
    // product name and version.
    return QString::fromLatin1(ProgramProductName) + QStringLiteral(" v") + QString::fromLatin1(ProgramVersion);
}

QString AboutText()
{
    // The raw string starts with a line break, so the caption stands on its own line, then a blank
    // line, then the text with its line breaks as typed.
    return InformationCaption() + QStringLiteral(R"(

A skinned audio player for the Linux desktop.

It plays local audio files, tracker modules, internet radio with its stream titles and audio CDs, digitally or through the drive's own analog output. Around playback it offers:

- a playlist editor with sorting, searching and per-song settings in advanced mode,
- a media library filled from the playlist and the local CD database,
- a 10-band equalizer with pre-amplification and presets,
- pitch, tempo and sample-rate control,
- built-in visual effects and a visuals screen for visualisation plug-ins,
- CD lookup and submission through freedb, with a local CD database,
- conversion of files through external command-line encoders,
- skins, and DSP, general and input plug-ins.

Every window is painted by the current skin; skins are folders or compressed ".VXS" files in the "skins" folder beside the program.)");
}

QString CreditsText()
{
    // Same layout as AboutText: the caption, a blank line, then the text.
    return InformationCaption() + QStringLiteral(R"(

Made by the Velmora Audio Player team.

Sound: FFmpeg, libopenmpt, SoundTouch, SDL2 and libcdio.
Tags: TagLib.  Internet: libcurl.  Windows: the Qt toolkit.

Thanks to everyone who made skins and plug-ins, sent reports and tried the test versions.)");
}

QString FAQText()
{
    // No caption here, because the page's group already carries it. Each "Q:" line is followed by
    // its "A:" line, and blank lines separate the pairs.
    return QStringLiteral(R"(Q: How do I change the skin?
A: Open "Skins", choose a skin in the list and press "Load Skin" (or double-click it). Skins are folders holding a morvexskin.ini, or compressed .VXS files, inside the "skins" folder.

Q: The equalizer, balance or visuals do nothing while a CD plays.
A: The CD is played through the drive's analog output. Choose "Digital Playback" as the CD playback method under "Audio Library Options".

Q: I changed the sampling rate and nothing happened.
A: The new sampling rate is used the next time the player starts.

Q: How do I give every song its own equalizer, pitch and tempo?
A: Turn on "Advanced Playlist mode" under "General Options". Changes then affect only the song that plays, and the playlist remembers them.

Q: How do I get back to the default settings?
A: Press "Default Options" under "General Options"; they take effect at the next start. "Default Sliders" sets volume, balance, pitch, tempo, sample rate and equalizer back at once.

Q: A visualisation plug-in does not start.
A: It must be a .svp file inside the "visplugins" folder. Choose it under "VIS Plugins" and press "Start Plugin".

Q: Where are DSP and general plug-ins kept?
A: DSP plug-ins (libvxdsp_*.so) in "dspplugins", general plug-ins (libvxgen_*.so) in "genplugins" and input plug-ins (libvxinput_*.so) in "inputplugins", beside the program.)");
}

QString HelpText()
{
    // A tab separates each shortcut from its action, so the plain-text memo lines the actions up
    // at a tab stop.
    return QStringLiteral(R"(Keyboard shortcuts (in every player window):

  CTRL+ALT+Z	previous song
  CTRL+ALT+X	play
  CTRL+ALT+C	pause / resume
  CTRL+ALT+V	stop
  CTRL+ALT+B	next song
  CTRL+ALT+N	add files
  CTRL+ALT+R	record
  CTRL+ALT+Q	volume up
  CTRL+ALT+A	volume down
  CTRL+E	show or hide the equalizer
  CTRL+P	show or hide the playlist
  CTRL+G	show or hide the visuals screen
  CTRL+D	show or hide the media library
  F1	this help page

The multimedia keys of the keyboard (previous, play/pause, stop, next, volume) work as well.

Tips:

- Right-click the main window for the menu: every page of this dialog, the player's windows and Exit.
- Drag files, folders or a compressed skin onto the main window or the playlist.
- Windows snap to each other and to the screen's edges within 20 pixels.
- Click the effects area of the main window or the equalizer to switch the visual effect.
- Every option in this dialog takes effect when you change it; there is nothing to confirm.)");
}

QStringList WhatsNewLines(const QString& Folder)
{
    // The file name is appended directly, so Folder must end with its separator: "/opt/player/"
    // gives "/opt/player/What's New.txt".
    QFile file(Folder + QStringLiteral("What's New.txt"));
    if (file.open(QIODevice::ReadOnly)) {
        QString text = QString::fromUtf8(file.readAll());
        // CR-LF line ends become LF before the split, so no line keeps a trailing \r.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(u'\n');
        // A file ending in a newline would otherwise give one empty last line. Only one line is
        // removed: "a\n\n" splits to "a", "", "" and becomes "a", "".
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // A file that cannot be opened, missing or unreadable, gives these two lines instead of an
    // error, so the page always has text to show.
    return {QStringLiteral("File What's New.txt  was NOT found !!!"),
            QStringLiteral("Make sure Velmora Audio Player was installed properly.")};
}

} // namespace morvex
