#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

// A private folder for the per-user settings of one test.
class ConfigDir
{
public:
    // In `base` if given, such as a folder in memory for a test that writes often.
    explicit ConfigDir(const QString &base = {})
        : dir(base.isEmpty() ? QTemporaryDir() : QTemporaryDir(base + "/jadeleaf-XXXXXX"))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    }

    QString file() const { return dir.filePath(QStringLiteral("Projects/Jadeleaf_3.2_en.conf")); }

    void write(const QByteArray &contents) const
    {
        QDir(dir.path()).mkpath(QStringLiteral("Projects"));
        QFile out(file());
        out.open(QIODevice::WriteOnly);
        out.write(contents);
    }

    QByteArray contents() const
    {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Makes the settings file unwritable, for root too where the file system allows it.
    bool makeReadOnly() const
    {
        QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        if (geteuid() != 0)
            return true;
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {"+i", file()}) == 0;
        return m_immutable;
    }

    ~ConfigDir()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {"-i", file()});
    }

    QTemporaryDir dir;

private:
    mutable bool m_immutable = false;
};
