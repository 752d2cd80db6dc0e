#pragma once

#include "LookupDialog.h"

#include <QVariant>
#include <QVariantList>

#include <memory>

class QRadioButton;

namespace lookup {

namespace Ui {
class TF_PesquisaGlobal;
}

// The lookup over a statement the caller puts into Query itself. With
// WordSearch the statement narrows its rows by the text parameter
// :WordSearch, which the search box sets (capitals, with the wildcards of the
// chosen mode). A click on a column title orders by that column, ascending
// and descending in turn.
class TF_PesquisaGlobal : public LookupDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;

    static QString wordSearchParameter() { return QStringLiteral("WordSearch"); }

    // Set by the caller before Open.
    int ResultField = 1;     // 1-based column whose value Open returns
    bool WordSearch = false; // offer the search panel
    // Every column of the last confirmed row, in column order.
    QVariantList Results;

    // The search modes: content, start, end.
    QRadioButton *RadioButton1() const;
    QRadioButton *RadioButton2() const;
    QRadioButton *RadioButton3() const;
    widgets::SpeedButton *B_Pesquisa() const;

    // Blocks until the dialog closes: the column ResultField of the confirmed
    // row (and Results filled), or null.
    QVariant Open();
    // The index-th column (1-based) of the last confirmed row; null when there is none.
    QVariant GetResults(int index) const;

    // The value :WordSearch takes for the current text and mode.
    QString searchValue() const;

protected:
    void Pesquisa();
    void OrdenaPorTitulo(int column);
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

private:
    std::unique_ptr<Ui::TF_PesquisaGlobal> ui;
    QAction *Pesquisar2 = nullptr; // Enter in the search panel
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;

} // namespace lookup
