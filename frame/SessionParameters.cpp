/*
 * Turns the host's session rows into name=value text and reads the language number from such a
 * value. The rows are deleted only after the text is complete, because the text is then their only
 * copy.
 */
#include "SessionParameters.h"

#include "FrameStatements.h"
#include "LanguageDispatcher.h"

#include <data/Database.h>
#include <data/Field.h>
#include <data/Query.h>

namespace frame {

QString ReadSessionParameters(data::Database &database)
{
    data::Query q;
    q.setDatabaseName(database.alias());
    q.setSql(Statements::sessionRows());
    q.open();

    QString text;
    // The two fields are looked up once and read the current row on each pass of the loop.
    const data::Field *name = q.fieldByName(QStringLiteral("NAME"));
    const data::Field *value = q.fieldByName(QStringLiteral("C_VALUE"));
    for (q.first(); !q.eof(); q.next()) {
        QString parameter = name->asString();
        parameter.remove(QStringLiteral("*BDE*"));
        text += parameter + QLatin1Char('=') + value->asString() + QLatin1Char('\n');
    }
    q.close();

    q.setSql(Statements::deleteSessionRows());
    q.execSql();
    return text;
}

int LanguageFromParameter(const QString &value)
{
    bool ok = false;
    // " 2 " gives 2, while "4", "2.5" and an empty text give 1.
    const int language = value.trimmed().toInt(&ok);
    if (!ok || language < LanguageDispatcher::Portuguese || language > LanguageDispatcher::English)
        return LanguageDispatcher::Portuguese;
    return language;
}

} // namespace frame
