// ot-sql: shows what the transfer-order module sends to PostgreSQL. It reads
// Oracle-dialect SQL on standard input (several statements separated by a
// line holding only "/") and prints the PostgreSQL text of each. With a
// connection string it also runs them and prints the rows as a table, or the
// server's error.
#include "ParameterValue.h"
#include "ResultTable.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/OracleDialect.h>
#include <data/Query.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Gathers lines until a separator and joins them again with newlines, so a statement keeps its own
// line layout. Pieces of nothing but white space are dropped, so two separators in a row add no
// empty statement.
QStringList splitStatements(const QString &input)
{
    QStringList statements;
    QStringList current;
    const auto flush = [&] {
        const QString text = current.join(QLatin1Char('\n'));
        if (!text.trimmed().isEmpty())
            statements << text;
        current.clear();
    };
    for (const QString &line : input.split(QLatin1Char('\n'))) {
        // Only a line that is "/" after trimming separates; a division inside a longer line stays
        // part of its statement.
        if (line.trimmed() == QLatin1String("/"))
            flush();
        else
            current << line;
    }
    // The last statement needs no separator after it.
    flush();
    return statements;
}

void printTranslation(QTextStream &out, const data::Translation &t)
{
    for (const data::TranslatedStatement &s : t.statements) {
        out << s.sql.trimmed() << ";\n";
        // The names are indexed from 0 but PostgreSQL numbers its placeholders from $1, so the
        // name at index 0 is listed as $1.
        for (int i = 0; i < s.paramNames.size(); ++i)
            out << "-- $" << (i + 1) << " = :" << s.paramNames.at(i) << '\n';
    }
}

void printError(QTextStream &out, const data::DatabaseError &e)
{
    // The stream has its own buffer and stderr does not go through it; without the flush an error
    // could appear before the translation it belongs to.
    out.flush();
    std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
}

// Decides between opening the query for its rows and executing it for a count. It looks at the
// translated text, and a block is never treated as a select.
bool isSelect(const data::Translation &t)
{
    if (t.isBlock || t.statements.isEmpty())
        return false;
    // Ten characters are enough for the longest word tested, SELECT. The opening parenthesis
    // covers a text such as "(select ...) union (select ...)".
    const QString head = t.statements.constFirst().sql.trimmed().left(10).toUpper();
    return head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH"))
           || head.startsWith(QLatin1Char('('));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the PostgreSQL text of Oracle-dialect SQL read on standard input "
        "(statements separated by a line with only \"/\"); with --db, runs it too."));
    parser.addHelpOption();
    const QCommandLineOption db({QStringLiteral("d"), QStringLiteral("db")},
                                QStringLiteral("libpq connection string: run the statements there."),
                                QStringLiteral("conninfo"));
    const QCommandLineOption param({QStringLiteral("p"), QStringLiteral("param")},
                                   QStringLiteral("Parameter value NAME=VALUE (number, yyyy-mm-dd[ hh:mm:ss] date, "
                                                  "'quoted' or other text; empty is null). Repeatable."),
                                   QStringLiteral("name=value"));
    const QCommandLineOption rollback(QStringLiteral("rollback"),
                                      QStringLiteral("Run everything in one transaction and roll it back at the end."));
    parser.addOptions({db, param, rollback});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream in(stdin);
    const QStringList statements = splitStatements(in.readAll());

    // Without a connection string the texts are only translated. A failing one sets the exit
    // status to 1 and the loop goes on with the next.
    if (!parser.isSet(db)) {
        int status = 0;
        for (const QString &s : statements) {
            try {
                printTranslation(out, data::OracleDialect::translate(s));
            } catch (const data::DatabaseError &e) {
                printError(out, e);
                status = 1;
            }
        }
        return status;
    }

    data::Database database;
    database.setAlias(QStringLiteral("ot_sql"));
    database.setParams({QStringLiteral("SERVER NAME=") + parser.value(db)});
    int status = 0;
    // If the transaction cannot be started the program stops here, since the statements would
    // otherwise run with nothing to roll back.
    if (parser.isSet(rollback)) {
        try {
            database.startTransaction();
        } catch (const data::DatabaseError &e) {
            printError(out, e);
            return 1;
        }
    }
    for (const QString &s : statements) {
        try {
            const data::Translation t = data::OracleDialect::translate(s);
            printTranslation(out, t);
            out.flush();
            data::Query q;
            // The alias set on the database above is what ties this query to it.
            q.setDatabaseName(database.alias());
            // The query receives the Oracle text as read; the translation made above serves for
            // printing and for choosing how to run it.
            q.setSql(s.split(QLatin1Char('\n')));
            for (const QString &assignment : parser.values(param)) {
                // The cut is at the first "=", so "P=a=b" gives the name P and the value "a=b".
                // Without any "=" the value is empty and becomes null.
                const QString name = assignment.section(QLatin1Char('='), 0, 0);
                // The same assignments are offered to each statement, so a name this one does not
                // have is skipped.
                if (data::Param *p = q.params().findByName(name))
                    p->setValue(ParameterValue::parse(assignment.section(QLatin1Char('='), 1)));
            }
            if (isSelect(t)) {
                q.open();
                ResultTable::print(out, q);
            } else {
                out << "OK, " << q.execSql() << " row(s) affected\n";
            }
        } catch (const data::DatabaseError &e) {
            printError(out, e);
            status = 1;
        }
        out << '\n';
    }
    // Failed statements are caught inside the loop, so the rollback is reached after them too.
    if (parser.isSet(rollback) && database.inTransaction())
        database.rollback();
    return status;
}
