/*
 * Turns the text of a desktop entry into a name and a list of command words. read() loads the file
 * and hands its text to parse(), which keeps the last Name and Exec of the main group and passes
 * Exec through unescape() and then splitExec(). The results stay in the object until the next
 * parse(), and error_ has a meaning only after a call that returned false.
 */
#include "DesktopEntry.h"

#include <QFile>

namespace packagetest {

bool DesktopEntry::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = path + ": " + file.errorString();
        return false;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

bool DesktopEntry::parse(const QString& text) {
    name_.clear();
    command_.clear();
    QString group, exec;
    bool hasExec = false;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            group = line;
            continue;
        }
        if (group != QLatin1String("[Desktop Entry]")) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Name")) name_ = value;
        if (key == QLatin1String("Exec")) {
            exec = unescape(value);
            hasExec = true;
        }
    }
    if (!hasExec) {
        error_ = QStringLiteral("no Exec key in the [Desktop Entry] group");
        return false;
    }
    // An empty Exec value splits without error into no words at all, so emptiness is tested too:
    // success means there is a program to start.
    if (!splitExec(exec, &command_) || command_.isEmpty()) {
        error_ = QStringLiteral("cannot split the Exec line: ") + exec;
        command_.clear();
        return false;
    }
    return true;
}

QString DesktopEntry::unescape(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar c = value[++i];
        out += c == 's' ? QChar(' ') : c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c == 'r' ? QChar('\r') : c;
    }
    return out;
}

bool DesktopEntry::splitExec(const QString& exec, QStringList* words) {
    words->clear();
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == '"') {
            // The opening quote alone begins a word, so "" yields an empty argument, and quoted
            // text joins what touches it: a"b c"d is the one word ab cd.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words->append(word);
            word.clear();
            inWord = false;
        } else if (c == '%' && i + 1 < exec.size()) {
            // %% is a percent sign; any other field code stands for files or URLs, of which
            // a start from the menu passes none.
            if (exec[++i] == '%') word += '%';
            // A dropped field code starts no word: game %U gives one word, while --file=%f leaves
            // --file= because that word had already begun.
            inWord = inWord || exec[i] == '%';
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return false;
    if (inWord) words->append(word);
    return true;
}

}  // namespace packagetest
