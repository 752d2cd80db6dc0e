/*
 * Checks that generated texts stay plain data when they pass through the criteria dialog and the
 * SQL translation. runHostileInputs starts a worker process and reads one verdict line per input;
 * when the process dies or stalls, it blames the first input without a verdict and starts a new
 * worker after it. Inside the worker, each text is rebuilt from seed and index, so both sides need
 * to share only numbers. A statement built with the text is reduced to a token shape and compared
 * with the shape of one built with a plain value.
 */
#include "HostileInput.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/OracleDialect.h>
#include <data/Query.h>
#include <data/Result.h>
#include <data/SqlTokenizer.h>
#include <frame/DatabaseAlias.h>
#include <frame/SessionSetUp.h>
#include <framework/CriteriaValue.h>
#include <framework/TF_FiltroGlobal2.h>
#include <widgets/MessageService.h>

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <libpq-fe.h>

namespace {

// hostileText draws from this list by position and size, so adding, removing or moving a piece
// changes the texts that a given seed and index produce.
const QStringList kPieces{
    QStringLiteral("'"), QStringLiteral("''"), QStringLiteral("\\"), QStringLiteral("\\'"), QStringLiteral("\""),
    QStringLiteral(";"), QStringLiteral("--"), QStringLiteral("/*"), QStringLiteral("*/"), QStringLiteral("$$"),
    QStringLiteral("$1"), QStringLiteral(":1"), QStringLiteral(":NOME"), QStringLiteral("%"), QStringLiteral("_"),
    QStringLiteral("("), QStringLiteral(")"), QStringLiteral(","), QStringLiteral("||"), QStringLiteral(" or 1=1"),
    QStringLiteral("' or '1'='1"), QStringLiteral("'); delete from korva_pcp.ordem_transferencia; --"),
    QStringLiteral("E'\\x27"), QStringLiteral("\n"), QStringLiteral("\t"), QStringLiteral("ç"), QStringLiteral("ã"),
    QStringLiteral("€"), QStringLiteral("😀"), QStringLiteral("\u00A0"), QStringLiteral("NULL"),
    QStringLiteral("select"), QStringLiteral("END;"), QStringLiteral("BEGIN"), QStringLiteral("/"),
    QStringLiteral("(+)"), QStringLiteral("SYSDATE"), QStringLiteral("dual"), QStringLiteral("\r\n"),
    QStringLiteral("chr(39)"), QStringLiteral("\\\\"), QStringLiteral("01/02/2024"), QStringLiteral("12,5"),
    QStringLiteral("-3.25"), QStringLiteral("1e9"), QStringLiteral("U&'\\0027'"),
};

// Where a value goes in the criteria dialog: a text, a number and a date column.
const QStringList kFields{QStringLiteral("MOTIVO_CANCELAMENTO"), QStringLiteral("CODIGO_EMPRESA"),
                          QStringLiteral("MOTIVO_CANCELAMENTO"), QStringLiteral("DATA_EMBARQUE")};
// A value the dialog accepts for the field and operator: the shape to compare with.
QString plainValue(const QString &field, const QString &op)
{
    // This test comes before the field tests, so DATA_EMBARQUE with DENTRO gets 1 and not a date;
    // only the text column needs its own quotes here.
    if (op == QLatin1String("DENTRO"))
        return field == QLatin1String("MOTIVO_CANCELAMENTO") ? QStringLiteral("'x'") : QStringLiteral("1");
    if (field == QLatin1String("CODIGO_EMPRESA"))
        return QStringLiteral("1");
    if (field == QLatin1String("DATA_EMBARQUE"))
        return QStringLiteral("01/01/2020");
    return QStringLiteral("x");
}

QStringList criteriaOperators()
{
    // judge takes a remainder by this list's size, so at least one operator must be left after the
    // removal.
    QStringList ops = framework::TF_FiltroGlobal2::operadores();
    ops.removeAll(QStringLiteral("NULO")); // takes no value
    return ops;
}

// The statement as the server reads it with standard_conforming_strings off,
// where a backslash escapes the next character in any literal: each literal
// (an escape literal E'...' too) becomes 'x', so that a backslash that ended a
// literal early shows in the shape. Empty when a literal does not end.
QString asServerReadsIt(const QString &sql)
{
    QString out;
    const qsizetype n = sql.size();
    // Looking past the end gives a null character, which matches none of the markers, so the
    // lookahead tests need no bounds check of their own.
    const auto at = [&](qsizetype i) { return i < n ? sql.at(i) : QChar(); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == u'-' && at(i + 1) == u'-') { // a line comment ends the line
            const qsizetype end = sql.indexOf(u'\n', i);
            if (end < 0)
                break;
            // The index stops on the newline and the loop's own step moves past it. The newline is
            // put back so that the words on either side of the comment stay apart.
            i = end;
            out += u'\n';
            continue;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return {};
            i = end + 1;
            out += u' ';
            continue;
        }
        // An apostrophe inside a quoted name must not open a literal, hence the copy in one piece.
        // A doubled quote inside the name is read as two names side by side, which gives the same
        // text.
        if (c == u'"') { // a quoted name, as it is
            const qsizetype end = sql.indexOf(u'"', i + 1);
            if (end < 0)
                return {};
            out += sql.mid(i, end - i + 1);
            i = end;
            continue;
        }
        // The E counts as a prefix only when it does not end a longer word: in NOME'x' it belongs
        // to the name, and the apostrophe opens an ordinary literal.
        const bool escapePrefix = (c == u'E' || c == u'e') && at(i + 1) == u'\''
            && (i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == u'_'));
        if (c != u'\'' && !escapePrefix) {
            out += c;
            continue;
        }
        qsizetype j = escapePrefix ? i + 2 : i + 1;
        // Finds the closing quote. In 'a\'b' the backslash skips the second apostrophe and the
        // third ends the literal; in 'a''b' the doubled pair is skipped as one. For '\' nothing is
        // left to close it, so j reaches n and the result is empty.
        for (;; ++j) {
            if (j >= n)
                return {};
            if (sql.at(j) == u'\\') {
                ++j;
            } else if (sql.at(j) == u'\'') {
                if (at(j + 1) != u'\'')
                    break;
                ++j;
            }
        }
        out += QStringLiteral("'x'");
        i = j;
    }
    return out;
}

