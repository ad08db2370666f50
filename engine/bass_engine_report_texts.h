// The texts of the sound-device report and the CD-drive report, built from plain facts so that
// they can be checked line by line without a device. Lines end in a single carriage return.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

// What the audio library tells about the output device.
struct DeviceReportFacts {
    QString DeviceName;
    uint32_t Flags = 0;
    uint32_t HardwareMemory = 0;
    uint32_t FreeHardwareMemory = 0;
    uint32_t FreeSampleSlots = 0;
    uint32_t Free3DSampleSlots = 0;
    uint32_t MinRate = 0;
    uint32_t MaxRate = 0;
    uint32_t DirectSoundVersion = 0;
    uint32_t Latency = 0;   // ms
    uint32_t MinBuffer = 0; // ms
};

// What the CD library tells about one drive.
struct CDDriveReportFacts {
    QString Vendor;
    QString Product;
    QString Revision;
    uint32_t ReadWriteFlags = 0;
    uint32_t MaxSpeed = 0;  // KB/s
    uint32_t CacheSize = 0; // KB
    bool CanReadCDText = false;
};

QString BuildDeviceReportText(const DeviceReportFacts& Facts);
// Drive is 0-based; the text names it 1-based.
QString BuildCDDriveReportText(int Drive, const CDDriveReportFacts& Facts);

} // namespace morvex
