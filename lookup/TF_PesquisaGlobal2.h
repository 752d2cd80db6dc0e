#pragma once

#include "WordSearchDialog.h"

namespace lookup {

// A pick-one lookup whose whole search panel answers Enter with a search.
class TF_PesquisaGlobal2 : public WordSearchDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    widgets::SpeedButton *B_Pesquisa() const { return searchButton(); }

    // Blocks until the dialog closes; the column ResultField of the confirmed
    // row, or null.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;

} // namespace lookup
