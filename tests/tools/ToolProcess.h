#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

// Runs one of the project's programs and keeps what it printed.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;

    // Without a display: no platform is named and no X or Wayland display is set.
    static ToolRun run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                       bool display = true)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        }
        static QTemporaryDir runtimeDir; // Qt warns on standard error without one
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(OT_BIN_DIR "/") + program, arguments);
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        ToolRun r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
};
