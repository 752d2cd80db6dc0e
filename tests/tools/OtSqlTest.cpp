/*
 * Feeds SQL to the ot-sql program on standard input and checks what it prints. Without -d the
 * program prints the PostgreSQL text of the statements; with -d it runs them on the test's own
 * database clone. The last test sends the statements of the catalogue through the same path, with
 * their parameters turned into -p arguments by commandLineValue.
 */
#include "ToolProcess.h"

#include <StatementCatalogue.h>
#include <TestDatabase.h>

#include <QDateTime>

#include <gtest/gtest.h>

TEST(OtSql, PrintsThePostgreSqlText)
{
    // A line with a lone slash ends a statement; the last one needs none.
    const ToolRun r = ToolRun::run(QStringLiteral("ot-sql"), {},
                                   "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT from DUAL\n/\n"
                                   "select SYSDATE \"Data\" from dual where :x = 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("COALESCE(korva.pkg_korva__get_no_insert(),'0')"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("DUAL"), Qt::CaseInsensitive)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("-- $1 = :X"))) << r.out.toStdString();
}

TEST(OtSql, RunsStatementsAndPrintsRowsOrTheServerError)
{
    testsupport::TestDatabase db;
    // Read from the clone, so the test holds whatever name the template carries.
    const QString name = db.scalar(QStringLiteral("select razao_social from korva_fis.empresa where codigo_empresa = 1"));
    const ToolRun r = ToolRun::run(
        QStringLiteral("ot-sql"), {QStringLiteral("-d"), db.conninfo(), QStringLiteral("-p"), QStringLiteral("EMPRESA=1")},
        "select CODIGO_EMPRESA, RAZAO_SOCIAL from KORVA_FIS.EMPRESA where CODIGO_EMPRESA = :EMPRESA\n/\n"
        "select * from korva.tabela_que_nao_existe\n");
    // One failing statement is enough for exit code 1, though the rows of the one before it are
    // still printed.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("CODIGO_EMPRESA | RAZAO_SOCIAL"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(name)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("(1 row)"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("tabela_que_nao_existe"))) << r.err.toStdString();
}

namespace {

// Writes a parameter as the tool's -p option takes it: dates and numbers bare, other text in
// single quotes, so abc becomes 'abc'. An empty value stays empty and gets no quotes.
QString commandLineValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Format 'f' with the shortest precision keeps the digits needed to read the same number back
    // and never writes an exponent.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    const QString text = value.toString();
    return text.isEmpty() ? text : QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

// Every statement the module sends translates and runs through the tool.
TEST(OtSql, RunsEveryStatementOfTheCatalogue)
{
    testsupport::TestDatabase db;
    for (const catalogue::CatalogueEntry &entry : catalogue::statementCatalogue()) {
        QStringList arguments{QStringLiteral("-d"), db.conninfo(QStringLiteral("ot_admin")), QStringLiteral("--rollback")};
        for (auto it = entry.params.cbegin(); it != entry.params.cend(); ++it)
            arguments << QStringLiteral("-p") << it.key() + QLatin1Char('=') + commandLineValue(it.value());
        const ToolRun r = ToolRun::run(QStringLiteral("ot-sql"), arguments, entry.sql.toUtf8());
        EXPECT_EQ(r.exitCode, 0) << entry.id.toStdString() << ": " << r.err.toStdString();
        EXPECT_FALSE(r.out.trimmed().isEmpty()) << entry.id.toStdString();
    }
}