// The statement's shape: its tokens without blanks, any literal (a signed
// number included) or list of literals one token, so that only what a value
// changed shows.
QString shapeOf(const QString &translatedSql)
{
    // PostgreSQL's positional parameters read as binds of the dialect.
    QString sql = asServerReadsIt(translatedSql);
    // A fixed text stands in for the shape, so it differs from that of a well-formed statement. An
    // empty statement gets it as well.
    if (sql.isEmpty())
        return QStringLiteral("a literal that does not end");
    // Done after the literals have become 'x', so a $1 that was part of a value is already gone
    // and cannot pass for a parameter.
    sql.replace(QRegularExpression(QStringLiteral("\\$(\\d+)")), QStringLiteral(":B\\1"));
    QStringList shape;
    QList<data::SqlToken> tokens = data::SqlTokenizer::tokenize(sql);
    // With the blanks gone, isSign can look at the direct neighbours i - 1 and i + 1.
    tokens.removeIf([](const data::SqlToken &t) { return t.kind == data::SqlToken::Space; });
    // Tells a sign from an operator. In "= -3.25" the minus follows an operator and belongs to the
    // number; in "X - 1" it follows a word and stays in the shape. AND, BETWEEN and IN are words
    // after which a value starts, so a minus there is a sign too.
    const auto isSign = [&](qsizetype i) {
        const data::SqlToken &t = tokens.at(i);
        const QString text = sql.mid(t.pos, t.len);
        const bool afterValue = i > 0
            && (tokens.at(i - 1).kind == data::SqlToken::Number || tokens.at(i - 1).kind == data::SqlToken::String
                || tokens.at(i - 1).kind == data::SqlToken::RParen || tokens.at(i - 1).kind == data::SqlToken::QuotedIdent
                || (tokens.at(i - 1).kind == data::SqlToken::Word
                    && !QStringList{QStringLiteral("AND"), QStringLiteral("BETWEEN"), QStringLiteral("IN")}.contains(
                        sql.mid(tokens.at(i - 1).pos, tokens.at(i - 1).len).toUpper())));
        return t.kind == data::SqlToken::Operator && (text == QLatin1String("-") || text == QLatin1String("+"))
               && !afterValue && i + 1 < tokens.size() && tokens.at(i + 1).kind == data::SqlToken::Number;
    };
    // True from a literal until the next token that is neither a literal, a comma nor a sign. "IN
    // (1, -2, 3)" therefore becomes "IN ( L )", the same as "IN (1)", however many values the list
    // holds.
    bool inList = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const data::SqlToken &t = tokens.at(i);
        if (isSign(i))
            continue; // part of the number that follows
        // The empty text is Oracle's NULL: the translation writes it so.
        const bool literal = t.kind == data::SqlToken::String || t.kind == data::SqlToken::Number
            || (t.kind == data::SqlToken::Word && sql.mid(t.pos, t.len).compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0);
        if (literal || (inList && t.kind == data::SqlToken::Comma)) {
            if (!inList)
                shape << QStringLiteral("L");
            inList = literal || inList;
            continue;
        }
        inList = false;
        // Words are put in upper case so that a difference in case alone does not count as a
        // changed structure.
        shape << (t.kind == data::SqlToken::Word ? sql.mid(t.pos, t.len).toUpper() : sql.mid(t.pos, t.len));
    }
    return shape.join(QLatin1Char(' '));
}

