#pragma once

#include <data/Query.h>
#include <framework/Form.h>
#include <widgets/DataSource.h>

#include <QString>

#include <memory>

class QAction;
class QComboBox;

namespace widgets {
struct GridColumnTable;
class GridTableView;
}

namespace transfer {

namespace Ui {
class TF_OrdemTransferenciaHistorico;
}

// The history of one order: every change of its header and items, newest
// first, with who made it, when, from which terminal, and the values before
// and after. The order's editor opens it beside itself (not modal); it reads
// the history again on F5, when a filter changes and when the editor stored
// something. Two filters narrow it, by item and by user, through the
// statement's parameters. The server's words (events, columns in words,
// situations) are shown in the session's language.
class TF_OrdemTransferenciaHistorico : public framework::Form
{
    Q_OBJECT
public:
    explicit TF_OrdemTransferenciaHistorico(QWidget *parent = nullptr);
    ~TF_OrdemTransferenciaHistorico() override;

    // Shows the history of an order, without filters.
    void mostra(double ordem);
    double ordem() const { return m_ordem; }
    // Reads the filters' items and users and the history again, keeping the
    // filters chosen while what they name is still there.
    void reler();

    QComboBox *cmbItem() const;
    QComboBox *cmbUsuario() const;
    widgets::GridTableView *grdHistorico() const;

    // The order's changes (filtered), and what the filters offer.
    data::Query Q_Historico;
    widgets::DataSource DS_Historico;
    data::Query Q_Filtros;

    // The order and the filters in effect, as an export writes them.
    QString filtroMostrado() const;

protected:
    void retranslateUi() override;

private:
    static const widgets::GridColumnTable &colunasDaGrade();
    void criaGrade();
    void preencheFiltros();
    void leHistorico();
    QString textoUsuario(int row) const;
    QString textoOcorrencia(int row) const;
    QString textoItem(int row) const;
    // The previous (anterior) or the new value of a change.
    QString textoValor(int row, bool anterior) const;
    QVariant valor(int row, const char *field) const;

    std::unique_ptr<Ui::TF_OrdemTransferenciaHistorico> ui;
    QAction *Atualizar1 = nullptr;
    QAction *Fechar1 = nullptr;
    double m_ordem = 0;
    bool m_preenchendo = false; // the filters are being filled: no reading
};

} // namespace transfer
