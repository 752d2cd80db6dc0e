#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace data {
class Database;
class Query;
}

namespace core {

// What the user may do: insert, alter and delete orders, and which companies
// they may use as an order's origin.
struct Direitos
{
    bool inclui = true;
    bool altera = true;
    bool exclui = true;
    QList<double> empresas;

    // Whether the user may change an order leaving this company (the rights
    // the server enforces: update permission and a company they may use).
    bool podeAlterarOrdemDe(const QVariant &origem) const;
};

// Who acts and on which connection: every rule of the transfer orders takes
// it explicitly. The screens build it from what the frame knows (the shared
// connection, the session's company, the language, the user's permissions).
class Sessao
{
public:
    Sessao(data::Database &conexao, double empresa, const QString &usuario, int idioma, Direitos direitos);

    data::Database &conexao() const { return *m_conexao; }
    // The session's company.
    double empresa() const { return m_empresa; }
    const QString &usuario() const { return m_usuario; }
    // The interface language: 1 Portuguese, 2 Spanish, 3 English.
    int idioma() const { return m_idioma; }
    const Direitos &direitos() const { return m_direitos; }

    // A one-off statement on a new query over the session's connection.
    std::unique_ptr<data::Query> consulta(const QStringList &sql) const;
    // A column of the configuration row, or null when the table is empty.
    QVariant valorConfiguracao(const QString &coluna) const;

private:
    data::Database *m_conexao;
    double m_empresa;
    QString m_usuario;
    int m_idioma;
    Direitos m_direitos;
};

} // namespace core
