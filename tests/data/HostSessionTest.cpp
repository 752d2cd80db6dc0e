// The layer on a connection whose session settings the host chose: every
// value reads and writes as under the server's defaults, and nothing the layer
// does leaves a setting of the host's changed.
#include "DataFixture.h"

#include <data/Field.h>

#include <QCoreApplication>

namespace {

// The three pointers are not owned and must outlive the struct, as the string literals in
// everyHostSession() do. dateStyle owns its bytes because it is joined at run time, "ISO" and
// "DMY" giving "ISO, DMY".
struct HostSettings
{
    QByteArray dateStyle;
    const char *encoding;
    const char *timeZone;
    const char *standardStrings;

    QString set() const
    {
        // The four-argument arg() fills the markers in one pass. Values go between the quotes
        // unescaped, so none may hold a quote. jit and plan_cache_mode are the same in each
        // combination.
        return QStringLiteral("set DateStyle = '%1'; set client_encoding = '%2'; set TimeZone = '%3'; "
                              "set standard_conforming_strings = %4; set jit = on; set plan_cache_mode = auto")
            .arg(QString::fromLatin1(dateStyle), QLatin1String(encoding), QLatin1String(timeZone),
                 QLatin1String(standardStrings));
    }
};

std::vector<HostSettings> everyHostSession()
{
    // 4 styles x 2 orders x 3 encodings x 2 zones x 2 string modes make 96 combinations.
    std::vector<HostSettings> all;
    for (const char *style : {"ISO", "SQL", "Postgres", "German"})
        for (const char *order : {"DMY", "MDY"})
            for (const char *encoding : {"UTF8", "WIN1252", "LATIN1"})
                for (const char *zone : {"UTC", "America/Sao_Paulo"})
                    for (const char *strings : {"on", "off"})
                        all.push_back({QByteArray(style) + ", " + order, encoding, zone, strings});
    return all;
}

// Every setting the host may have chosen, as the server says it now.
const QString kSettingsNow = QStringLiteral(
    "select current_setting('DateStyle') || '|' || current_setting('client_encoding') || '|' || "
    "current_setting('TimeZone') || '|' || current_setting('standard_conforming_strings') || '|' || "
    "current_setting('jit') || '|' || current_setting('plan_cache_mode') || '|' || current_setting('lc_numeric')");

// A text every client encoding of the table holds (LATIN1 has no euro sign).
const QString kAccented = QStringLiteral("Ação nº 5: peça º ª ç Ç é '\\'");
const QString kEuro = QStringLiteral("€ 12,50 ç");

class HostSession : public DataFixture
{
protected:
    HostSession()
    {
        // The instant carries its own offset, so the session's TimeZone does not change what is
        // stored. Row 1 stays for the whole test; id 2 is left free for actions().
        db.exec(QStringLiteral("create table host_values (id int primary key, texto varchar(80), quando timestamp(0), "
                               "instante timestamptz, dia date, valor numeric(12,3));"
                               "insert into host_values values (1, 'Observação: ç º \\ ''x''', '2024-02-03 04:05:06', "
                               "'2018-11-10 12:00:00+00', '2024-12-31', 1234.567)"));
    }

