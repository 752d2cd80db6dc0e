#pragma once

#include <core/Sessao.h>

#include <data/Database.h>
#include <data/Query.h>

#include <TestDatabase.h>

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A fresh demo database and the session the rules act in: company 1, in
// Portuguese, with every right on the group's companies.
class CoreFixture : public ::testing::Test
{
protected:
    CoreFixture() { conexao.attach(db.connection()); }

    core::Sessao sessao(core::Direitos direitos = {true, true, true, {1, 2, 3, 4}})
    {
        return core::Sessao(conexao, 1, QStringLiteral("ot_admin"), 1,
                            std::move(direitos));
    }

    // The header row of an order, as the list holds it.
    std::unique_ptr<data::Query> cabecalho(double ordem)
    {
        auto q = sessao().consulta({QStringLiteral("SELECT ID_ORDEM_TRANSFERENCIA, CODIGO_EMPRESA, CODIGO_EMPRESA_DESTINO,"),
                                    QStringLiteral("DATA_EMBARQUE, SITUACAO, TRANSF_SEQUENCIAL_PEDIDO"),
                                    QStringLiteral("FROM KORVA_PCP.ORDEM_TRANSFERENCIA"),
                                    QStringLiteral("WHERE ID_ORDEM_TRANSFERENCIA = :ID")});
        q->paramByName(QStringLiteral("ID")).setValue(ordem);
        q->open();
        return q;
    }

    // A column of an order as stored (empty for null).
    QString gravado(const char *coluna, int ordem)
    {
        return db.scalar(QStringLiteral("select %1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %2")
                             .arg(QString::fromLatin1(coluna))
                             .arg(ordem));
    }

    testsupport::TestDatabase db;
    data::Database conexao;
};
