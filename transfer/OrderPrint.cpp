/*
 * Builds the printed reports from what the two screens already hold: the rows come from their own
 * queries and the layout from their grids. listagem loads the remaining rows, builds from the grid
 * view, then adds the filter text from filtro and the sums from soma. ordem likewise loads the
 * items first, and takes the header from the editor's controls.
 */
#include "OrderPrint.h"

#include "TF_OrdemTransferencia.h"
#include "TF_OrdemTransferenciaDetalhe.h"

#include <core/Situation.h>
#include <data/Field.h>
#include <data/Query.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/DBMemo.h>
#include <widgets/DBText.h>
#include <widgets/DataSetModel.h>
#include <widgets/DisplayFormat.h>
#include <widgets/GridBandedTableView.h>
#include <widgets/GridTableView.h>

namespace transfer {

using core::Situation;

namespace {

// A null or invalid value prints as an empty text instead of a date.
QString dia(const QVariant &value)
{
    return value.isNull() || !value.isValid() ? QString() : value.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QString dia(const widgets::DBDateEdit *edit)
{
    return edit->date().isValid() ? edit->date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The sum of a numeric field over every row, as the list's column writes it.
QString soma(data::Query &rows, widgets::GridTableView &view, const QString &fieldName)
{
    const data::Field *field = rows.findField(fieldName);
    if (!field)
        return {};
    // Sums the rows the query holds at this moment, so listagem calls fetchAll beforehand.
    double total = 0;
    for (int row = 0; row < rows.recordCount(); ++row)
        total += rows.valueAt(row, field->index()).toDouble();
    return view.dataModel()->shownText(view.dataModel()->columnOfField(fieldName), total);
}

} // namespace

QString OrderPrint::filtro(const TF_OrdemTransferencia &lista)
{
    // Reads the parameters bound to the list's query, not the filter controls, which may have been
    // changed since the search.
    const data::Query &rows = lista.MainTable;
    const auto param = [&rows](const QString &name) { return rows.params().byName(name).value(); };

    // This text stays when the code is null, when Q_Empresa is closed or when no row has the code.
    // Statements::ordens takes the code 0 as every company, and 0 keeps the text too unless a row
    // carries it.
    QString empresa = tr("todas");
    const QVariant codigo = param(QStringLiteral("CODIGO_EMPRESA"));
    const data::Field *chave = lista.Q_Empresa.isOpen() ? lista.Q_Empresa.findField(QStringLiteral("CODIGO_EMPRESA")) : nullptr;
    const data::Field *nome = lista.Q_Empresa.isOpen() ? lista.Q_Empresa.findField(QStringLiteral("RAZAO_SOCIAL")) : nullptr;
    for (int row = 0; chave && nome && !codigo.isNull() && row < lista.Q_Empresa.recordCount(); ++row)
        if (lista.Q_Empresa.valueAt(row, chave->index()).toDouble() == codigo.toDouble())
            empresa = lista.Q_Empresa.valueAt(row, nome->index()).toString();

    QStringList situacoes;
    // A situation is named when its parameter is 1. The & in a caption marks its keyboard shortcut
    // and has no place on paper.
    for (const Situation &situacao : Situation::listed())
        if (param(situacao.filterParameter()).toDouble() == 1.0)
            situacoes << situacao.filterCaption().remove(QLatin1Char('&'));

    const QString periodo = param(QStringLiteral("PERIODO")).toDouble() == 1.0
        ? tr("%1 a %2").arg(dia(param(QStringLiteral("DATA_INICIAL"))), dia(param(QStringLiteral("DATA_FINAL"))))
        : tr("qualquer data");
    // None and all of the situations have a word of their own; any other choice prints its
    // captions with commas between them.
    QString situacao = situacoes.join(QStringLiteral(", "));
    if (situacoes.isEmpty())
        situacao = tr("nenhuma");
    else if (situacoes.size() == Situation::listed().size())
        situacao = tr("todas");
    return tr("Empresa: %1; Situações: %2; Embarque: %3").arg(empresa, situacao, periodo);
}

std::unique_ptr<framework::GridListing> OrderPrint::listagem(TF_OrdemTransferencia &lista)
{
    auto report = std::make_unique<framework::GridListing>();
    data::Query &rows = lista.MainTable;
    // All rows are loaded before the report is built; otherwise the count and the totals would
    // cover only the rows fetched so far.
    if (rows.isOpen())
        rows.fetchAll();
    widgets::GridTableView &view = *lista.cxGridPrincipalDBTableView();
    report->build(&view);
    report->setTitle(tr("Ordens de Transferência"));
    report->addTitleLine({}, filtro(lista));
    const int ordens = rows.isOpen() ? rows.recordCount() : 0;
    report->setSummaryCaption(tr("Ordens listadas: %1").arg(ordens));
    // With the query closed the totals are empty texts, while the count above reads 0.
    for (const char *field : {"PESO", "QTDE_CAIXAS", "VALOR_TOTAL"})
        report->setTotal(QString::fromLatin1(field), rows.isOpen() ? soma(rows, view, QString::fromLatin1(field)) : QString());
    return report;
}

std::unique_ptr<framework::GridListing> OrderPrint::ordem(TF_OrdemTransferenciaDetalhe &editor)
{
    auto report = std::make_unique<framework::GridListing>();
    if (editor.Q_OrdemTransferenciaItem.isOpen())
        editor.Q_OrdemTransferenciaItem.fetchAll();
    report->build(editor.cxGridProdutoDBBandedTableView());
    report->setTitle(tr("Ordem de Transferência %1").arg(editor.txtOrdemTransferencia()->text()));
    report->addTitleLine(tr("Ordem de Transferência:"), editor.txtOrdemTransferencia()->text());
    report->addTitleLine(tr("Origem:"), editor.cmbEmpresa()->displayText());
    report->addTitleLine(tr("Destino:"), editor.cmbDestino()->displayText());
    report->addTitleLine(tr("Data de Embarque:"), dia(editor.edtDataExpedicao()));
    report->addTitleLine(tr("Previsão de Chegada:"), dia(editor.editPrevisaoChegada()));
    report->addTitleLine(tr("Situação:"), editor.txtSituacao()->text());
    // simplified folds line breaks and runs of blanks into single blanks, so the note takes one
    // title line.
    report->addTitleLine(tr("Observação:"), editor.edtObservacaoExpedicao()->toPlainText().simplified());
    report->setSummaryCaption(tr("Totais"));
    return report;
}

} // namespace transfer
