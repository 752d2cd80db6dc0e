#include "TF_OrdemTransferenciaDetalhe.h"

#include "ScreenSupport.h"
#include "Statements.h"
#include "TF_OrdemTransferencia.h"
#include "Texts.h"

#include <data/DatabaseError.h>
#include <data/Field.h>
#include <frame/GlobalFunctions.h>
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

    const data::Query &header = *MainTable;
    const QString ordem = textoCodigo(header.fieldByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA"))->asFloat());
    const bool liberada = header.fieldByName(QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"))->asFloat() != 0;
    const QString pergunta = liberada ? Texts::perguntaDesfazer(ordem) : Texts::perguntaLiberar(ordem);
    if (widgets::MessageService::question(pergunta, QMessageBox::Yes | QMessageBox::No, this) == QMessageBox::Yes)
        chamaPacote(liberada);
    atualizaListaEEditor();
}

void TF_OrdemTransferenciaDetalhe::chamaPacote(bool desfazer)
{
    try {
        const auto chamada = novaConsulta(desfazer ? Statements::desfazLiberacao() : Statements::liberaOrdem());
        chamada->paramByName(QStringLiteral("ID_ORDEM_TRANSFERENCIA")).setValue(vIdOrdemTransferencia);
        if (!desfazer)
            chamada->paramByName(QStringLiteral("NOME_TERMINAL")).setValue(frame::NomeTerminal().toUpper());
        chamada->execSql();
    } catch (const data::DatabaseError &e) {
        if (e.isConnectionLost() || e.isLockConflict())
            throw; // nothing was done; the error dialog offers to reconnect, or says to try again
        if (!desfazer) // the release refused: the error dialog words it, nothing is refreshed
            throw data::DatabaseError(Texts::problemaLiberar(e.message()), e.sqlState());
        widgets::MessageService::error(Texts::problemaDesfazer(e.message()), this);
        return;
    }
    try {
        reabreItens();
    } catch (const data::DatabaseError &e) {
        // The server stored the change; only reading the items again failed
        // (a lost connection is offered again at the next action).
        widgets::MessageService::error(Texts::releituraFalhou(e.message()), this);
        return;
    }
    widgets::MessageService::information(desfazer ? Texts::desfeito() : Texts::liberado(), this);
}

void TF_OrdemTransferenciaDetalhe::atualizaListaEEditor()
{
    // A released order, and one whose release was undone, stays listed.
    if (!mostraNaLista({Situation::Pending, Situation::Released})) {
        // Deleted meanwhile: there is no order left to edit.
        widgets::MessageService::error(Texts::ordemNaoEncontrada(textoCodigo(vIdOrdemTransferencia)), this);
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
    return m_lista->mostraOrdem(vIdOrdemTransferencia, situacoes);
}

} // namespace transfer
