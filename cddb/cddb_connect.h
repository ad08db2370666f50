// The freedb client: protocol commands as HTTP POSTs of form-encoded requests to the server's
// CGI, the query with its follow-ups (read the match, choose among several, enter and submit an
// unknown disc), the submission of an entry, and the service's other commands. One instance
// serves the whole program; it keeps the server, the client's identity and the local paths.
//
// Requests are bounded (connect and total time-out, reply cap) and run without freezing the
// interface (freedb_http.h); each call still returns only when its exchange is over. Texts go
// out and come in in the character set of the protocol level announced (cddb_charset.h).
#pragma once

#include "cddb/cddb_entry.h"
#include "cddb/freedb_http.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace morvex {

enum TSubmitMode : int32_t { smHttpTest, smHttpSubmit };
// Only HTTP puts a scheme into request addresses.
enum class TServerType1 : int32_t { HTTP = 0, CDDBP = 1 };
using TDataEvent = std::function<void(QObject* Sender, const QString& Data)>;

// Raised by a request whose wait the user ended (CancelWidget); the request has no outcome.
class CDDBCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "freedb request cancelled"; }
};

class TCDDBConnect : public QObject {
public:
    explicit TCDDBConnect(QObject* Owner = nullptr);

    TDataEvent OnSendData;    // every outgoing body
    TDataEvent OnReceiveData; // every reply text
    QString ServerAddress = QStringLiteral("gnudb.gnudb.org");
    QString ServerAdditionalAddress = QStringLiteral("/~cddb/cddb.cgi");
    TServerType1 ServerType = TServerType1::HTTP;
    int32_t ServerProtocolLevel = 5;
    QString ServerLocationLatitude = QStringLiteral("N000.00");
    QString ServerLocationLongitude = QStringLiteral("W000.00");
    QString ServerLocationDescription = QStringLiteral("Random freedb server");
    QString ClientVersion = QStringLiteral("1.0");
    QString ClientName = QStringLiteral("Unknown");
    QString UserName = QStringLiteral("Unknown");
    QString HostName = QStringLiteral("Unknown");
    TSubmitMode SubmitMode = smHttpTest;
    QString ProxyServer;    // stored, not used in requests
    int32_t ProxyPort = 80; // stored, not used in requests
    QString LocalCDDBPath = QStringLiteral("Undefined");
    QString LocalCDArtWorkPath = QStringLiteral("Undefined");
    CDDBRequestLimits RequestLimits;
    // Runs before every request; the program's client takes the server chosen in the settings here.
    std::function<void(TCDDBConnect& Client)> BeforeRequest;
    // The one widget that takes input while a request waits: its click may end the wait
    // (CancelCDDBRequest), which then raises CDDBCancelled.
    QPointer<QWidget> CancelWidget;

    // One protocol command, its words already joined with "+"; returns the reply's lines.
    const QStringList& SendCDDBCommand(const QString& Command);
    // The POST body of a command: "cmd=...&hello=user+host+client+version&proto=level", each
    // value percent-encoded (plain values come out exactly as written).
    QByteArray BuildCDDBQueryString(const QString& Command) const;

    // Looks the entry's disc up (its DiscID and QueryString set). True when the entry was filled
    // from the service, or entered by the user and accepted by the service. Raises CDDBError "Unexpected
    // response - " + the reply text for any reply other than 200, 202, 210 and 211, and the
    // no-answer text when the server did not answer.
    bool QueryCDDB(TCDDBEntry& Entry);
    // "cddb+read+" + category "+" disc id; a 210 reply with its "." line fills the entry (which
    // keeps its own DiscID) and says so; anything else leaves the entry as it was.
    bool ReadCDDBEntry(TCDDBEntry& Entry, const QString& CategoryAndDiscID);

    const QStringList& CDDBSites();
    const QStringList& CDDBMotd();
    const QStringList& CDDBStat();
    const QStringList& CDDBWhom();
    const QStringList& CDDBHelp(const QString& Topic);

    // Raises the revision, builds the xmcd text and submits it; an accepted entry is parsed
    // again from the text sent and stored in the local CD database. A refused one shows the
    // server's reply and is stored all the same, with its revision as it was (the user's edit
    // is theirs); so is one whose wait the user cancelled, before CDDBCancelled goes on. True
    // when the service accepted it (reply 200).
    bool SubmitCDDBEntry(TCDDBEntry& Entry);
    const QStringList& SendCDDBSubmission(const QString& EntryText);
    // One POST with extra header lines; Result gets the reply body. False when the transfer
    // failed or the reply was refused as too large.
    bool PostCDDBSubmission(const QString& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                            QByteArray& Result);

    int32_t ResponseCode() const { return m_responseCode; }
    const QStringList& Response() const { return m_response; }
    // The last submission's entry was written to the local CD database.
    bool StoredLocally() const { return m_storedLocally; }

private:
    QString RequestURL(const QString& Path) const;
    const QStringList& Exchange(const QString& Path, const QString& SentText, const QByteArray& Body,
                                const QList<QByteArray>& HeaderLines);

    int32_t m_responseCode = 0;
    QStringList m_response;
    QString m_submitHeaders;
    bool m_replyTooLarge = false;
    bool m_storedLocally = false;
    // Why the last request brought no reply ("" when it did): the server did not answer in time,
    // or could not be reached.
    QString m_noAnswerText;
};

} // namespace morvex
