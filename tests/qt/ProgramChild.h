// The program run as a process of its own (tests/qt/child/ProgramChild.cpp),
// through QProcess: started with the environment put over the test's own,
// its output read line by line, ended from outside or waited for. The
// QProcess kills what still runs when it goes.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

// An empty value removes the variable.
inline std::unique_ptr<QProcess> Child_Start(const QString& program, const QStringList& args,
                                             const std::map<QString, QString>& env = {}) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : env) {
        if (value.isEmpty()) environment.remove(name);
        else environment.insert(name, value);
    }
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(program, args);
    child->waitForStarted();
    return child;
}

inline std::unique_ptr<QProcess> ProgramChild_Start(const QStringList& args, const std::map<QString, QString>& env) {
    return Child_Start(QStringLiteral(SYORI_PROGRAM_CHILD), args, env);
}

// The next line of its standard output without the line feed; nullopt when
// none comes within the time (or the process ended first).
inline std::optional<QString> Child_ReadLine(QProcess& child, int withinMs = 60000) {
    const QDeadlineTimer deadline(withinMs);
    while (!child.canReadLine())
        if (!child.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
    return QString::fromUtf8(child.readLine()).chopped(1);
}
