#pragma once

#include <data/NamedStatement.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace frame {

// The SQL texts the frame sends: the session set-up and the global query
// functions, line by line, in the dialect the data layer translates.
class Statements
{
public:
    // The connection parameters the host left for this session, and their removal.
    static const QStringList &sessionRows();
    static const QStringList &deleteSessionRows();
    // The server's language and formats.
    static const QStringList &nlsParameters();
    // Pins sessionSettings() on a connection of the module's own.
    static const QStringList &sessionSettings();
    // SET LOCAL of each of planSettings(), sent with a list cursor's BEGIN
    // (plain PostgreSQL, not translated).
    static const QStringList &cursorSettings();
    // The company of the session (:empresa).
    static const QStringList &setEmpresa();

    // Global query functions.
    static const QStringList &nomeEmpresa();
    static const QStringList &logotipoEmpresa();
    static const QStringList &empresaAtual();
    static const QStringList &dataServidor();
    // Texts made from names the calling code gives, never from user input.
    static QStringList buscaValorCampo(const QString &table, const QString &field, const QString &keyField,
                                       const QString &condition);
    static QStringList valorConfiguracao(const QString &column);
    static QStringList proximoSequencial(const QString &sequence);

    // Every fixed text above, by name.
    static const std::vector<data::NamedStatement> &all();
};

} // namespace frame
