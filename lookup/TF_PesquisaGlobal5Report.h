#pragma once

#include "TF_PesquisaGlobal5.h"

#include <QColor>
#include <QStringList>

#include <memory>
#include <optional>

class QCheckBox;

namespace lookup {

namespace Ui {
class TF_PesquisaGlobal5Report;
}

// What the caller sets before each Open of the multi-select lookup; put back
// to these values after every use.
struct TParametrosPesquisa
{
    QString Sql;                 // the caller's SELECT
    int ResultField = 1;         // with multiple selection: 0-based column returned for each marked row
    int DefaultField = 2;        // 1-based column pre-selected in the column list
    int DefaultOperator = 3;     // 1-based operator pre-selected ("Contendo")
    QString nomeCampoAtivo;      // column (in capitals) holding 1 for an active row
    pgStyle Style = pgWordSearch; // not read: the search panel is always shown
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// The lookup for picking several rows at once (a first column SEL of 0/1
// marks) and for filtering rows by an active/inactive column.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    // Data columns the grid shows (after the check-box column); further
    // columns of a statement are not shown.
    static constexpr int dataColumns = 9;

    TParametrosPesquisa parametrosPesquisa;

    // The active / inactive filter in the search panel.
    QWidget *pnlAtivo() const;
    QCheckBox *chkAtivos() const;
    QCheckBox *chkInativos() const;
    // The marking buttons under the grid.
    widgets::SpeedButton *b_SelecionarTodos() const;
    widgets::SpeedButton *b_DesmarcarTodos() const;
    widgets::SpeedButton *b_InverterSelecao() const;

    // Blocks until the dialog closes. The texts of the confirmed row(s), or
    // none when the user cancelled or the dialog could not be prepared.
    std::optional<QStringList> Open();

    void ResetParametrosPesquisa();

    // Grid layout of the current use: -1 when the column is not there.
    int checkBoxColumn() const { return m_checkColumn; }
    int ativoColumn() const { return m_ativoColumn; }
    // Colour of the text of a grid row that is not the selected one.
    QColor rowTextColor(int row) const;

    void SelecionarTodos();
    void DesmarcarTodos();
    void InverterSelecao();

protected:
    void Pesquisa() override;
    void OrdenaPorTitulo(int column) override;
    void DBGrid1DblClick() override;
    void gridReloaded() override;
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

private:
    enum class Mark { All, None, Invert };
    void marca(Mark mark);
    QStringList baseText() const;
    bool ativoShown() const;
    void bindGridColumns();
    QStringList resultList();

    std::unique_ptr<Ui::TF_PesquisaGlobal5Report> ui;
    bool m_multi = false;
    QString m_nomeCampoAtivo;
    QString m_activeLine;
    int m_checkColumn = -1;
    int m_ativoColumn = -1;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;

} // namespace lookup
