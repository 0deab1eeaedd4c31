#pragma once
#include <QString>
#include <QStringList>

namespace packagetest {

// The keys of a desktop entry file's [Desktop Entry] group that starting a program needs, read
// as the freedesktop.org desktop entry format has it: the Exec line split into the program and its
// arguments, quoting and escapes undone, field codes (%f, %U, ...) dropped.
class DesktopEntry {
public:
    // Reads the file; false with a reason in error() when it cannot be read or has no Exec key.
    bool read(const QString& path);
    bool parse(const QString& text);

    QString name() const { return name_; }
    // The program first, then its arguments.
    QStringList command() const { return command_; }
    QString error() const { return error_; }

    // A string value with its escapes (\s, \n, \t, \r, \\) undone.
    static QString unescape(const QString& value);
    // An unescaped Exec value split into words; false when a quote is left open.
    static bool splitExec(const QString& exec, QStringList* words);

private:
    QString name_;
    QStringList command_;
    QString error_;
};

}  // namespace packagetest