// Statements are joined with a semicolon, so a value that splits one statement in two adds tokens
// to the shape.
QString translated(const QStringList &lines)
{
    QStringList out;
    for (const data::TranslatedStatement &s : data::OracleDialect::translate(lines.join(QLatin1Char('\n'))).statements)
        out << s.sql;
    return out.join(QStringLiteral(" ; "));
}

class Worker
{
public:
    // Takes over a connection that the caller opened and still has to close. The handler keeps a
    // pointer to this object, so no message box may come up after the object is gone.
    explicit Worker(PGconn *conn)
    {
        m_db.setAlias(frame::databaseAlias());
        m_db.attach(conn);
        // The session set-up must come before the setting below: the later one wins, and
        // asServerReadsIt reads statements by the rule with the setting off.
        frame::SetUpSession(m_db, frame::ModuleSettings{}, frame::SessionStart::Adopted);
        // The host goes back to the old rule for its own statements.
        PQclear(PQexec(conn, "set standard_conforming_strings = off"));
        // Answers each box at once, as nobody is there to click, and keeps its text for the
        // verdict on a refused text criterion.
        widgets::MessageService::setHandler([this](const widgets::MessageService::Message &m) {
            m_boxes << m.text;
            return QMessageBox::Ok;
        });
    }

    // "ok", "refused" or "changed: ..."
    QString judge(const QString &value, int index)
    {
        // Raw text through the translation: it must come back, whatever it is.
        for (const QString &raw : {value, QStringLiteral("select ") + value + QStringLiteral(" from dual")}) {
            // The result is dropped and an exception is accepted: this step looks for a crash or
            // an endless loop, which the parent process notices.
            try {
                data::OracleDialect::translate(raw);
            } catch (const std::exception &) {
            }
        }
        const QString roundTrip = literalRoundTrip(value);
        if (!roundTrip.isEmpty())
            return QStringLiteral("changed: literal ") + roundTrip;
        const QStringList ops = criteriaOperators();
        // The remainder picks the field and the quotient the operator: index 6 gives field 6 % 4 =
        // 2, MOTIVO_CANCELAMENTO, and operator 6 / 4 = 1, the second. All pairs are covered after
        // four times as many inputs as there are operators. The text column stands in the list
        // twice and so gets half of the inputs.
        return criterion(kFields.at(index % kFields.size()), ops.at((index / kFields.size()) % ops.size()), value);
    }

private:
    // The shared quoting function's literal, run through the translation and
    // the server, reads back as the value; a bound parameter too.
    QString literalRoundTrip(const QString &value)
    {
        const auto sql = [](const QString &v) {
            return QStringLiteral("select ") + framework::CriteriaValue::text(v) + QStringLiteral(" V, :P P from dual");
        };
        // Compared before anything is executed, so a text that broke out of its literal returns
        // here and is not sent to the server.
        if (shapeOf(translated({sql(value)})) != shapeOf(translated({sql(QStringLiteral("x"))})))
            return QStringLiteral("shape");
        try {
            data::Params params;
            params.add(QStringLiteral("P"), value);
            const data::Result r = m_db.execute(sql(value), params);
            // Column 0 is the quoted literal and column 1 the bound parameter; both must give the
            // same text back.
            for (int c = 0; c < 2; ++c) {
                if (r.value(0, c).toString() != value)
                    return QStringLiteral("read back differently");
            }
        } catch (const data::DatabaseError &e) {
            // judge puts "changed: literal" in front of this, so the parent counts it as changed
            // and not as refused.
            return QStringLiteral("refused by the server: ") + e.primary();
        }
        return {};
    }

