// One disc as the freedb service and the local CD database describe it. The shared entry is
// reused for every disc: the caller sets DiscID and QueryString before a lookup.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

class TCDDBEntry {
public:
    QString CDTitle;                // second part of DTITLE
    QString CDArtist;               // first part of DTITLE
    QStringList RawLines;           // the lines the entry was last parsed from
    QStringList TrackTitles;        // track 1 first
    QString ExtendedCDInfo;         // EXTD, still escaped
    QStringList ExtendedTracksData; // one EXTTn text per track, still escaped
    QString Revision;
    QString SubmittedVia;
    QString Category; // freedb category, lower case when it is one of the eleven
    QString CDYear;
    QString CDGenre;
    QString DiscID;
    // "<disc id> <track count> <frame offset>... <disc seconds>", as the CD engine gives it.
    QString QueryString;
};

} // namespace morvex
