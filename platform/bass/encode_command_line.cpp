// Quote-aware splitting of encoder command lines and placeholder filling per argument.
#include "platform/bass/encode_command_line.h"

#include <algorithm>
#include <cctype>

namespace morvex::bass {

// Reads the line once, character by character. The only state kept is the open quote character and
// whether an argument has started.
std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> args;
    std::string current;
    // This is tracked apart from current.empty() so that a quoted empty string such as "" still
    // yields an empty argument.
    bool inArgument = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside single quotes every character is literal, including backslashes and double
        // quotes, up to the closing quote.
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                current += c;
            continue;
        }
        // Escapes are checked before the double-quote state, so "a\"b" gives a"b without closing
        // the quote. A backslash before any other character is kept.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            current += line[++i];
            inArgument = true;
            continue;
        }
        if (quote == '"') {
            if (c == '"')
                quote = 0;
            else
                current += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            inArgument = true;
        } else if (c == ' ' || c == '\t') {
            // After a blank, inArgument is false, so a run of blanks adds no empty arguments.
            if (inArgument)
                args.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote still yields its text as the last argument.
    if (inArgument)
        args.push_back(std::move(current));
    return args;
}

namespace {

bool MatchesNoCase(const std::string& text, size_t at, const std::string& what)
{
    // The caller passes at < text.size(), so the subtraction cannot wrap. An empty placeholder
    // never matches, which keeps the fill loop advancing.
    if (what.empty() || text.size() - at < what.size())
        return false;
    for (size_t i = 0; i < what.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(what[i])))
            return false;
    }
    return true;
}

} // namespace

// One pass per argument: inserted values are copied, never searched again, so a title that
// itself reads like a placeholder stays as it is.
void FillPlaceholders(std::vector<std::string>& args, const PlaceholderValues& values)
{
    for (std::string& arg : args) {
        std::string filled;
        size_t i = 0;
        while (i < arg.size()) {
            // The first entry in the values order wins, so when one placeholder is a prefix of
            // another, the longer one must come first.
            const auto match = std::find_if(values.begin(), values.end(),
                                            [&](const auto& entry) { return MatchesNoCase(arg, i, entry.first); });
            if (match != values.end()) {
                filled += match->second;
                i += match->first.size();
            } else {
                filled += arg[i++];
            }
        }
        arg = std::move(filled);
    }
}

} // namespace morvex::bass