    // Fills in one criterion as a user would, confirms it and returns the resulting statement, or
    // an empty list when the dialog ended without OK.
    QStringList filtered(const QString &field, const QString &op, const QString &value)
    {
        data::Query main;
        main.setDatabaseName(frame::databaseAlias());
        main.setSql({QStringLiteral("select ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, DATA_EMBARQUE, MOTIVO_CANCELAMENTO"),
                     QStringLiteral("from KORVA_PCP.ORDEM_TRANSFERENCIA"), QStringLiteral("/* Clausula WHERE */"),
                     QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by 1")});
        main.open();
        framework::TF_FiltroGlobal2 dialog(nullptr);
        dialog.Q_Criterio.append();
        dialog.Q_Criterio.fieldByName(QStringLiteral("CAMPO"))->setValue(field);
        dialog.Q_Criterio.fieldByName(QStringLiteral("OPERADOR"))->setValue(op);
        dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR1"))->setValue(value);
        // Both value fields get the text, so an operator that takes two values is tried with it in
        // each place.
        dialog.Q_Criterio.fieldByName(QStringLiteral("VALOR2"))->setValue(value);
        dialog.Q_Criterio.post();
        // Queued before Filtro is called, since the timer fires only once an event loop runs. With
        // the dialog as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.B_OK1Click(); });
        // A refused value shows the dialog again, to be corrected: cancelled.
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
            // The check waits one more turn of the event loop, because at the moment of the signal
            // a refused dialog has not yet been shown again.
            QTimer::singleShot(0, &dialog, [&dialog] {
                if (dialog.isVisible())
                    dialog.B_Cancela1Click();
            });
        });
        // Emptied for each run, so the texts quoted in a verdict belong to this value only.
        m_boxes.clear();
        dialog.Filtro(main);
        if (!dialog.OK)
            return {};
        return main.sql();
    }

    QString criterion(const QString &field, const QString &op, const QString &value)
    {
        const QString key = field + QLatin1Char('|') + op;
        // The shape to compare with depends only on field and operator, so it is made once for
        // each pair. A plain value that was refused leaves an empty shape. An exception here
        // stores nothing and reaches hostileInputWorker, which reports it as changed.
        if (!m_plainShape.contains(key)) {
            const QStringList plain = filtered(field, op, plainValue(field, op));
            m_plainShape.insert(key, plain.isEmpty() ? QString() : shapeOf(translated(plain)));
        }
        QStringList lines;
        try {
            lines = filtered(field, op, value);
        } catch (const std::exception &e) {
            return QStringLiteral("changed: ") + QString::fromUtf8(e.what());
        }
        // Any text is valid for a text column, so a refusal there is a failure. Numbers, dates and
        // the list of DENTRO have a form to keep, and for them a refusal is the expected answer.
        const bool textColumn = field == QLatin1String("MOTIVO_CANCELAMENTO") && op != QLatin1String("DENTRO");
        if (lines.isEmpty())
            return textColumn ? QStringLiteral("changed: a text criterion was refused: ") + m_boxes.join(QLatin1Char('/'))
                              : QStringLiteral("refused");
        if (shapeOf(translated(lines)) != m_plainShape.value(key))
            return QStringLiteral("changed: shape of ") + op + QLatin1Char(' ') + field + QStringLiteral(": ")
                   + lines.filter(QStringLiteral("\"") + field + QLatin1Char('"')).join(QLatin1Char(' '));
        return QStringLiteral("ok");
    }

    data::Database m_db;
    QStringList m_boxes;
    // Keyed by field and operator, with a bar between them.
    QHash<QString, QString> m_plainShape;
};

} // namespace

