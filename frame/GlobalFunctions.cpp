/*
 * Answers small questions for the screens. The functions that ask the server build a local
 * ServerQuery from a Statements text, bind its parameters by name, open it and read one row, so no
 * query state passes from one call to the next. ReabreMantendoPosicao and RegistroAlterado work
 * instead on a query the caller owns, and the terminal name comes from the environment and the
 * host name without a query.
 */
#include "GlobalFunctions.h"

#include "DatabaseAlias.h"
#include "FrameStatements.h"
#include "TextRules.h"

#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>

#include <QSysInfo>

namespace frame {

namespace {

class ServerQuery : public data::Query
{
public:
    explicit ServerQuery(const QStringList &lines)
    {
        setDatabaseName(databaseAlias());
        setSql(lines);
    }
};

} // namespace

QString NomeEmpresa(double empresa)
{
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    ServerQuery q(Statements::nomeEmpresa());
    q.paramByName(QStringLiteral("empresa")).setValue(empresa);
    q.open();
    if (q.isEmpty())
        return {};
    return q.fieldByName(QStringLiteral("NOME"))->asString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        ServerQuery q(Statements::logotipoEmpresa());
        q.open();
        if (q.isEmpty())
            return {};
        const data::Field *logo = q.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo->isNull())
            return {};
        // Bytes that are no readable picture give a null image here, the same answer as a missing
        // logo.
        return QImage::fromData(logo->asBytes());
    } catch (...) {
        return {};
    }
}

QVariant BuscaValorCampo(const QString &table, const QString &field, const QString &keyField,
                         const QString &condition, const QVariant &key)
{
    ServerQuery q(Statements::buscaValorCampo(table, field, keyField, condition));
    // The key is bound as text whatever its type, so 42 goes as "42". A null key stays null rather
    // than becoming an empty text, and the comparison then matches no row.
    q.paramByName(QStringLiteral("1")).setValue(key.isNull() ? QVariant() : QVariant(key.toString()));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0)->value();
}

QVariant ValorConfiguracao(const QString &column)
{
    ServerQuery q(Statements::valorConfiguracao(column));
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0)->value();
}

int EmpresaAtual()
{
    ServerQuery q(Statements::empresaAtual());
    q.open();
    return static_cast<int>(q.fieldByName(QStringLiteral("EMPRESA"))->asInteger());
}

double ProximoSequencial(const QString &sequence)
{
    const QString name = sequence.trimmed();
    try {
        ServerQuery q(Statements::proximoSequencial(name));
        q.open();
        return q.fieldByName(QStringLiteral("SEQUENCIAL"))->asFloat();
    } catch (...) {
        throw data::DatabaseError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

void ReabreMantendoPosicao(data::Query &query)
{
    // The bookmark has to be taken while the query is still open; after the reopen it is checked
    // first, because the record may be gone from the new result.
    const data::Bookmark mark = query.bookmark();
    query.close();
    query.open();
    if (!query.isEmpty() && query.bookmarkValid(mark))
        query.gotoBookmark(mark);
}

QDateTime DataServidor()
{
    ServerQuery q(Statements::dataServidor());
    q.open();
    return q.fieldByName(QStringLiteral("Data"))->asDateTime();
}

// Decides field by field and stops at the first difference. Outside the Edit and Insert states
// only the blob check can give true.
bool RegistroAlterado(const data::Query *query)
{
    if (!query || !query->isOpen() || query->isEmpty())
        return false;
    const auto state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const data::Field *f = query->field(i);
        // Blobs are judged by their modified flag, so their contents are not compared as text.
        if (f->type() == data::FieldType::Blob) {
            if (f->isModified())
                return true;
            continue;
        }
        if (state == data::Query::State::Edit) {
            // Comparing values instead of flags means that a field changed from "A" to "B" and
            // back to "A" counts as unchanged.
            if (f->value().toString() != f->oldValue().toString())
                return true;
        } else if (state == data::Query::State::Insert) {
            // A new record has no stored values to compare with, so one field that is not null is
            // enough.
            if (!f->isNull())
                return true;
        }
    }
    return false;
}

QString NomeTerminal(const QString &clientName, const QString &computerName)
{
    // The client name is passed over when it is blank, a known placeholder, three characters or
    // shorter, or holds "?" or character 0xFF. "PC1" therefore gives way to the first 15
    // characters of the computer name, while "PC-07" is kept.
    const QString trimmed = clientName.trimmed();
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() <= 3
                             || clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0xFF));
    return TextRules::upperAscii(useComputer ? computerName.left(15) : clientName);
}

QString NomeTerminal()
{
    return NomeTerminal(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

} // namespace frame
