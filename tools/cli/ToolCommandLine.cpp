/*
 * Turns a tool's declared arguments into a QCommandLineParser set-up and ends the program when the
 * command line does not fit it. The constructor registers the options and works out how many
 * positional arguments are needed and allowed. Calling process() must come next, as it parses the
 * options and fills the list that the getters read.
 */
#include "ToolCommandLine.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace cli {

ToolCommandLine::ToolCommandLine(const char* description, std::initializer_list<Positional> positionals,
                                 std::initializer_list<QCommandLineOption> options) {
    parser_.setApplicationDescription(QString::fromUtf8(description));
    parser_.addHelpOption();
    for (const QCommandLineOption& option : options) parser_.addOption(option);
    for (const Positional& p : positionals) {
        const QString name = QString::fromUtf8(p.name);
        QString syntax = p.optional ? "[" + name + "]" : name;
        if (p.repeated) syntax += "...";
        parser_.addPositionalArgument(name, QString::fromUtf8(p.description), syntax);
        // INT_MAX lifts the upper limit. A positional declared after a repeated one would overflow
        // this sum, so the repeated one must be last.
        allowed_ = p.repeated ? INT_MAX : allowed_ + 1;
        if (!p.optional) ++required_;
    }
}

void ToolCommandLine::process(const QCoreApplication& app) {
    if (!parser_.parse(app.arguments())) fail(parser_.errorText());
    // Asked before the count is checked, so --help works without the required arguments.
    if (parser_.isSet(QStringLiteral("help"))) parser_.showHelp(0);
    arguments_ = parser_.positionalArguments();
    if (arguments_.size() < required_ || arguments_.size() > allowed_)
        fail(arguments_.size() < required_ ? QStringLiteral("missing arguments") : QStringLiteral("too many arguments"));
}

QString ToolCommandLine::argument(int index, const QString& otherwise) const {
    // Only the upper end is checked: index must not be negative.
    return index < arguments_.size() ? arguments_[index] : otherwise;
}

void ToolCommandLine::fail(const QString& error) const {
    std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(QCoreApplication::applicationName()), qPrintable(error),
                 qPrintable(parser_.helpText()));
    std::exit(2);
}

std::uint64_t ToolCommandLine::number(const QString& text, const char* what) const {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    // Qt's conversion accepts "+5", hence the separate test for the sign.
    if (!ok || text.startsWith('+')) fail(QStringLiteral("%1 is not a whole number: %2").arg(QString::fromUtf8(what), text));
    return value;
}

}  // namespace cli
