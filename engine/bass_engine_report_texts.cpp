// Device and CD-drive report texts; see bass_engine_report_texts.h.
#include "engine/bass_engine_report_texts.h"

#include "core/rounding.h"

namespace morvex {

namespace {

// Every report line ends in this lone carriage return rather than a newline.
const QString CR = QStringLiteral("\r");

// Callers pass a masked flag such as `flags & 0x40`; it converts to bool, so any nonzero result
// picks the first text.
QString Choose(bool set, const char* whenSet, const char* whenClear)
{
    return QString::fromLatin1(set ? whenSet : whenClear);
}

// One flag bit with its sentence for each state; the tables below are walked in array order, so
// reordering entries reorders the report's lines.
struct CapabilityLine {
    uint32_t bit;
    const char* whenSet;
    const char* whenClear;
};

// Hardware-mixing lines of the device report, in report order.
constexpr CapabilityLine kMixingLines[] = {
    {0x100, "Mono samples are supported by hardware mixing.",
     "Mono samples are not supported by hardware mixing, but only by software mixing."},
    {0x200, "Stereo samples are supported by hardware mixing.",
     "Stereo samples are not supported by hardware mixing, but only by software mixing."},
    {0x400, "8 bit samples are supported by hardware mixing.",
     "8 bit samples are not supported by hardware mixing, but only by software mixing."},
    {0x800, "16 bit samples are supported by hardware mixing.",
     "16 bit samples are not supported by hardware mixing, but only by software mixing."},
};

// Read/write capability lines of the CD-drive report, in report order.
constexpr CapabilityLine kDriveLines[] = {
    {0x1, "The drive can read CD-R media.", "The drive CANNOT read CD-R media."},
    {0x2, "The drive can read CD-RW media.", "The drive CANNOT read CD-RW media."},
    {0x4, "The drive can read CD-R/RW media where the addressing type is \"method 2\".",
     "The drive CANNOT read CD-R/RW media where the addressing type is \"method 2\"."},
    {0x8, "The drive can read DVD-ROM media.", "The drive CANNOT read DVD-ROM media."},
    {0x10, "The drive can read DVD-R media.", "The drive CANNOT read DVD-R media."},
    {0x20, "The drive can read DVD-RAM media.", "The drive CANNOT read DVD-RAM media."},
    {0x100000, "The drive can read in \"mode 2 form 1\" format.", "The drive CANNOT read in \"mode 2 form 1\" format."},
    {0x200000, "The drive can read in \"mode 2 form 2\" format.", "The drive CANNOT read in \"mode 2 form 2\" format."},
    {0x400000, "The drive can read multi-session discs.", "The drive CANNOT read multi-session discs."},
    {0x1000000, "The drive can read CD audio.", "The drive CANNOT read CD audio."},
    {0x2000000, "The drive supports \"stream is accurate\".", "The drive doesn't support \"stream is accurate\"."},
    {0x4000000, "The drive can read sub-channel data.", "The drive CANNOT read sub-channel data."},
    {0x8000000, "The drive can read sub-channel data, and de-interleave it.",
     "The drive CANNOT read sub-channel data, and de-interleave it."},
    {0x40000000, "The drive can read UPC numbers.", "The drive CANNOT read UPC numbers."},
    {0x10000, "The drive is capable of analog playback.", "The drive is NOT capable of analog playback."},
};

} // namespace

// Builds a heading with the device name, a dashed "Device Capabilities" block of flag sentences, a
// blank line, then a dashed "Device Hardware Info" block of numbers.
QString BuildDeviceReportText(const DeviceReportFacts& Facts)
{
    const uint32_t flags = Facts.Flags;
    QString text;
    text += QStringLiteral("Sound Device used by Velmora Audio Player : ") + Facts.DeviceName + CR + CR;
    text += QStringLiteral("Device Capabilities") + CR;
    // The underline is 30 dashes here and 35 under the hardware heading.
    text += QString(30, QLatin1Char('-')) + CR;
    text += Choose(flags & 0x10, "The device supports all sampling rates between minimum and maximum sampling rate.",
                   "The device doesn't support all sampling rates between minimum and maximum sampling rate.")
            + CR;
    // A set 0x20 bit yields two lines, the emulation notice and the advice to update drivers; a
    // clear bit yields one.
    text += ((flags & 0x20) ? QStringLiteral("The device's drivers do NOT have DirectSound support, so it is being "
                                             "emulated.")
                                  + CR + QStringLiteral("Updated drivers should be installed.")
                            : QStringLiteral("The device's drivers have DirectSound support."))
            + CR;
    text += Choose(flags & 0x40, "The device's drivers have been certified by Microsoft.",
                   "The device's drivers have not been certified by Microsoft.")
            + CR;
    // Four lines, for bits 0x100, 0x200, 0x400 and 0x800 in that order.
    for (const auto& line : kMixingLines)
        text += Choose(flags & line.bit, line.whenSet, line.whenClear) + CR;
    // A blank line separates the capability block from the hardware block.
    text += CR;
    text += QStringLiteral("Device Hardware Info") + CR;
    text += QString(35, QLatin1Char('-')) + CR;
    text += QStringLiteral("Sound Device total hardware memory = ") + QString::number(Facts.HardwareMemory) + CR;
    text += QStringLiteral("Sound Device free hardware memory = ") + QString::number(Facts.FreeHardwareMemory) + CR;
    text += QStringLiteral("Free sample slots in hardware = ") + QString::number(Facts.FreeSampleSlots) + CR;
    text += QStringLiteral("Free 3D sample slots in hardware = ") + QString::number(Facts.Free3DSampleSlots) + CR;
    text += QStringLiteral("Minimum sampling rate supported by the hardware = ") + QString::number(Facts.MinRate) + CR;
    text += QStringLiteral("Maximum sampling rate supported by the hardware = ") + QString::number(Facts.MaxRate) + CR;
    text += QStringLiteral("DirectX version = ") + QString::number(Facts.DirectSoundVersion) + CR;
    // Latency and the minimum buffer are both milliseconds, hence the "ms" suffix.
    text += QStringLiteral("Device Latency = ") + QString::number(Facts.Latency) + QStringLiteral("ms") + CR;
    // This last line gets no carriage return, so the device report ends without one.
    text += QStringLiteral("Minimum Recommended Buffer Length = ") + QString::number(Facts.MinBuffer)
            + QStringLiteral("ms");
    return text;
}

// Drive is 0-based but shown 1-based: Drive 0 gives "CD/DVD Drive 1".
QString BuildCDDriveReportText(int Drive, const CDDriveReportFacts& Facts)
{
    QString text = QStringLiteral("CD/DVD Drive ") + QString::number(Drive + 1) + CR;
    text += QStringLiteral("Vendor: ") + Facts.Vendor + CR;
    text += QStringLiteral("Product: ") + Facts.Product + CR;
    text += QStringLiteral("Revision: ") + Facts.Revision + CR;
    // Fifteen lines in table order, with the analog playback bit 0x10000 last although it is lower
    // than several bits before it.
    for (const auto& line : kDriveLines)
        text += Choose(Facts.ReadWriteFlags & line.bit, line.whenSet, line.whenClear) + CR;
    // The division is floating point, with 176.4 KB/s counted as 1x. For example, MaxSpeed 7056
    // gives 7056 / 176.4 = 40, shown as "(40x speed)".
    text += QStringLiteral("Maximum Read Speed: ") + QString::number(Facts.MaxSpeed) + QStringLiteral(" (KB/s)")
            + QStringLiteral(", (") + QString::number(RoundHalfEven(Facts.MaxSpeed / 176.4))
            + QStringLiteral("x speed)") + CR;
    text += QStringLiteral("CD Drive Cache Size: ") + QString::number(Facts.CacheSize) + QStringLiteral(" KB") + CR;
    // The CD-TEXT flag is written as "True" or "False".
    text += QStringLiteral("Can the CD Drive read CD-TEXT: ")
            + (Facts.CanReadCDText ? QStringLiteral("True") : QStringLiteral("False")) + CR;
    // Unlike the device report, this text ends in a carriage return.
    return text;
}

} // namespace morvex
