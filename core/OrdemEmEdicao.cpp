#include "OrdemEmEdicao.h"

#include "Sessao.h"
#include "Statements.h"
#include "Valores.h"

#include <data/Field.h>

namespace core {

OrdemEmEdicao::OrdemEmEdicao()
{
    parametros.setObjectName(QStringLiteral("Q_Parametros"));
    parametros.setSql(Statements::parametros());
}

void OrdemEmEdicao::buscaDadosPedido(const Sessao &sessao, const data::Query &cabecalho)
{
    codigoCliente = 0;
    codigoRepresentante = 0;
    sequencialRegiaoVenda = 0;
    idEspecieCobranca = 0;

    const data::Field *destino = cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA_DESTINO"));
    if (destino->isNull() || destino->asFloat() == 0)
        return;

    const auto dados = sessao.consulta(Statements::dadosPedido());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino->asFloat());
    dados->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
    dados->open();
    if (!dados->isEmpty()) {
        codigoCliente = numero(*dados, QStringLiteral("CODIGO_CLIENTE"));
        codigoRepresentante = numero(*dados, QStringLiteral("CODIGO_REPRESENTANTE"));
        sequencialRegiaoVenda = numero(*dados, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    }

    const auto especie = sessao.consulta(Statements::especieCobranca());
    especie->paramByName(QStringLiteral("CLIENTE")).setValue(codigoCliente);
    especie->open();
    idEspecieCobranca = numero(*especie, QStringLiteral("ID_ESPECIE_COBRANCA"));
}

void OrdemEmEdicao::abreParametros(const Sessao &sessao, const data::Query &cabecalho)
{
    parametros.close();
    parametros.setDatabase(&sessao.conexao());
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(cabecalho.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    parametros.open();
}

double OrdemEmEdicao::parametro(const QString &nome) const
{
    return numero(parametros, nome);
}

} // namespace core
