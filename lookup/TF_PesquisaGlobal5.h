#pragma once

#include "WordSearchDialog.h"

#include <QVariantMap>

namespace lookup {

// The product lookup and every other pick-one search of the screens.
//
// Open wraps the caller's statement, shows the rows, and returns the column
// ResultField of the row the user confirms (null when the user gives up or
// confirms an empty grid). A search that leaves exactly one row confirms it
// at once. A column the caller names ROWID is never shown nor offered for
// searching, yet ResultField may point at it.
class TF_PesquisaGlobal5 : public WordSearchDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    widgets::SpeedButton *B_Localiza() const { return searchButton(); }

    // Blocks until the dialog closes. Params are values for the statement's
    // :NAME parameters, bound as they are (never written into the text).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField, const QVariantMap &Params = {});

    // Whether the last Open offered the search panel.
    bool openedWithSearch() const { return m_wordSearch; }

protected:
    void afterSearch() override;
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

    // Every (re)opening of the query: the columns fit their content, and
    // ROWID is hidden.
    void gridReloaded() override;
    void hideRowIdColumns();
    // Removes the entry ROWID from the column list.
    void removeRowIdEntry();

    bool m_wordSearch = false;
};

// The single instance, alive from module start-up to its release.
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;

} // namespace lookup
