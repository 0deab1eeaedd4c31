#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace cli {

// One positional argument of a tool: its name, what it is, whether it may be left out and
// whether it may be given more than once (the last one only).
struct Positional {
    const char* name;
    const char* description;
    bool optional = false;
    bool repeated = false;
};

// The command line of a tool, read with QCommandLineParser: --help prints the description, the
// options and the arguments and ends the program; an unknown option, a missing option value or a
// wrong number of arguments prints the error and the help to standard error and ends it with 2.
class ToolCommandLine {
public:
    ToolCommandLine(const char* description, std::initializer_list<Positional> positionals,
                    std::initializer_list<QCommandLineOption> options = {});

    // Reads the application's arguments; returns only when they are usable.
    void process(const QCoreApplication& app);

    // The positional arguments given (the optional ones may be missing at the end).
    const QStringList& arguments() const { return arguments_; }
    QString argument(int index, const QString& otherwise = {}) const;
    bool isSet(const QString& option) const { return parser_.isSet(option); }
    QString value(const QString& option) const { return parser_.value(option); }
    QStringList values(const QString& option) const { return parser_.values(option); }
    // The options found, in the order they were given.
    QStringList optionNames() const { return parser_.optionNames(); }

    // Ends the program as for a wrong command line, with `error` first.
    [[noreturn]] void fail(const QString& error) const;
    // A whole decimal number in [0, 2^64), or the program ends with an error naming `what`.
    std::uint64_t number(const QString& text, const char* what) const;

private:
    QCommandLineParser parser_;
    int required_ = 0, allowed_ = 0;
    QStringList arguments_;
};

}  // namespace cli
