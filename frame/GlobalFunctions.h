#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace data {
class Query;
}

namespace frame {

// One-row questions to the server. Each runs one short statement on a new
// query over Data_Base and starts or ends no transaction.

// Company name in upper case; "<Todas>" for a code of 0 or less (no query);
// empty text for a code that names no company.
QString NomeEmpresa(double empresa);

// Logo of the session's company, or a null image when there is none or
// anything fails. Never throws.
QImage LogotipoEmpresa();

// SELECT field FROM table WHERE keyField = :1 [AND (condition)], the key bound
// as text. Table, field and condition come from the calling code, never from
// user input. Null when there is no row.
QVariant BuscaValorCampo(const QString &table, const QString &field, const QString &keyField,
                         const QString &condition, const QVariant &key);

// A column of the configuration row, or null when the table is empty.
QVariant ValorConfiguracao(const QString &column);

// The session's current company.
int EmpresaAtual();

// Next value of a schema-qualified sequence. Every failure becomes the error
// "Sequence <name> não existe!".
double ProximoSequencial(const QString &sequence);

// Re-reads the query and goes back to the record it stood on when that record
// is still there; otherwise it stays on the first record.
void ReabreMantendoPosicao(data::Query &query);

// The server's clock.
QDateTime DataServidor();

// Whether the record being edited or inserted really differs from what is stored.
bool RegistroAlterado(const data::Query *query);

// The machine the user sits at, in upper case.
QString NomeTerminal();
QString NomeTerminal(const QString &clientName, const QString &computerName);

inline QVariant IIf(const QVariant &condition, const QVariant &whenTrue, const QVariant &whenFalse)
{
    return condition.toBool() ? whenTrue : whenFalse;
}

} // namespace frame
