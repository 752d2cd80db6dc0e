#include "TF_OrdemTransferenciaDetalhe.h"

#include "ScreenSupport.h"
#include "TF_OrdemTransferencia.h"

#include <core/Liberacao.h>
#include <core/Recusa.h>
#include <core/Texts.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>

#include <QCheckBox>
#include <QDateTime>

#include <exception>

namespace transfer {

void TF_OrdemTransferenciaDetalhe::B_LiberarExpedicaoClick()
{
    std::exception_ptr erro;
    try {
        liberaOuDesfaz();
    } catch (...) {
        erro = std::current_exception();
    }
    // The destination check runs last whatever happened.
    if (!erro) {
        cmbDestinoExit(nullptr);
        return;
    }
    try {
        cmbDestinoExit(nullptr);
    } catch (...) {
    }
    std::rethrow_exception(erro);
}

void TF_OrdemTransferenciaDetalhe::liberaOuDesfaz()
{
    if (!m_liberarExpedicao->isEnabled())
        return;
    gravaCabecalho();

    const core::Sessao sessao = m_lista->sessao();
    const core::Liberacao liberacao(sessao, *MainTable);
    if (widgets::MessageService::question(liberacao.pergunta(), QMessageBox::Yes | QMessageBox::No, this)
        == QMessageBox::Yes)
        chamaPacote(liberacao);
    atualizaListaEEditor();
}

void TF_OrdemTransferenciaDetalhe::chamaPacote(const core::Liberacao &liberacao)
{
    try {
        liberacao.executa(); // a refused release reaches the error dialog: nothing is refreshed
    } catch (const core::Recusa &recusa) {
        widgets::MessageService::error(recusa.texto(), this);
        return;
    }
    try {
        reabreItens();
    } catch (const data::DatabaseError &e) {
        // The server stored the change; only reading the items again failed
        // (a lost connection is offered again at the next action).
        widgets::MessageService::error(core::Texts::releituraFalhou(e.message()), this);
        return;
    }
    widgets::MessageService::information(liberacao.feito(), this);
}

// A released order, and one whose release was undone, stays listed (the
// situations given).
void TF_OrdemTransferenciaDetalhe::atualizaListaEEditor(std::initializer_list<Situation> situacoes)
{
    if (!mostraNaLista(situacoes)) {
        // Deleted meanwhile: there is no order left to edit.
        widgets::MessageService::error(core::Texts::ordemNaoEncontrada(textoCodigo(m_ordem.id)), this);
        reject();
        return;
    }
    MainTable->edit();
    ajustaBotaoLiberar(MainTable->fieldByName(QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"))->asFloat());
    aplicaSituacao(situacao());
}

bool TF_OrdemTransferenciaDetalhe::mostraNaLista(std::initializer_list<Situation> situacoes)
{
    // The header was stored: an edit without changes can go.
    if (MainTable->state() == data::Query::Edit && !MainTable->isModified())
        MainTable->cancel();
    return m_lista->mostraOrdem(m_ordem.id, situacoes);
}

} // namespace transfer
