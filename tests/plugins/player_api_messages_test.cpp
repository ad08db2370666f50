// The external-control message table against the list of messages, written out here from the
// messages' documentation (not from the code's table): each line is a number or a range, the
// window, the action and the control ids (a range of ids runs beside the range of numbers; a
// panel line names its menu button first; "getset" lines give one get and one set per id).
#include "plugins/player_api_messages.h"
#include "skin/skin_control_defaults.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

using namespace morvex;

namespace {

// A getset line gives two numbers per id: "6137..6144 deck getset 29 31 33 35" is 8 numbers for 4
// ids, Get then Set for each.
constexpr const char* DocumentedMessages = R"(
6121..6136 deck click 3..18
6137..6144 deck getset 29 31 33 35
6145..6148 deck click 36 41 42 43
6149..6153 equalizer click 48..52
6154..6179 equalizer getset 54 56 58 60 62 64 66 68 70 72 74 76 78
6180..6182 equalizer click 79..81
6183..6185 playlist click 98 97 128
6186..6187 playlist getset 100
6188..6194 playlist click 101..107
6195..6197 playlist panel 103 113..115
6198..6200 playlist panel 104 116..118
6201..6203 playlist panel 105 119..121
6204..6206 playlist panel 106 122..124
6207..6209 playlist panel 107 125..127
6210..6211 visuals click 141 140
6212..6213 library click 154 153
6214..6215 library getset 156
6216..6220 library click 157..161
)";

struct Expected {
    PlayerApiAction action;
    SkinWindowIndex window;
    int id;
    // Form_NullControl for every row that is not a panel click.
    int menu;
};

// "a..b" or "a" as a list.
QList<int> Range(const QString& text)
{
    const QStringList ends = text.split(QStringLiteral(".."));
    QList<int> values;
    for (int v = ends.first().toInt(); v <= ends.last().toInt(); ++v)
        values << v;
    return values;
}

std::map<int, Expected> ParseDocumentedMessages()
{
    const std::map<QString, SkinWindowIndex> windows{{"deck", swDeck},
                                                     {"equalizer", swEqualizer},
                                                     {"playlist", swPlaylist},
                                                     {"visuals", swVisualsScreen},
                                                     {"library", swDatabase}};
    std::map<int, Expected> table;
    for (const QString& line : QString::fromLatin1(DocumentedMessages).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QList<int> numbers = Range(words.takeFirst());
        const SkinWindowIndex window = windows.at(words.takeFirst());
        const QString kind = words.takeFirst();
        // A panel line names its menu button before its ids, so that button must be taken off
        // first.
        const int menu = kind == "panel" ? words.takeFirst().toInt() : Form_NullControl;
        QList<int> ids;
        for (const QString& word : words)
            ids << Range(word);
        QList<Expected> rows;
        for (int id : ids) {
            if (kind == "getset") {
                rows << Expected{PlayerApiAction::Get, window, id, Form_NullControl}
                     << Expected{PlayerApiAction::Set, window, id, Form_NullControl};
            } else {
                rows << Expected{kind == "panel" ? PlayerApiAction::PanelClick : PlayerApiAction::Click, window, id,
                                 menu};
            }
        }
        // A line whose ids do not match its numbers is reported. The min keeps the pairing in
        // range, so the remaining lines are still checked.
        EXPECT_EQ(rows.size(), numbers.size()) << line.toStdString();
        for (qsizetype i = 0; i < std::min(rows.size(), numbers.size()); ++i)
            table.emplace(numbers[i], rows[i]);
    }
    return table;
}

} // namespace

TEST(PlayerApiMessages, EveryNumberHasTheDocumentedActionWindowControlAndHandlerName)
{
    static const std::map<int, Expected> documented = ParseDocumentedMessages();
    // A map keeps only distinct numbers, so 100 keys that start at 6121 and end at 6220 cover
    // every number in that range with no gap.
    ASSERT_EQ(documented.size(), 100u);
    ASSERT_EQ(documented.begin()->first, 6121);
    ASSERT_EQ(documented.rbegin()->first, 6220);
    for (const auto& [number, expected] : documented) {
        SCOPED_TRACE(number);
        const PlayerApiMessageRow* row = FindPlayerApiMessage(number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Number, number);
        EXPECT_EQ(row->Action, expected.action);
        EXPECT_EQ(row->Window, expected.window);
        EXPECT_EQ(int(row->ControlId), expected.id);
        EXPECT_EQ(int(row->MenuId), expected.menu);
        const char* ending = expected.action == PlayerApiAction::Get   ? "_GET"
                             : expected.action == PlayerApiAction::Set ? "_SET"
                                                                       : "_CLICK";
        // The expected handler name is built from the control's default name and the action, e.g.
        // "PLAYERAPI_" + name + "_GET".
        EXPECT_EQ(QString::fromLatin1(row->Name),
                  QStringLiteral("PLAYERAPI_") + QString::fromLatin1(SkinControlDefaults[size_t(expected.id)].name)
                      + QString::fromLatin1(ending));
    }
    // Neighbours of the range and the int extremes must all find no row.
    for (int outside : {0, -1, 6120, 6221, INT32_MIN, INT32_MAX})
        EXPECT_EQ(FindPlayerApiMessage(outside), nullptr) << outside;
}

// The README's table of messages, which users read to find out which number does what: every
// number in exactly one row, and every row with a slider read says so.
TEST(PlayerApiMessages, TheReadmeTableListsEveryNumberOnce)
{
    QFile readme(QStringLiteral(MORVEX_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<int, int> rows; // number -> rows naming it
    // Only table rows whose first cell starts with a 61xx or 62xx number are counted.
    const QRegularExpression number(QStringLiteral("^\\| (61|62)\\d\\d"));
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (!number.match(line).hasMatch())
            continue;
        // The text before the first "|" is cells[0], so the numbers are in cells[1] and the
        // description is in cells[2].
        const QStringList cells = line.split(u'|');
        ASSERT_GE(cells.size(), 4) << line.toStdString();
        std::vector<int> named;
        for (const QString& part : cells[1].split(u',')) {
            const QStringList ends = part.trimmed().split(QStringLiteral(".."));
            const int first = ends.first().toInt(), last = ends.last().toInt();
            // This check keeps every number inside the table, so the lookup below never returns
            // null.
            ASSERT_TRUE(first >= 6121 && last <= 6220 && first <= last) << line.toStdString();
            for (int n = first; n <= last; ++n)
                named.push_back(n);
        }
        bool reads = false;
        for (const int n : named) {
            ++rows[n];
            reads = reads || FindPlayerApiMessage(n)->Action == PlayerApiAction::Get;
        }
        // A row must mention "read" exactly when at least one of its numbers is a Get.
        EXPECT_EQ(reads, cells[2].contains(QStringLiteral("read"))) << line.toStdString();
    }
    // Counting through the whole range also catches numbers that no README row names, since
    // rows[n] is then 0.
    for (int n = PlayerApiFirstMessage; n <= PlayerApiLastMessage; ++n)
        EXPECT_EQ(rows[n], 1) << n;
}
