#include "app/CommandLine.h"

#include "Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>

namespace {

// The options that QGuiApplication and QApplication document and take out
// of the line themselves (-display and -geometry on X11), without their
// dash: those followed by a value, and those without one (-qmljsdebugger
// takes its value only as -qmljsdebugger=port).
constexpr std::array QtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
};
constexpr std::array QtFlags{"reverse", "widgetcount", "qmljsdebugger"};

template <std::size_t N>
bool Names(const std::array<const char*, N>& names, const QString& word)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return word == QLatin1String(name); });
}

// The line without Qt's own options and their values. Qt reads "-name"
// and "--name" alike, and some options also as "-name=value".
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            rest.append(argument);
            continue;
        }
        QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            word.truncate(equals);
            if (Names(QtOptionsWithValue, word) || Names(QtFlags, word))
                continue;
        } else if (Names(QtOptionsWithValue, word) && i + 1 < arguments.size()) {
            ++i;
            continue;
        } else if (Names(QtFlags, word)) {
            continue;
        }
        rest.append(argument);
    }
    return rest;
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Single-dash words (-platform) are read as words, not as bundles of
    // one-letter options, as Qt reads its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(WithoutQtOptions(arguments)))
        return {TCommandLineAction::Refuse, "hueharvester: " + parser.errorText().toStdString() + "\n"};
    if (parser.isSet(help))
        return {TCommandLineAction::ShowHelp, {}};
    if (parser.isSet(version))
        return {TCommandLineAction::ShowVersion, {}};
    return {};
}

std::string VersionText()
{
    return std::string(HueHarvesterProductName) + " " + HueHarvesterVersion + "\n";
}

std::string HelpText()
{
    return std::string("Usage: hueharvester [options]\n")
           + HueHarvesterProductName + " picks colours from the screen and keeps them as text.\n"
           + "\n"
             "Options:\n"
             "  -h, --help     Shows this help.\n"
             "  -v, --version  Shows the version.\n"
             "\n"
             "Qt's own options, such as -platform <name> or -style <style>, work too.\n";
}
