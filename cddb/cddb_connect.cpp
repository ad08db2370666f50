// The freedb client; see cddb_connect.h.
#include "cddb/cddb_connect.h"

#include "cddb/cddb_charset.h"
#include "cddb/cddb_dialog_callbacks.h"
#include "cddb/local_cddb_store.h"
#include "cddb/xmcd_text.h"
#include "core/call_hook.h"
#include "core/pascal_string.h"
#include "core/ui_service.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>

namespace morvex {

namespace {

// Ends each submission header line. SendCDDBSubmission splits the headers at this same sequence.
const QString kCRLF = QStringLiteral("\r\n");

// The hour-glass while a request runs, restored on every path.
class BusyCursor {
public:
    // The cursor changes only when the application is a QGuiApplication, so code without a GUI
    // still works. The destructor restores it even when Exchange exits through CDDBCancelled.
    BusyCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Copying is forbidden, so each override is restored exactly once.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};

// Letters, digits and "-._~" stay; every other byte becomes %XX.
QByteArray PercentEncoded(const QByteArray& bytes)
{
    // A '+' inside a word becomes %2B, so it cannot be mistaken for the '+' that separates words.
    return bytes.toPercentEncoding();
}

// The first three characters read as a decimal number; 0 when they are not one.
int32_t ReplyCode(const QString& text)
{
    // "200 rock ..." gives 200 and "OK." gives 0. A text shorter than three characters is read as
    // it stands, so "20" gives 20.
    const QString head = text.left(3);
    if (head.isEmpty())
        return 0;
    for (const QChar c : head) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return head.toInt();
}

// A header value can never end its line or add one.
QString HeaderValue(const QString& text)
{
    // Headers are joined with CRLF and split again before sending, so a line break left in a value
    // would start a header of its own.
    QString s = text;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// The match lines of a 210/211 reply: from its second line up to the "." line. Raises the
// query's error when the list never ends.
QStringList MatchLines(const QStringList& reply)
{
    QStringList matches;
    for (qsizetype i = 1; i < reply.size(); ++i) {
        if (reply[i] == QLatin1String("."))
            return matches;
        matches << reply[i];
    }
    throw CDDBError(QStringLiteral("Unexpected response - ") + reply.join(QLatin1Char('\n')));
}

} // namespace

TCDDBConnect::TCDDBConnect(QObject* Owner) : QObject(Owner) {}

QString TCDDBConnect::RequestURL(const QString& Path) const
{
    // Other server types use address and path unchanged.
    return (ServerType == TServerType1::HTTP ? QStringLiteral("http://") : QString()) + ServerAddress + Path;
}

QByteArray TCDDBConnect::BuildCDDBQueryString(const QString& Command) const
{
    // Each '+'-separated word is encoded on its own and the words are joined with '+' again.
    // "cddb+read+rock+0a1b2c3d" thus becomes "cmd=cddb+read+rock+0a1b2c3d&hello=...". The client
    // name has its spaces turned into underscores first.
    auto value = [this](const QString& text) { return PercentEncoded(EncodeCDDBText(text, ServerProtocolLevel)); };
    QByteArrayList words;
    for (const QString& word : Command.split(QLatin1Char('+')))
        words << value(word);
    return "cmd=" + words.join('+') + "&hello=" + value(UserName) + '+' + value(HostName) + '+'
           + value(CDDBSpacesToUnderscore(ClientName)) + '+' + value(ClientVersion)
           + "&proto=" + QByteArray::number(ServerProtocolLevel);
}

bool TCDDBConnect::PostCDDBSubmission(const QString& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                                      QByteArray& Result)
{
    QElapsedTimer waited;
    waited.start();
    // A cancelled wait throws, so Result and the reply state keep their previous values.
    const CDDBHttpReply reply = PostCDDBRequest(URL.toUtf8(), Body, HeaderLines, RequestLimits, CancelWidget.data());
    if (reply.cancelled)
        throw CDDBCancelled();
    Result = reply.body;
    m_replyTooLarge = reply.tooLarge;
    m_noAnswerText.clear();
    // A message is kept only when nothing came back at all. Seconds are rounded to the nearest
    // one, with a minimum of 1: 2.4 s reads "2 seconds" and 0.3 s reads "1 second".
    if (!reply.transferred && !reply.tooLarge && reply.body.isEmpty()) {
        if (reply.timedOut) {
            const qint64 seconds = std::max<qint64>(1, (waited.elapsed() + 500) / 1000);
            m_noAnswerText = QStringLiteral("The freedb server %1 did not answer within %2 second%3.")
                                 .arg(ServerAddress)
                                 .arg(seconds)
                                 .arg(seconds == 1 ? QString() : QStringLiteral("s"));
        } else {
            m_noAnswerText = QStringLiteral("The freedb server %1 could not be reached.").arg(ServerAddress);
        }
    }
    return reply.transferred;
}

const QStringList& TCDDBConnect::Exchange(const QString& Path, const QString& SentText, const QByteArray& Body,
                                          const QList<QByteArray>& HeaderLines)
{
    // Runs before the busy cursor appears and before the old response is cleared.
    if (BeforeRequest)
        BeforeRequest(*this);
    const BusyCursor busy;
    m_response.clear();
    if (OnSendData)
        OnSendData(this, SentText);
    QByteArray body;
    // The returned flag is not looked at. Whatever the outcome, body is decoded below, and an
    // empty body gives an empty response with code 0.
    PostCDDBSubmission(RequestURL(Path), Body, HeaderLines, body);
    // The reply is taken whatever the transport's outcome; one past the cap is not shown.
    const QString text = m_replyTooLarge ? QStringLiteral("The server's reply was refused: it is larger than %1 KiB.")
                                               .arg(RequestLimits.maxReplyBytes / 1024)
                                         : DecodeCDDBText(body, ServerProtocolLevel);
    m_response = SplitXmcdLines(text);
    // An oversized reply always gets code 0, so no caller takes it for an answer.
    m_responseCode = m_replyTooLarge ? 0 : ReplyCode(text);
    if (OnReceiveData)
        OnReceiveData(this, text);
    // The reference points at m_response, which the next exchange overwrites. Callers that need
    // the lines later must copy them.
    return m_response;
}

const QStringList& TCDDBConnect::SendCDDBCommand(const QString& Command)
{
    const QByteArray body = BuildCDDBQueryString(Command);
    // The observer sees the encoded query read as Latin-1, not the command as typed.
    return Exchange(ServerAdditionalAddress, QString::fromLatin1(body), body, {});
}

bool TCDDBConnect::QueryCDDB(TCDDBEntry& Entry)
{
    SendCDDBCommand(QStringLiteral("cddb+query+") + CDDBSpacesToPlus(Entry.QueryString));
    switch (m_responseCode) {
    case 200: {
        // The word at index 1 of the status line is taken as the category, and the disc id comes
        // from the entry.
        const QString category = GetWordField(m_response.value(0), 1, false);
        return ReadCDDBEntry(Entry, category + QLatin1Char('+') + Entry.DiscID);
    }
    case 202:
        // 202 means no match: the user fills a cleared entry, which is submitted only if the
        // editor was accepted.
        ClearCDDBEntry(Entry);
        if (!CallHook(CDDBDialogCallbacks.ShowCDEntryEditor, Entry))
            return false;
        return SubmitCDDBEntry(Entry); // only an accepted submission names the disc
    case 210:
    case 211: {
        // The list is checked before any dialog opens, so an unterminated one throws first. reply
        // is a copy because the hook gets the client, and any request made through it replaces
        // m_response.
        const QStringList matches = MatchLines(m_response);
        const QStringList reply = m_response;
        const int chosen = CallHookOr(CDDBDialogCallbacks.ShowMultipleMatches, -1, *this, reply);
        // -1 covers both an unset hook and no choice made. An index outside the list is treated
        // the same way.
        if (chosen < 0 || chosen >= matches.size())
            return false;
        const QString& line = matches[chosen];
        // A match line starts with the category and the disc id, which together name the entry to
        // read.
        return ReadCDDBEntry(Entry, GetWordField(line, 0, false) + QLatin1Char('+') + GetWordField(line, 1, false));
    }
    default:
        // When the server was not reached or timed out, that text replaces the generic message.
        if (!m_noAnswerText.isEmpty())
            throw CDDBError(m_noAnswerText);
        throw CDDBError(QStringLiteral("Unexpected response - ") + m_response.join(QLatin1Char('\n')));
    }
}

bool TCDDBConnect::ReadCDDBEntry(TCDDBEntry& Entry, const QString& CategoryAndDiscID)
{
    SendCDDBCommand(QStringLiteral("cddb+read+") + CategoryAndDiscID);
    // Only a complete entry counts: a reply cut short has no "." line. What follows that line
    // is no part of the entry.
    const qsizetype end = m_response.indexOf(QStringLiteral("."));
    if (m_responseCode != 210 || end < 0)
        return false;
    // The lines up to and including the first "." line are parsed, and the status line is passed
    // as well.
    ParseXmcdEntry(Entry, m_response.mid(0, end + 1), Entry.DiscID);
    ShowMessage(QStringLiteral("OK, received CD information from freedb servers."));
    return true;
}

const QStringList& TCDDBConnect::CDDBSites()
{
    return SendCDDBCommand(QStringLiteral("sites"));
}

const QStringList& TCDDBConnect::CDDBMotd()
{
    return SendCDDBCommand(QStringLiteral("motd"));
}

const QStringList& TCDDBConnect::CDDBStat()
{
    return SendCDDBCommand(QStringLiteral("stat"));
}

const QStringList& TCDDBConnect::CDDBWhom()
{
    return SendCDDBCommand(QStringLiteral("whom"));
}

const QStringList& TCDDBConnect::CDDBHelp(const QString& Topic)
{
    return SendCDDBCommand(QStringLiteral("help+") + Topic);
}

namespace {

// The entry as the local CD database stores it: parsed again from its xmcd text, as a read
// reply would give it.
bool StoreSubmittedEntry(const TCDDBConnect& Client, TCDDBEntry& Entry, const QString& Text)
{
    // The text is wrapped in a 200 status line and a "." line, as a read reply would be. Parsing
    // it back into Entry makes the caller's entry match what the local database stores.
    QStringList lines = SplitXmcdLines(Text);
    lines.prepend(QStringLiteral("200 ") + Entry.Category + QLatin1Char(' ') + Entry.DiscID
                  + QStringLiteral(" CD database entry follows (until terminating `.')"));
    lines << QStringLiteral(".");
    ParseXmcdEntry(Entry, lines, Entry.DiscID);
    return WriteLocalCDDBEntryIn(Client.LocalCDDBPath, Entry);
}

} // namespace

bool TCDDBConnect::SubmitCDDBEntry(TCDDBEntry& Entry)
{
    // Reset first, so a submission that throws before storing reports nothing stored.
    m_storedLocally = false;
    const QString oldRevision = Entry.Revision;
    const QString oldSubmittedVia = Entry.SubmittedVia;
    int32_t revision = 0;
    // "3" becomes "4", and an empty or non-numeric revision becomes "0". The sum is taken in 64
    // bits, so the largest 32-bit revision still gets one added.
    Entry.Revision =
        pascal::TryStrToInt(Entry.Revision, revision) ? pascal::IntToStr(int64_t(revision) + 1) : QStringLiteral("0");
    Entry.SubmittedVia = ClientName + QLatin1Char(' ') + ClientVersion;
    const QString text = BuildXmcdSubmission(Entry);

    // Values that come from the entry or the user pass through HeaderValue. smHttpTest sends
    // "test" and every other mode sends "submit".
    m_submitHeaders = QStringLiteral("Category: ") + HeaderValue(Entry.Category) + kCRLF + QStringLiteral("Discid: ")
                      + HeaderValue(Entry.DiscID) + kCRLF + QStringLiteral("User-Email: ")
                      + HeaderValue(pascal::Trim(UserName) + QLatin1Char('@') + pascal::Trim(HostName)) + kCRLF
                      + QStringLiteral("Submit-Mode: ")
                      + (SubmitMode == smHttpTest ? QStringLiteral("test") : QStringLiteral("submit")) + kCRLF
                      + QStringLiteral("Charset: ") + CDDBCharsetName(ServerProtocolLevel) + kCRLF
                      + QStringLiteral("X-Cddbd-Note: Sent by ") + HeaderValue(Entry.SubmittedVia) + kCRLF;
    // Not accepted, refused or its wait cancelled: the edit is kept locally as it was before this
    // submission, so the next one raises the revision from the same number.
    auto keepEdit = [&] {
        Entry.Revision = oldRevision;
        Entry.SubmittedVia = oldSubmittedVia;
        m_storedLocally = StoreSubmittedEntry(*this, Entry, BuildXmcdSubmission(Entry));
    };
    // On cancel the edit is still stored locally, and the exception then reaches the caller.
    try {
        SendCDDBSubmission(text);
    } catch (const CDDBCancelled&) {
        keepEdit();
        throw;
    }
    // Any code other than 200 counts as a refusal, code 0 for an oversized reply or no answer
    // included.
    if (m_responseCode != 200) {
        keepEdit();
        // The user learns why the entry was not taken; the server's words are shown as text.
        QString reply = m_response.join(QLatin1Char('\n')).trimmed();
        if (reply.isEmpty())
            reply = m_noAnswerText.isEmpty() ? QStringLiteral("The freedb server did not answer the submission.")
                                             : m_noAnswerText;
        ShowMessage(reply);
        return false;
    }
    ShowMessage(QStringLiteral("OK, submission has been sent to freedb servers."));
    // After success the stored entry carries the raised revision and the new SubmittedVia.
    m_storedLocally = StoreSubmittedEntry(*this, Entry, text);
    return true;
}

const QStringList& TCDDBConnect::SendCDDBSubmission(const QString& EntryText)
{
    QList<QByteArray> headerLines;
    // SkipEmptyParts drops the empty piece after the final CRLF, so no blank header line is sent.
    for (const QString& line : m_submitHeaders.split(kCRLF, Qt::SkipEmptyParts))
        headerLines << EncodeCDDBText(line, ServerProtocolLevel);
    // Submissions always go to this fixed path, not to ServerAdditionalAddress as commands do.
    return Exchange(QStringLiteral("/~cddb/submit.cgi"), EntryText, EncodeCDDBText(EntryText, ServerProtocolLevel),
                    headerLines);
}

} // namespace morvex