    // What the layer reads and writes, as texts to compare.
    QStringList actions(bool euro)
    {
        // The tests rely on the positions: 0 to 6 are the selected columns, 7 the text read back,
        // 8 and 9 the timestamp and the number, 10 the stored bytes.
        QStringList seen;
        // The row's 3 February lies between the bounds of 1 and 28 February. Read with day and
        // month swapped it would be 2 March, outside them, and recordCount() would be 0.
        auto q = query({QStringLiteral("select TEXTO, QUANDO, INSTANTE, DIA, VALOR, 'a''b\\c' LITERAL, :P BOUND"),
                        QStringLiteral("from host_values where QUANDO between :DE and :ATE and TEXTO like 'Obs%'")});
        q->paramByName(QStringLiteral("P")).setValue(kAccented);
        q->paramByName(QStringLiteral("DE")).setValue(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
        q->paramByName(QStringLiteral("ATE")).setValue(QDate(2024, 2, 28));
        q->setFetchInPages(true); // a cursor in a transaction of its own
        q->open();
        q->fetchAll();
        EXPECT_EQ(q->recordCount(), 1);
        for (const char *name : {"TEXTO", "QUANDO", "INSTANTE", "DIA", "VALOR", "LITERAL", "BOUND"})
            seen << q->fieldByName(QString::fromLatin1(name))->value().toString();
        q->close();

        // Written in a transaction, read back, and stored as typed.
        const QString text = euro ? kAccented + kEuro : kAccented;
        data::Params params;
        params.add(QStringLiteral("T"), text);
        params.add(QStringLiteral("D"), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        params.add(QStringLiteral("V"), 9876.5);
        database.startTransaction();
        database.execute(QStringLiteral("insert into host_values (id, texto, quando, valor) values (2, :T, :D, :V)"),
                         params);
        database.commit();
        // The server encodes the stored text as hex, plain ASCII in each client encoding, so ç
        // must come back as c3a7. This finds a text damaged in writing that the same mistake in
        // reading would hide.
        const data::Result r = database.execute(QStringLiteral(
            "select texto, quando, valor, encode(convert_to(texto, 'UTF8'), 'hex') from host_values where id = 2"));
        // A fixed word stands for a match, so runs with and without the euro sign give equal
        // lists; on a mismatch the actual text shows in the failure.
        seen << (r.value(0, 0).toString() == text ? QStringLiteral("read back") : r.value(0, 0).toString());
        seen << r.value(0, 1).toString() << r.value(0, 2).toString();
        seen << (r.value(0, 3).toString().toLatin1() == text.toUtf8().toHex() ? QStringLiteral("stored")
                                                                              : r.value(0, 3).toString());
        // The next call inserts id 2 again and would otherwise break the primary key.
        database.execute(QStringLiteral("delete from host_values where id = 2"));
        return seen;
    }

    // The texts of actions() as one line, readable in a failure.
    std::string line(bool euro) { return actions(euro).join(QStringLiteral(" | ")).toStdString(); }

    QString settingsNow() { return db.scalar(kSettingsNow); }
};

} // namespace

TEST_F(HostSession, ValuesAreTheSameUnderEverySettingTheHostChoseAndTheSettingsStay)
{
    const QStringList expected = actions(true);
    // The reference must itself be right, or each combination could agree with a wrong one.
    ASSERT_EQ(expected.at(7), QStringLiteral("read back"));
    ASSERT_EQ(expected.at(10), QStringLiteral("stored"));
    for (const HostSettings &host : everyHostSession()) {
        SCOPED_TRACE(host.set().toStdString());
        db.exec(host.set());
        // Taken after the host's settings and read back from the server, so both sides of the
        // comparison have the server's own spelling.
        const QString before = settingsNow();
        EXPECT_EQ(line(QLatin1String(host.encoding) != QLatin1String("LATIN1")), expected.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(settingsNow().toStdString(), before.toStdString());
        // Puts the session back to its starting values, so that no combination builds on the one
        // before.
        db.exec(QStringLiteral("reset all"));
    }
}

TEST_F(HostSession, ASettingTheHostChangesBetweenTwoStatementsIsReadAsItIsThen)
{
    const QStringList expected = actions(true);
    db.exec(QStringLiteral("set DateStyle = 'SQL, MDY'; set client_encoding = 'WIN1252'"));
    auto q = query({QStringLiteral("select TEXTO, QUANDO from host_values where ID = 1")});
    // Opened under "SQL, MDY", the timestamp's text form is 02/03/2024. The fields are read only
    // after the session has moved to day-first German, under which the same digits would mean 2
    // March.
    q->open();
    db.exec(QStringLiteral("set DateStyle = 'German, DMY'; set client_encoding = 'LATIN1'; "
                           "set standard_conforming_strings = off"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("TEXTO"))->asString().toStdString(), expected.at(0).toStdString());
    EXPECT_EQ(q->fieldByName(QStringLiteral("QUANDO"))->value().toString().toStdString(), expected.at(1).toStdString());
    EXPECT_EQ(line(false), expected.join(QStringLiteral(" | ")).toStdString());
}

TEST_F(HostSession, ATextTheClientEncodingCannotHoldIsRefusedNotStoredChanged)
{
    db.exec(QStringLiteral("set client_encoding = 'LATIN1'"));
    data::Params params;
    params.add(QStringLiteral("T"), kEuro);
    EXPECT_THROW(database.execute(QStringLiteral("insert into host_values (id, texto) values (3, :T)"), params),
                 data::DatabaseError);
    // Only the fixture's row remains: the refused insert left nothing behind, not even a row with
    // a replacement character.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from host_values")), QStringLiteral("1"));
}