QString hostileText(quint32 seed, int index)
{
    // The same seed and index give the same text in any process, so a noted input can be made
    // again and a new worker continues the same series. Seed 1 with index 5 starts from 7924. The
    // unsigned sum wraps on overflow.
    QRandomGenerator random(seed * 7919u + static_cast<quint32>(index));
    QString text;
    // One to ten pieces of at least one character each, so the text is not empty and cannot turn
    // into Oracle's NULL.
    const int pieces = 1 + static_cast<int>(random.bounded(10));
    for (int i = 0; i < pieces; ++i) {
        // One draw in four gives a printable ASCII character (32 to 126), one a run of 1 to 600
        // apostrophes, and the other two a piece from the list.
        switch (random.bounded(4)) {
        case 0:
            text += QChar(static_cast<char16_t>(32 + random.bounded(95)));
            break;
        case 1:
            text += QString(static_cast<int>(1 + random.bounded(600)), QChar(u'\''));
            break;
        default:
            text += kPieces.at(static_cast<int>(random.bounded(kPieces.size())));
        }
    }
    return text;
}

int hostileInputWorker(const QString &conninfo, quint32 seed, int from, int count)
{
    PGconn *conn = PQconnectdb(conninfo.toUtf8().constData());
    // Nothing has been printed yet, so the parent takes this exit for a crash at input `from`.
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "worker: %s", PQerrorMessage(conn));
        return 2;
    }
    {
        // The inner block ends the Worker, and its attached database with it, before PQfinish
        // closes the connection.
        Worker worker(conn);
        for (int i = from; i < from + count; ++i) {
            QString verdict;
            try {
                verdict = worker.judge(hostileText(seed, i), i);
            } catch (const std::exception &e) {
                verdict = QStringLiteral("changed: ") + QString::fromUtf8(e.what());
            }
            // The parent counts lines, so a line break inside an error text would count as one
            // more input; simplified() turns it into a blank.
            std::printf("%d %s\n", i, verdict.simplified().toUtf8().constData());
            // Output to a pipe is buffered. Without the flush, finished verdicts would be lost in
            // a crash and the parent would blame too early an input.
            std::fflush(stdout);
        }
    }
    PQfinish(conn);
    return 0;
}

InputFigures runHostileInputs(const QString &program, const QString &conninfo, int count, quint32 seed)
{
    InputFigures f;
    constexpr int kSecondsPerInput = 10;
    // The first input without a verdict. It rises together with f.inputs, also for a crash or a
    // hang.
    int next = 0;
    while (next < count) {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        worker.setProcessEnvironment(env);
        // Error output goes straight through, so the channel read below carries only verdict
        // lines.
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(program, {QStringLiteral("--worker"), conninfo, QString::number(seed), QString::number(next),
                               QString::number(count - next)});
        bool stuck = false;
        while (next < count) {
            // Lines already buffered are taken first, as waitForReadyRead waits for new data. When
            // it fails, a process still running has used up its ten seconds, and one that has
            // ended counts as crashed.
            if (!worker.canReadLine() && !worker.waitForReadyRead(kSecondsPerInput * 1000)) {
                stuck = worker.state() == QProcess::Running;
                break;
            }
            while (worker.canReadLine()) {
                const QString line = QString::fromUtf8(worker.readLine()).trimmed();
                const QString verdict = line.section(QLatin1Char(' '), 1);
                ++f.inputs;
                ++next;
                if (verdict.startsWith(QLatin1String("refused"))) {
                    ++f.refused;
                } else if (verdict != QLatin1String("ok")) {
                    ++f.changed;
                    // Crash and hang notes are added without a limit but count towards these five.
                    if (f.notes.size() < 5)
                        f.notes << QStringLiteral("input ") + line.section(QLatin1Char(' '), 0, 0)
                                       + QStringLiteral(": ") + verdict.left(200);
                }
            }
        }
        if (next >= count) {
            worker.waitForFinished(30000);
            break;
        }
        // The input `next` crashed the worker or hung it: count it and go on after it.
        if (stuck) {
            // With 100 inputs and verdicts for 0 to 41, input 42 gets the blame, and the next
            // worker starts at 43 with 57 left.
            ++f.hangs;
            worker.kill();
        } else {
            ++f.crashes;
        }
        worker.waitForFinished(5000);
        f.notes << QStringLiteral("input %1 %2").arg(next).arg(stuck ? QStringLiteral("hung") : QStringLiteral("crashed"));
        ++f.inputs;
        ++next;
    }
    return f;
}
