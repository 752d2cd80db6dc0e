#include "TF_OrdemTransferencia.h"
#include "TF_OrdemTransferenciaDetalhe.h"

#include <core/AlteracoesOrdens.h>
#include <data/Field.h>
#include <frame/DataModule_Library.h>
#include <frame/GlobalFunctions.h>
#include <widgets/ErrorRouting.h>

#include <QTimer>

namespace transfer {

namespace {

// More changed orders than this at once are read with one search instead.
constexpr int MaisQueUmaBusca = 25;

} // namespace

// Other sessions' changes reach the list while it is shown: the changed rows
// are read again in place (an order that now enters the filter comes after
// the others), the user's row stays current; an open editor deals with its
// own order.
void TF_OrdemTransferencia::escutaAlteracoes()
{
    if (m_alteracoes)
        return;
    m_alteracoes = new core::AlteracoesOrdens(frame::DataModule_Library->Database1, this);
    connect(m_alteracoes, &core::AlteracoesOrdens::alteradas, this, &TF_OrdemTransferencia::ordensAlteradas);
    connect(m_alteracoes, &core::AlteracoesOrdens::talvezTodasAlteradas, this, [this] {
        m_releituraPendente = true;
        aplicaAlteracoesPendentes();
    });
    connect(&MainTable, &data::Query::stateChanged, m_alteracoes, [this] {
        if (!m_alteradasPendentes.isEmpty() || m_releituraPendente)
            QTimer::singleShot(0, this, &TF_OrdemTransferencia::aplicaAlteracoesPendentes);
    });
}

void TF_OrdemTransferencia::deixaDeEscutar()
{
    delete m_alteracoes;
    m_alteracoes = nullptr;
    m_alteradasPendentes.clear();
    m_releituraPendente = false;
}

void TF_OrdemTransferencia::ordensAlteradas(const QList<core::AlteracaoOrdem> &ordens)
{
    TF_OrdemTransferenciaDetalhe *editor = m_detalhe && m_detalhe->isVisible() ? m_detalhe.data() : nullptr;
    for (const core::AlteracaoOrdem &alteracao : ordens) {
        if (editor && alteracao.ordem == editor->ordem().id)
            widgets::ErrorRouting::guard([&] { editor->alteradaPorOutro(alteracao); });
        else if (!m_alteradasPendentes.contains(alteracao.ordem))
            m_alteradasPendentes << alteracao.ordem;
    }
    aplicaAlteracoesPendentes();
}

void TF_OrdemTransferencia::aplicaAlteracoesPendentes()
{
    if (!MainTable.isOpen()) {
        m_alteradasPendentes.clear();
        m_releituraPendente = false;
        return;
    }
    // Typing in the editor, or rows still arriving: later.
    if (MainTable.state() != data::Query::Browse)
        return;
    if (MainTable.isFetching()) {
        QTimer::singleShot(200, this, &TF_OrdemTransferencia::aplicaAlteracoesPendentes);
        return;
    }
    const QList<double> ordens = std::exchange(m_alteradasPendentes, {});
    const bool releitura = std::exchange(m_releituraPendente, false) || ordens.size() > MaisQueUmaBusca;
    widgets::ErrorRouting::guard([&] {
        if (releitura) {
            frame::ReabreMantendoPosicao(MainTable);
        } else {
            const QString chave = QStringLiteral("ID_ORDEM_TRANSFERENCIA");
            const QVariant atual = MainTable.isEmpty() ? QVariant() : MainTable.fieldByName(chave)->value();
            for (double ordem : ordens)
                MainTable.refreshRow({ordem}, true);
            if (atual.isValid() && !MainTable.isEmpty() && MainTable.fieldByName(chave)->value() != atual)
                MainTable.locate(chave, {atual});
        }
    });
    Ativa_Desativa_Botoes();
}

} // namespace transfer
