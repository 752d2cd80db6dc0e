#pragma once

#include "RelatorioInconsistencia.h"

#include <QMenu> // framework/Form.h keeps a QPointer<QMenu>
#include <QString>

#include <framework/TF_Single_Form5.h>

#include <memory>

class QPrinter;

namespace data {
class Query;
}

namespace widgets {
class DataSource;
class GridTableView;
class SpeedButton;
struct GridColumnTable;
}

namespace errors {

namespace Ui {
class TF_ProcessarContabilizacaoInconsistencia;
}

// The accounting inconsistencies the server recorded for the session: a
// grid with the row count under "Empresa", and "&Imprime", which sends the
// printout straight to the printer.
class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5
{
    Q_OBJECT
public:
    // Reads the session's company and the server's date for the printout.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil; // company on the printout
    QString sPeriodoContabil; // period on the printout: "dd/mm/yyyy a dd/mm/yyyy"

    data::Query *Q_Inconsistencia = nullptr;
    widgets::DataSource *DS_Inconsistencia = nullptr;
    std::unique_ptr<RelatorioInconsistencia> Relatorio;

    widgets::GridTableView *grdInconsistencia() const;
    widgets::SpeedButton *B_Imprime() const { return m_imprime; }

    // The printer "&Imprime" prints on; by default the system's default
    // printer. The form does not own a printer given here.
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    virtual void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitDescriptionColumn();
    static const widgets::GridColumnTable &colunasDaGrade();

    std::unique_ptr<Ui::TF_ProcessarContabilizacaoInconsistencia> ui;
    widgets::SpeedButton *m_imprime = nullptr;
    QPrinter *m_printer = nullptr;
};

// The form while the error handler shows it; null otherwise.
extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

} // namespace errors
