#include "app/CommandLine.h"

#include "Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

TCommandLineAction ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform); read them as words,
    // not as bundles of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments))
        return TCommandLineAction::Refuse;
    if (parser.isSet(help))
        return TCommandLineAction::ShowHelp;
    if (parser.isSet(version))
        return TCommandLineAction::ShowVersion;
    return TCommandLineAction::Run;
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
