/*
 * Owns the shared connection and prepares its session whenever one is opened or re-established.
 * The constructor only installs the hooks, the parameters and the grid texts; it opens no
 * connection itself. Both set-up hooks end in SetUpSession and differ in the SessionStart value
 * they pass.
 */
#include "DataModule_Library.h"

#include "DatabaseAlias.h"
#include "FrameStatements.h"
#include "SessionSetUp.h"

#include <data/Query.h>

#include <QCoreApplication>
#include <QDir>

namespace frame {

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(const ModuleSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    Database1.setAlias(databaseAlias());
    Database1.setParams(designTimeParameters(settings));
    // The hooks capture this and read m_settings, the member copy, since the constructor's
    // argument may be a temporary. A non-empty refusal is thrown before connecting, with its text
    // as the error.
    Database1.setBeforeConnect([this](data::Database &) {
        if (!m_settings.refusal.isEmpty())
            throw data::DatabaseError(m_settings.refusal);
    });
    Database1.setAfterConnect([this](data::Database &db) { Database1AfterConnect(db); });
    Database1.setAfterReconnect([this](data::Database &db) { SetUpSession(db, m_settings, SessionStart::Reestablished); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Closed in the body, while the members the hooks refer to still exist.
    Database1.close();
}

QStringList TDataModule_Library::designTimeParameters(const ModuleSettings &settings)
{
    // Each entry is NAME=value; server, user and password come from the settings and the rest is
    // fixed.
    return {
        QStringLiteral("SERVER NAME=") + settings.serverName,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + settings.userName,
        QStringLiteral("PASSWORD=") + settings.password,
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate()
{
    // Anchored to the program's folder, so the working directory does not matter.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(GridLocalizer::fileName());
    cxLocalizer.load(path);
}

void TDataModule_Library::Database1AfterConnect(data::Database &database)
{
    SetUpSession(database, m_settings, SessionStart::Opened);
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    data::Query q;
    q.setDatabaseName(databaseAlias());
    q.setSql(Statements::setEmpresa());
    // The company is bound as a parameter, and execSql is used because the block returns no rows.
    q.paramByName(QStringLiteral("empresa")).setValue(empresa);
    q.execSql();
}

} // namespace frame
